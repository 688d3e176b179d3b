// The terminal's controls while a download holds the port. The terminal is set to the run's own
// port at its own baud (115200), so a terminal that took the port would close it under the run,
// reopen it at the wrong baud and garble every byte after that. Every control of the terminal
// is used during a paced run at 1200 baud and during a Re-Download's countdown: the run ends as
// if nothing had been clicked, the controls show they are not available meanwhile, and they work
// again once the run has ended.

#include "RunRig.h"
#include "debug/Debug.h"
#include "platform/InProcessSerial.h"
#include "platform/TextBox.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kProgramOK = QStringLiteral("Program OK / 下载 OK");

ChipConfig seriesA(int startBaud)
{
    ChipConfig cfg = ChipConfig::forModel(QStringLiteral("QMK25C82RD"));
    cfg.series = 'A';
    cfg.startBaud = startBaud;
    return cfg;
}

struct Act {
    const char *name;
    std::function<void(Controls &)> act;
};

// What the operator can do to the terminal, as the operator does it (a click on a control, a
// key typed, a list changed).
const std::vector<Act> &terminalActs()
{
    auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); };
    static const std::vector<Act> acts = {
        {"the terminal's closed lamp", [click](Controls &c) { click(c.imgNotOpen[0]); }},
        {"the SFR page's closed lamp", [click](Controls &c) { click(c.imgNotOpen[2]); }},
        {"the XRAM page's closed lamp", [click](Controls &c) { click(c.imgNotOpen[1]); }},
        {"the terminal's open lamp", [click](Controls &c) { click(c.imgOpen[0]); }},
        {"the first send button", [click](Controls &c) { click(c.comSpreadSendCom[0]); }},
        {"the last send button", [click](Controls &c) { click(c.comSpreadSendCom[24]); }},
        {"the round-robin send", [click](Controls &c) { click(c.comSpreadAutoSend); }},
        {"Open COM", [click](Controls &c) { click(c.comOpenCOM[0]); }},
        {"the SFR page's Open COM", [click](Controls &c) { click(c.comOpenCOM[2]); }},
        {"Send", [click](Controls &c) { click(c.comDebugSend); }},
        {"the periodic send", [click](Controls &c) { click(c.comAutoSend); }},
        {"the monitor's continue", [click](Controls &c) { click(c.comDebugContinue[1]); }},
        {"a key typed into the receive box", [](Controls &c) { QTest::keyClick(c.texReceive, Qt::Key_X); }},
        {"the terminal's baud", [](Controls &c) { c.com_Debug_Baud->setCurrentIndex(4); }},
    };
    return acts;
}

// The terminal on the run's port with something to send in every entry.
void terminalOnTheRunsPort(RunRig &rig)
{
    Controls &c = rig.f->c;
    c.com_Debug_COM->setCurrentIndex(0);
    c.texSend->setText(QStringLiteral("terminal"));
    c.texSendCycle->setText(QStringLiteral("20"));
    c.texSpreadSendCycle->setText(QStringLiteral("20"));
    for (QLineEdit *entry : c.texSpreadSend)
        entry->setText(QStringLiteral("entry"));
}

// The terminal's controls that touch the port: all off while a job runs.
std::vector<QWidget *> portControls(Controls &c)
{
    std::vector<QWidget *> out = {c.comSpreadAutoSend, c.comDebugSend, c.comAutoSend, c.comDebugContinue[1], c.comDebugContinue[2]};
    for (int i = 0; i < 3; ++i) {
        out.push_back(c.imgNotOpen[i]);
        out.push_back(c.imgOpen[i]);
        out.push_back(c.comOpenCOM[i]);
    }
    for (QPushButton *b : c.comSpreadSendCom)
        out.push_back(b);
    return out;
}

// Runs each act at its turn while the run holds the guard; records what the window showed then.
struct ActsDuringTheJob {
    std::size_t done = 0;
    std::vector<std::string> outsideTheJob;
    std::vector<std::string> shownAvailable;
    std::vector<std::string> terminalShownHolding;

    void runNext(RunRig &rig)
    {
        Controls &c = rig.f->c;
        const Act &a = terminalActs()[done++];
        if (rig.f->app.Job_Running == vb::False)
            outsideTheJob.push_back(a.name);
        for (QWidget *w : portControls(c))
            if (w->isEnabled())
                shownAvailable.push_back(std::string(a.name) + ": " + w->objectName().toStdString());
        a.act(c);
        for (int i = 0; i < 3; ++i)
            if (c.comOpenCOM[i]->text() != rig.f->app.Caption_Open_COM)
                terminalShownHolding.push_back(a.name);
    }
};

// Stops a run that went on past its time (a broken run hunts for the chip until Stop), so the
// test fails instead of hanging.
struct Watchdog {
    bool fired = false;
    Watchdog(RunRig &rig, int ms)
    {
        QTimer::singleShot(ms, rig.window.get(), [this, &rig] {
            if (rig.f->app.Job_Running == vb::False)
                return;
            fired = true;
            rig.clickStop();
        });
    }
};

void expectNoneTookThePort(const ActsDuringTheJob &acts)
{
    EXPECT_EQ(acts.done, terminalActs().size());
    EXPECT_TRUE(acts.outsideTheJob.empty()) << acts.outsideTheJob.front();
    EXPECT_TRUE(acts.shownAvailable.empty()) << acts.shownAvailable.front();
    EXPECT_TRUE(acts.terminalShownHolding.empty()) << acts.terminalShownHolding.front();
}

// Once the job has ended the terminal works as before: every control is back and the closed lamp
// opens the port at the terminal's settings.
void expectTheTerminalWorksAgain(RunRig &rig)
{
    Controls &c = rig.f->c;
    for (QWidget *w : portControls(c))
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(c.comOpenCOM[0]->text(), rig.f->app.Caption_Open_COM);
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    QTest::mouseClick(c.imgNotOpen[0], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(rig.window->debug().terminalHoldsPort());
    EXPECT_TRUE(rig.f->MSComm1->PortOpen());
    EXPECT_EQ(rig.f->MSComm1->Settings().toUpper(), c.com_Debug_Baud->currentText() + QStringLiteral(",N,8,1"));
}

void expectEveryCommandIntact(RunRig &rig)
{
    for (const ChipPeer::CommandRecord &cmd : rig.chip->commands())
        EXPECT_TRUE(cmd.intact) << "command " << cmd.code << " arrived garbled";
    EXPECT_EQ(static_cast<InProcessTransport &>(*rig.wire).wire().cutBytes(), 0);
}

TEST(TerminalDuringARun, NoTerminalControlTouchesThePortOfADownloadAt1200)
{
    RunRig rig(seriesA(1200), "1200", "1200");
    rig.chip->setPaced(true);
    const int size = 256; // two blocks: about 5 s on the line
    rig.loadImage(size);
    terminalOnTheRunsPort(rig);

    // One act every 250 ms from the handshake to the programming.
    ActsDuringTheJob acts;
    QTimer every(rig.window.get());
    QObject::connect(&every, &QTimer::timeout, rig.window.get(), [&] {
        if (acts.done < terminalActs().size())
            acts.runNext(rig);
    });
    every.start(250);
    Watchdog watchdog(rig, 30000);
    rig.clickDownload();
    EXPECT_FALSE(watchdog.fired);
    every.stop();

    const QString log = rig.log();
    ASSERT_TRUE(log.contains(kProgramOK)) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("失败"))) << log.toStdString();
    EXPECT_EQ(rig.chip->flash(0, size - 1).toHex(), rig.f->buffers.AP_File.Buffer.left(size).toHex());
    expectEveryCommandIntact(rig);
    expectNoneTookThePort(acts);
    EXPECT_TRUE(rig.idle());
    expectTheTerminalWorksAgain(rig);
}

TEST(TerminalDuringARun, NoTerminalControlTouchesThePortInARedownloadsCountdown)
{
    RunRig rig(seriesA(9600), "9600", "9600");
    rig.chip->setPaced(true);
    rig.chip->setFreshChipAfterClose(true);
    const int size = 256;
    rig.loadImage(size);
    rig.f->c.comDalay_ReDownLoad->setCurrentText("2");
    terminalOnTheRunsPort(rig);

    // Every act in the first countdown; Stop once the second chip has been programmed.
    ActsDuringTheJob acts;
    QTimer every(rig.window.get());
    QObject::connect(&every, &QTimer::timeout, rig.window.get(), [&] {
        const bool inCountdown = rig.log().contains(QStringLiteral("re-connect will continue"));
        if (inCountdown && rig.chip->retiredChips().size() == 1 && acts.done < terminalActs().size())
            acts.runNext(rig);
        if (rig.chip->retiredChips().size() == 2 && rig.f->c.comStop_Download->isEnabled())
            rig.clickStop();
    });
    every.start(50);
    Watchdog watchdog(rig, 30000);
    rig.clickDownload(1);
    every.stop();

    ASSERT_EQ(rig.chip->retiredChips().size(), 2u) << rig.log().toStdString();
    EXPECT_EQ(rig.chip->retiredChips()[1].flash.left(size).toHex(), rig.f->buffers.AP_File.Buffer.left(size).toHex());
    expectEveryCommandIntact(rig);
    expectNoneTookThePort(acts);
    testenv::pump(100);
    EXPECT_TRUE(rig.idle());
    expectTheTerminalWorksAgain(rig);
}

} // namespace

// A stop is never lost while a job takes the port: every job start ends when the window is closed
// as it takes the port (a close there waits for bytes still on a 1200 baud line), the download
// page's Stop ends an ISP-demo run in every phase, and after any stop of an ISP-demo run nothing
// more goes out and the stop is logged once.

#include "TargetsRig.h"
#include "debug/Debug.h"
#include "isp/DownloadRun.h"
#include "peers/DemoPeer.h"
#include "platform/InProcessSerial.h"
#include "targets/DemoDownload.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// Ends a job that ran past its stop, so a test fails instead of hanging.
struct Watchdog {
    bool fired = false;
    Watchdog(TargetsRig &rig, int ms)
    {
        QTimer::singleShot(ms, rig.w.get(), [this, &rig] {
            if (rig.f->app.Job_Running == vb::False)
                return;
            fired = true;
            rig.f->sub.run->stopClicked();
            rig.f->sub.demo->com_Demo_Stop_Click();
        });
    }
};

// The terminal open on the job's port at 1200, with 100 characters just sent: closing it lets
// them leave the line first (about 0.8 s).
void terminalJustSent(TargetsRig &rig)
{
    Controls &c = rig.f->c;
    c.com_Debug_COM->setCurrentIndex(0);
    c.com_Debug_Baud->setCurrentText(QStringLiteral("1200"));
    c.optHexSend[0]->setChecked(true);
    c.texSend->setText(QString(100, QLatin1Char('A')));
    c.comOpenCOM[0]->click();
    ASSERT_TRUE(rig.wire.wire().toolOpen());
    c.comDebugSend->click();
}

struct JobStart {
    const char *name;
    bool terminal; // the terminal holds the port with bytes on the line
    std::function<void(TargetsRig &)> arrange;
    std::function<QPushButton *(Controls &)> button;
};

void PrintTo(const JobStart &job, std::ostream *os)
{
    *os << job.name;
}

class WindowClosedAsAJobTakesThePort : public testing::TestWithParam<JobStart>
{
};

TEST_P(WindowClosedAsAJobTakesThePort, EndsTheJobAndTheWindowGoes)
{
    const JobStart &job = GetParam();
    TargetsRig rig;
    rig.wire.wire().setPaced(true); // a silent line that carries the tool's bytes at their wire time
    rig.loadCode(0x400);
    if (job.arrange)
        job.arrange(rig);
    if (job.terminal)
        terminalJustSent(rig);
    rig.w->show();

    int opensAfterClose = 0;
    bool closed = false, openAfterClose = true;
    QElapsedTimer sinceClose;
    QObject::connect(&rig.wire.wire(), &InProcessWire::toolOpened, rig.w.get(), [&] { opensAfterClose += closed; });
    QTimer::singleShot(100, rig.w.get(), [&] {
        closed = true;
        sinceClose.start();
        rig.w->close();
        openAfterClose = rig.wire.wire().toolOpen();
    });
    Watchdog watchdog(rig, 4000);
    job.button(rig.f->c)->click();

    ASSERT_TRUE(closed);
    EXPECT_FALSE(watchdog.fired) << "the job ran on after the window's close\n" << qPrintable(rig.log());
    EXPECT_FALSE(openAfterClose);
    EXPECT_EQ(opensAfterClose, 0) << "the port was opened again after the close";
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
    EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 1000 - int(std::min<qint64>(sinceClose.elapsed(), 1000))))
        << "the window is still there " << sinceClose.elapsed() << " ms after its close";
}

const JobStart kJobStarts[] = {
    {"Download", true, nullptr, [](Controls &c) { return c.comDownload[0]; }},
    {"ReadChipLock", true, nullptr, [](Controls &c) { return c.comReadChipLock; }},
    {"UserCode", false,
     [](TargetsRig &rig) {
         // Its own 40 command bytes at 1200 (about 0.33 s) leave the line before the download.
         Controls &c = rig.f->c;
         c.cobUserCodeBaud->setCurrentText(QStringLiteral("1200"));
         c.txtUserCode->setPlainText(QString(QStringLiteral("5A ")).repeated(40));
     },
     [](Controls &c) { return c.comSendUserCode; }},
    {"IspDemo", true, nullptr, [](Controls &c) { return c.com_Demo_DownLoad; }},
    {"OfflineBoard", true, [](TargetsRig &rig) { rig.f->c.txt_download_max->setText(QStringLiteral("100")); },
     [](Controls &c) { return c.comTJXZ; }},
};

INSTANTIATE_TEST_SUITE_P(Jobs, WindowClosedAsAJobTakesThePort, testing::ValuesIn(kJobStarts),
                         [](const auto &info) { return std::string(info.param.name); });

// The download page's Stop during an ISP-demo run: while the run seeks the program (it never
// answers), and while a block waits for its answer.
TEST(DemoRunStop, TheDownloadPagesStopEndsItInEveryPhase)
{
    struct Case {
        const char *name;
        bool seek;
    };
    for (const Case &c : {Case{"seeking the program", true}, Case{"mid-download", false}}) {
        SCOPED_TRACE(c.name);
        TargetsRig rig;
        DemoPeer demo(rig.wire);
        if (c.seek)
            demo.addFault({.kind = DemoPeer::Fault::Silent, .command = 0xB0, .times = -1});
        rig.loadCode(0x1000);
        QElapsedTimer sinceStop;
        size_t commandsAtStop = 0;
        auto stop = [&] {
            commandsAtStop = demo.commands().size();
            sinceStop.start();
            rig.f->c.comStop_Download->click();
        };
        if (c.seek) {
            QTimer::singleShot(600, rig.w.get(), stop);
        } else {
            // Stop as the third block arrives, before the program has answered it.
            QObject::connect(&demo, &DemoPeer::commandReceived, rig.w.get(), [&](const DemoPeer::CommandRecord &r) {
                if ((r.code == 0xB4 || r.code == 0xB3) && demo.count(0xB4) + demo.count(0xB3) == 3)
                    stop();
            });
        }
        Watchdog watchdog(rig, 8000);
        rig.f->c.com_Demo_DownLoad->click();

        ASSERT_TRUE(sinceStop.isValid()) << qPrintable(rig.log());
        EXPECT_LT(sinceStop.elapsed(), 1000) << "the run went on after the Stop";
        EXPECT_FALSE(watchdog.fired);
        EXPECT_TRUE(rig.log().endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << qPrintable(rig.log());
        EXPECT_EQ(demo.commands().size(), commandsAtStop) << "the run sent on after the Stop";
        EXPECT_EQ(demo.count(0xB1), 0);
        rig.expectEndState();
        EXPECT_EQ(rig.f->link.Demo_Mode, vb::False);
    }
}

// An ISP-demo run stopped by each of the operator's stops at the moments where the run has no
// wait of the program's own to end: nothing more reaches the line after the stop, the log shows
// the stop once and nothing of a later phase. A stop as the program end goes out leaves the
// chip's result and no stop line; the second program end stays unsent.
struct DemoStopRow {
    const char *name;
    enum Moment { PauseAfterErase, BetweenBlocks, AtProgramEnd } moment;
    enum Stopper { DemoStop, DownloadPageStop, WindowClose } stopper;
};

void PrintTo(const DemoStopRow &row, std::ostream *os)
{
    *os << row.name;
}

class DemoRunStopped : public testing::TestWithParam<DemoStopRow>
{
};

TEST_P(DemoRunStopped, NothingMoreGoesOutAndTheStopIsLoggedOnce)
{
    const DemoStopRow &row = GetParam();
    TargetsRig rig;
    DemoPeer demo(rig.wire);
    rig.loadCode(0x1000);
    if (row.stopper == DemoStopRow::WindowClose)
        rig.w->show();
    bool stopped = false;
    qsizetype logAtStop = 0;
    QByteArray afterStop;
    QObject::connect(&rig.wire, &PeerTransport::received, rig.w.get(), [&](const QByteArray &b) {
        if (stopped)
            afterStop += b;
    });
    auto stop = [&] {
        if (stopped)
            return;
        stopped = true;
        logAtStop = rig.log().size();
        switch (row.stopper) {
        case DemoStopRow::DemoStop:
            rig.f->c.com_Demo_Stop->click();
            break;
        case DemoStopRow::DownloadPageStop:
            rig.f->c.comStop_Download->click();
            break;
        case DemoStopRow::WindowClose:
            rig.w->close();
            break;
        }
    };
    // The pause after the erase lasts from the erase's answer to the first block, the one span of
    // the run in which the answer flag stays set: a look every 2 ms lands the stop in it.
    QTimer poll;
    if (row.moment == DemoStopRow::PauseAfterErase) {
        QObject::connect(&poll, &QTimer::timeout, rig.w.get(), [&] {
            if (demo.count(0xB2) > 0 && rig.f->link.Demo_Frame_OK)
                stop();
        });
        poll.start(2);
    }
    QObject::connect(&demo, &DemoPeer::commandReceived, rig.w.get(), [&](const DemoPeer::CommandRecord &r) {
        const bool block = r.code == 0xB4 || r.code == 0xB3;
        if ((row.moment == DemoStopRow::BetweenBlocks && block && demo.count(0xB4) + demo.count(0xB3) == 3) ||
            (row.moment == DemoStopRow::AtProgramEnd && r.code == 0xB1))
            QTimer::singleShot(0, rig.w.get(), stop);
    });
    Watchdog watchdog(rig, 8000);
    rig.f->c.com_Demo_DownLoad->click();
    testenv::pump(200);

    ASSERT_TRUE(stopped) << qPrintable(rig.log());
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(afterStop.isEmpty()) << afterStop.size() << " bytes went out after the stop: " << afterStop.left(16).toHex().constData();
    const QString log = rig.log();
    EXPECT_FALSE(log.mid(logAtStop).contains(QStringLiteral("正在下载"))) << qPrintable(log);
    if (row.moment == DemoStopRow::AtProgramEnd) {
        EXPECT_EQ(demo.count(0xB1), 1);
        EXPECT_TRUE(log.contains(QStringLiteral("Program OK / 下载 OK"))) << qPrintable(log);
        EXPECT_EQ(log.count(QStringLiteral("操作被停止")), 0) << qPrintable(log);
    } else {
        EXPECT_EQ(demo.count(0xB1), 0);
        EXPECT_EQ(log.count(QStringLiteral("操作被停止")), 1) << qPrintable(log);
        EXPECT_TRUE(log.endsWith(QStringLiteral("Operation is stop. / 操作被停止."))) << qPrintable(log);
    }
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
    EXPECT_EQ(rig.f->link.Demo_Mode, vb::False);
    if (row.stopper == DemoStopRow::WindowClose) {
        EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 2000));
    }
}

// clang-format off
const DemoStopRow kDemoStopRows[] = {
    // name                           moment                         stopper
    {"DemoStopInThePauseAfterErase",  DemoStopRow::PauseAfterErase,  DemoStopRow::DemoStop},
    {"PageStopInThePauseAfterErase",  DemoStopRow::PauseAfterErase,  DemoStopRow::DownloadPageStop},
    {"DemoStopBetweenBlocks",         DemoStopRow::BetweenBlocks,    DemoStopRow::DemoStop},
    {"WindowCloseBetweenBlocks",      DemoStopRow::BetweenBlocks,    DemoStopRow::WindowClose},
    {"DemoStopAtTheProgramEnd",       DemoStopRow::AtProgramEnd,     DemoStopRow::DemoStop},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Moments, DemoRunStopped, testing::ValuesIn(kDemoStopRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

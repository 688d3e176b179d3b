// A stop is never lost while a job takes the port: every job start ends when the window is closed
// while its take-over waits for the job's own bytes to leave a 1200 baud line, the user command
// ends when a Stop or the window's close comes while its bytes wait in the system's queue, the
// download page's Stop ends an ISP-demo run in every phase, and after any stop of an ISP-demo run
// nothing more goes out and the stop is logged once.

#include "TargetsRig.h"
#include "isp/DownloadRun.h"
#include "link/EventWait.h"
#include "peers/DemoPeer.h"
#include "platform/InProcessSerial.h"
#include "targets/DemoDownload.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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

// The job's port open at 1200 with 300 bytes just written on it, as a command sent before the job
// leaves them: the terminal does not hold the port, so the take-over's close waits until they have
// left the line (about 2.5 s) instead of cutting them.
void bytesOnTheLine(TargetsRig &rig)
{
    SerialControl &port = *rig.f->MSComm1;
    ASSERT_EQ(port.setSettings(QStringLiteral("1200,n,8,1")), SerialControl::OpenError::None);
    ASSERT_EQ(port.setPortOpen(true), SerialControl::OpenError::None);
    ASSERT_EQ(port.Output(QByteArray(300, 'A')), 300);
}

struct JobStart {
    const char *name;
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
    job.arrange(rig);
    rig.w->show();

    // The window's close lands in the job's first wait for the line (its take-over of the port),
    // as the first event that wait runs: the port still open, bytes still on the line. The port's
    // waits run as the window runs them (a wait scope that holds off its unload).
    int opensAfterClose = 0;
    bool closed = false, openAfterClose = true, lineBusyAtClose = false;
    QElapsedTimer sinceClose;
    QObject::connect(&rig.wire.wire(), &InProcessWire::toolOpened, rig.w.get(), [&] { opensAfterClose += closed; });
    bool closeQueued = false;
    rig.f->MSComm1->setEventWaiter([&](const std::function<bool()> &done, QDeadlineTimer deadline) {
        if (!closeQueued && rig.f->app.Job_Running != vb::False) {
            closeQueued = true;
            QTimer::singleShot(0, rig.w.get(), [&] {
                closed = true;
                lineBusyAtClose = rig.wire.wire().toolOpen() && rig.f->MSComm1->lineBusy();
                sinceClose.start();
                rig.w->close();
                openAfterClose = rig.wire.wire().toolOpen();
            });
        }
        EventWait::until(rig.f->app, done, deadline);
    });
    Watchdog watchdog(rig, 4000);
    job.button(rig.f->c)->click();

    ASSERT_TRUE(closed) << qPrintable(rig.log());
    EXPECT_TRUE(lineBusyAtClose) << "the close came after the take-over";
    EXPECT_FALSE(watchdog.fired) << "the job ran on after the window's close\n" << qPrintable(rig.log());
    EXPECT_FALSE(openAfterClose);
    EXPECT_EQ(opensAfterClose, 0) << "the port was opened again after the close";
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
    EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 1000 - int(std::min<qint64>(sinceClose.elapsed(), 1000))))
        << "the window is still there " << sinceClose.elapsed() << " ms after its close";
}

const JobStart kJobStarts[] = {
    {"Download", bytesOnTheLine, [](Controls &c) { return c.comDownload[0]; }},
    {"ReadChipLock", bytesOnTheLine, [](Controls &c) { return c.comReadChipLock; }},
    {"UserCode",
     [](TargetsRig &rig) {
         // Its own 300 command bytes at 1200 (about 2.5 s) leave the line before the download.
         Controls &c = rig.f->c;
         c.cobUserCodeBaud->setCurrentText(QStringLiteral("1200"));
         c.txtUserCode->setPlainText(QString(QStringLiteral("5A ")).repeated(300));
     },
     [](Controls &c) { return c.comSendUserCode; }},
    {"IspDemo", bytesOnTheLine, [](Controls &c) { return c.com_Demo_DownLoad; }},
    {"OfflineBoard",
     [](TargetsRig &rig) {
         bytesOnTheLine(rig);
         rig.f->c.txt_download_max->setText(QStringLiteral("100"));
     },
     [](Controls &c) { return c.comTJXZ; }},
};

INSTANTIATE_TEST_SUITE_P(Jobs, WindowClosedAsAJobTakesThePort, testing::ValuesIn(kJobStarts),
                         [](const auto &info) { return std::string(info.param.name); });

// The user command at 1200 baud (the ISP demo's at 2400, its lowest) on a line that queues what
// is written, as a real UART does: a Stop (the open lamp) or the window's close 300 ms after the
// click, while most of the command still waits in the queue, is taken at once. The job ends there with one
// stop line, the port is closed and not opened again, and nothing reaches the far end but what
// was on the line (the rest of the command is dropped, and no download begins).
struct QueuedCommand {
    const char *name;
    int bytes; // 120 a second at 1200,n,8,1
    bool closeWindow;
    bool demo = false; // the ISP-demo download's command, at 2400
};

void PrintTo(const QueuedCommand &q, std::ostream *os)
{
    *os << q.name;
}

class UserCommandOnAQueuedLine : public testing::TestWithParam<QueuedCommand>
{
};

TEST_P(UserCommandOnAQueuedLine, AStopDuringTheWaitEndsTheJobThere)
{
    const QueuedCommand &q = GetParam();
    TargetsRig rig;
    rig.wire.paceToolBytes(true);
    rig.loadCode(0x400);
    Controls &c = rig.f->c;
    const QString command = QString(QStringLiteral("5A ")).repeated(q.bytes);
    if (q.demo) {
        c.che_Demo_DownLoad->setChecked(true);
        c.cob_DEMO_UserCode_Baud->setCurrentText(QStringLiteral("2400"));
        c.txt_DEMO_UserCode->setText(command);
    } else {
        c.cobUserCodeBaud->setCurrentText(QStringLiteral("1200"));
        c.txtUserCode->setPlainText(command);
    }
    rig.w->show();

    QByteArray heard;
    QObject::connect(&rig.wire, &PeerTransport::received, rig.w.get(), [&](const QByteArray &b) { heard += b; });
    bool stopped = false, openAfterStop = true;
    int opensAfterStop = 0;
    qsizetype heardAtStop = -1;
    qint64 lateMs = -1;
    QObject::connect(&rig.wire.wire(), &InProcessWire::toolOpened, rig.w.get(), [&] { opensAfterStop += stopped; });
    QElapsedTimer sinceClick, sinceStop;
    sinceClick.start();
    QTimer::singleShot(300, rig.w.get(), [&] {
        lateMs = sinceClick.elapsed() - 300;
        heardAtStop = heard.size();
        stopped = true;
        sinceStop.start();
        if (q.closeWindow)
            rig.w->close();
        else
            QTest::mouseClick(c.imgOpen_sys, Qt::LeftButton);
        openAfterStop = rig.wire.wire().toolOpen();
    });
    Watchdog watchdog(rig, 15000);
    (q.demo ? c.com_Demo_DownLoad : c.comSendUserCode)->click();
    const qint64 jobEndMs = sinceStop.isValid() ? sinceStop.elapsed() : -1;

    ASSERT_TRUE(stopped);
    EXPECT_LT(lateMs, 1000) << "the stop was taken " << lateMs << " ms late";
    EXPECT_LT(heardAtStop, q.bytes) << "the command had left before the stop was taken";
    EXPECT_LT(jobEndMs, 1000) << "the job ran on after the stop";
    EXPECT_FALSE(watchdog.fired) << qPrintable(rig.log());
    EXPECT_FALSE(openAfterStop);
    EXPECT_EQ(opensAfterStop, 0) << "the port was opened again after the stop";
    EXPECT_FALSE(rig.f->MSComm1->PortOpen());
    EXPECT_EQ(rig.f->app.Job_Running, vb::False);
    EXPECT_EQ(rig.log().count(QStringLiteral("操作被停止")), 1) << qPrintable(rig.log());
    testenv::pump(50);
    EXPECT_EQ(heard.size() + rig.wire.wire().droppedBytes(), q.bytes) << "more than the command reached the line";
    EXPECT_FALSE(heard.contains(char(0x7F))) << "the download began";
    if (q.closeWindow) {
        EXPECT_TRUE(testenv::waitUntil([&] { return !rig.w->isVisible(); }, 1000 - int(std::min<qint64>(sinceStop.elapsed(), 1000))))
            << "the window is still there " << sinceStop.elapsed() << " ms after its close";
    }
}

const QueuedCommand kQueuedCommands[] = {
    {"Stop300", 300, false},
    {"Stop1000", 1000, false},
    {"Close300", 300, true},
    {"Close1000", 1000, true},
    {"DemoStop1000", 1000, false, true},
    {"DemoClose1000", 1000, true, true},
};

INSTANTIATE_TEST_SUITE_P(UserCommand, UserCommandOnAQueuedLine, testing::ValuesIn(kQueuedCommands),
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

// A stop is never lost while a job takes the port: every job start ends when the window is closed
// while its take-over waits for the job's own bytes to leave a 1200 baud line, and the download
// page's Stop ends an ISP-demo run in every phase.

#include "TargetsRig.h"
#include "isp/DownloadRun.h"
#include "link/EventWait.h"
#include "peers/DemoPeer.h"
#include "platform/InProcessSerial.h"
#include "targets/DemoDownload.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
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

} // namespace

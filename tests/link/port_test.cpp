// The ISP port: port numbers, open, close and reopen with the lamp, the flush, and a close or a
// switch that lets what was written leave the line first.

#include "Hex.h"
#include "LinkRig.h"
#include "peers/PeerTransport.h"
#include "platform/InProcessSerial.h"
#include "support/StderrCapture.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct PortRig : LinkRig {
    InProcessTransport com1{QStringLiteral("com1")};
    InProcessTransport com3{QStringLiteral("com3")};
    QByteArray heard; // what reached COM 1's far end
    PortRig()
    {
        pointCom(1, com1.device());
        pointCom(3, com3.device());
        QObject::connect(&com1.wire(), &InProcessWire::received, [this](const QByteArray &b) { heard += b; });
    }
    // COM 1 open at `settings` on a paced line (`queue`: with the system's output queue).
    InProcessWire &openPaced(const QString &settings, bool queue)
    {
        InProcessWire &wire = com1.wire();
        wire.setPaced(true);
        wire.setSystemQueue(queue);
        serial.setCommPort(1);
        EXPECT_EQ(serial.setSettings(settings), SerialControl::OpenError::None);
        EXPECT_EQ(serial.setPortOpen(true), SerialControl::OpenError::None);
        return wire;
    }
};

TEST(Port, TheChosenEntryOpensThatPortNumber)
{
    PortRig rig;
    rig.chooseCom(3);
    EXPECT_EQ(rig.link->open_ISP_port(), 0);
    EXPECT_EQ(rig.serial.CommPort(), 3);
    EXPECT_TRUE(rig.com3.wire().toolOpen());
    // On an open port it closes it and opens the newly chosen one.
    rig.chooseCom(1);
    EXPECT_EQ(rig.link->open_ISP_port(), 0);
    EXPECT_FALSE(rig.com3.wire().toolOpen());
    EXPECT_TRUE(rig.com1.wire().toolOpen());
}

TEST(Port, AHeldOrMissingPortReturnsItsErrorAndTellsWhy)
{
    PortRig rig;
    StderrCapture err;
    rig.com1.wire().setRefuseOpen(true);
    rig.chooseCom(1);
    EXPECT_EQ(rig.link->open_ISP_port(), 8005);
    EXPECT_FALSE(rig.serial.PortOpen());
    ASSERT_FALSE(StderrCapture::lines.isEmpty());
    EXPECT_TRUE(StderrCapture::lines.last().contains("busy")) << StderrCapture::lines.last().toStdString();

    rig.chooseCom(2); // nothing points there, and no system device in a test run is assumed
    LinkRig::pointCom(2, QStringLiteral("inproc:nobody"));
    EXPECT_EQ(rig.link->open_ISP_port(), 8005);
    EXPECT_TRUE(StderrCapture::lines.last().contains("No such device"));
}

TEST(Port, SettingsFollowTheParityFlags)
{
    PortRig rig;
    rig.f.link.Port_Parity_On = vb::True;
    rig.f.link.Port_Parity_Even = vb::True;
    rig.link->setMSCommSettings(QStringLiteral("9600"));
    EXPECT_EQ(rig.serial.Settings(), "9600,e,8,1");
    rig.f.link.Port_Parity_Even = vb::False;
    rig.link->setMSCommSettings(QStringLiteral("2400"));
    EXPECT_EQ(rig.serial.Settings(), "2400,o,8,1");
}

TEST(Port, CloseAndReopenShowThePortAsItReads)
{
    PortRig rig;
    rig.chooseCom(1);
    rig.link->close_ISP_port();
    EXPECT_FALSE(rig.link->portLampShowsOpen());

    rig.link->reopen_ISP_port();
    EXPECT_TRUE(rig.serial.PortOpen());
    EXPECT_TRUE(rig.link->portLampShowsOpen());

    rig.link->close_ISP_port();
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_FALSE(rig.link->portLampShowsOpen());

    // A reopen that fails leaves the closed lamp in front.
    rig.com1.wire().setRefuseOpen(true);
    EXPECT_NE(rig.link->reopen_ISP_port(), SerialControl::OpenError::None);
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_FALSE(rig.link->portLampShowsOpen());

    // A port number that cannot be set (no list entry) is a failed open: the port that was
    // open before is closed, not opened again under its old number.
    rig.com1.wire().setRefuseOpen(false);
    ASSERT_EQ(rig.link->reopen_ISP_port(), SerialControl::OpenError::None);
    rig.f.c.combCommPort->setCurrentIndex(-1);
    EXPECT_EQ(rig.link->reopen_ISP_port(), SerialControl::OpenError::InvalidPortNumber);
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_FALSE(rig.com1.wire().toolOpen());
    EXPECT_FALSE(rig.link->portLampShowsOpen());
    rig.chooseCom(1);

    // open_ISP_port and the flush open the port without touching the lamp.
    EXPECT_EQ(rig.link->open_ISP_port(), 0);
    EXPECT_FALSE(rig.link->portLampShowsOpen());
}

TEST(Port, CloseOnUnloadClosesWithoutTheLamp)
{
    PortRig rig;
    rig.chooseCom(1);
    rig.link->reopen_ISP_port();
    rig.link->close_port_on_unload();
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_TRUE(rig.link->portLampShowsOpen());
}

struct FlushCase {
    const char *baudMax;
    const char *startBaud;
    bool leftOpen;
    bool stopRequested = false; // after a stop request the flush never opens the port
};

class FlushOnClosedPort : public testing::TestWithParam<FlushCase> {};

TEST_P(FlushOnClosedPort, StaysOpenOnlyAtOneRate)
{
    const FlushCase &c = GetParam();
    PortRig rig;
    rig.serial.setCommPort(1);
    rig.f.c.cobBaudMax->clear();
    rig.f.c.cobBaudMax->addItem(QString::fromLatin1(c.baudMax));
    rig.f.link.Start_Baud = QString::fromLatin1(c.startBaud);
    rig.f.link.Receive_Count = 7;
    rig.f.link.Reply_OK = vb::True;
    rig.f.link.Sync_Byte1_Found = vb::True;
    rig.f.link.Sync_Byte2_Found = vb::True;
    rig.f.link.Reply_Failed = vb::True;
    rig.f.isp.Stop_Requested = vb::fromBool(c.stopRequested);
    int opens = 0;
    QObject::connect(&rig.com1.wire(), &InProcessWire::toolOpened, [&] { ++opens; });
    rig.link->flush_port();
    EXPECT_EQ(rig.serial.PortOpen(), c.leftOpen);
    EXPECT_EQ(opens > 0, !c.stopRequested);
    EXPECT_EQ(rig.f.link.Receive_Count, 0);
    EXPECT_FALSE(rig.f.link.Reply_OK);
    EXPECT_FALSE(rig.f.link.Sync_Byte1_Found);
    EXPECT_TRUE(rig.f.link.Sync_Byte2_Found); // not the flush's
    EXPECT_TRUE(rig.f.link.Reply_Failed);
}

INSTANTIATE_TEST_SUITE_P(Port, FlushOnClosedPort,
                         testing::Values(FlushCase{"9600", "9600", true}, FlushCase{"115200", "115200", false},
                                         FlushCase{"9600", "", false}, FlushCase{"9600", "9600", false, true}));

TEST(Port, FlushClearsTheReceiverEvenWhenThePortCannotOpen)
{
    PortRig rig;
    rig.com1.wire().setRefuseOpen(true);
    rig.serial.setCommPort(1);
    rig.f.link.Receive_Count = 5;
    rig.f.link.Reply_OK = vb::True;
    rig.link->flush_port();
    EXPECT_EQ(rig.f.link.Receive_Count, 0);
    EXPECT_FALSE(rig.f.link.Reply_OK);
}

// On a paced line at 1200 baud, a frame is written and the port then closed or re-set at once:
// the close or the change waits until the frame has left the line at the format it went out at,
// so the far end gets it whole; a cut (Stop, the window's close) lets the close go at once and
// the rest of the frame is lost; a port that vanished has nothing to wait for. With the system's
// output queue on, the frame waits there behind its first byte: a close still lets it all out,
// and a cut drops it from the queue, so the close does not wait for it either.
struct LineCase {
    const char *name;
    const char *settings; // the format the frame goes out at
    enum { Close, Rebaud, Reparity, CutThenClose, LostThenClose } then;
    bool queue; // the wire's system queue
    bool whole;
};

// clang-format off
const LineCase kLineCases[] = {
    // name                  settings       then                      queue  whole
    {"Close",                "1200,n,8,1",  LineCase::Close,          false, true},
    {"CloseAtTwoStopBits",   "1200,n,8,2",  LineCase::Close,          false, true},
    {"CloseWithParity",      "1200,e,7,2",  LineCase::Close,          false, true},
    {"BaudChange",           "1200,e,8,1",  LineCase::Rebaud,         false, true},
    {"ParityChange",         "1200,n,8,1",  LineCase::Reparity,       false, true},
    {"CutThenClose",         "1200,n,8,1",  LineCase::CutThenClose,   false, false},
    {"LostThenClose",        "1200,n,8,1",  LineCase::LostThenClose,  false, false},
    {"QueuedThenClose",      "1200,n,8,1",  LineCase::Close,          true,  true},
    {"QueuedCutThenClose",   "1200,n,8,1",  LineCase::CutThenClose,   true,  false},
};
// clang-format on

class LineDrain : public testing::TestWithParam<LineCase> {};

TEST_P(LineDrain, ACloseOrSwitchLetsTheFrameLeaveUnlessCut)
{
    const LineCase &c = GetParam();
    PortRig rig;
    rig.com1.wire().setPeerSettings(*SerialControl::parseSettings(QString::fromLatin1(c.settings)));
    InProcessWire &wire = rig.openPaced(QString::fromLatin1(c.settings), c.queue);
    ASSERT_TRUE(rig.serial.PortOpen());
    const QByteArray &heard = rig.heard;
    const QByteArray frame = hex("46 B9 6A 00 0A 80 00 00 36 01 2B 16"); // 100 ms at 1200,n,8,1
    rig.serial.Output(frame);
    EXPECT_TRUE(rig.serial.lineBusy());
    QElapsedTimer t;
    t.start();
    switch (c.then) {
    case LineCase::Close:
        rig.serial.setPortOpen(false);
        break;
    case LineCase::Rebaud:
        rig.serial.setSettings(QStringLiteral("115200,e,8,1"));
        break;
    case LineCase::Reparity:
        rig.serial.setSettings(QStringLiteral("1200,e,8,1"));
        break;
    case LineCase::CutThenClose:
        rig.serial.cutLine();
        rig.serial.setPortOpen(false);
        EXPECT_LT(t.elapsed(), 50) << "the close waited for the frame";
        break;
    case LineCase::LostThenClose:
        wire.hangUp();
        testenv::waitUntil([&] { return !rig.serial.PortOpen(); }, 1000);
        EXPECT_FALSE(rig.serial.lineBusy());
        rig.serial.setPortOpen(false);
        break;
    }
    testenv::pump(30);
    if (c.whole) {
        EXPECT_EQ(wire.cutBytes(), 0);
        EXPECT_EQ(wire.droppedBytes(), 0);
        EXPECT_EQ(heard.toHex(' '), frame.toHex(' '));
    } else {
        EXPECT_NE(heard, frame);
    }
    if (c.queue && !c.whole) {
        // The bytes still queued at the cut never reach the far end.
        EXPECT_GT(wire.droppedBytes(), 0);
        EXPECT_EQ(heard.size() + wire.droppedBytes(), frame.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Port, LineDrain, testing::ValuesIn(kLineCases), [](const auto &info) { return std::string(info.param.name); });

// A flush while a frame waits in the system's output queue at 1200 baud (one and a half seconds
// of it): the flush lets the frame go out with the event loop running, so a timer posted before
// it fires inside it. A Stop (a cut, then the Stop routine's close) or the device's loss 100 ms into it
// ends it at once: the flush reports the line gone, the queued rest never goes out, and the
// closed port is not opened again (a flush opens a closed port only to empty it).
struct QueuedFlushCase {
    const char *name;
    enum { Nothing, Stop, Loss } during;
};

class FlushOnAQueuedLine : public testing::TestWithParam<QueuedFlushCase> {};

TEST_P(FlushOnAQueuedLine, RunsTheEventsAndEndsOnAStop)
{
    const QueuedFlushCase &c = GetParam();
    PortRig rig;
    InProcessWire &wire = rig.openPaced(QStringLiteral("1200,n,8,1"), true);
    ASSERT_TRUE(rig.serial.PortOpen());
    const QByteArray &heard = rig.heard;
    int opens = 0;
    QObject::connect(&wire, &InProcessWire::toolOpened, [&] { ++opens; });
    const QByteArray frame(180, '\x55');
    rig.serial.Output(frame);

    bool inFlush = true, timerRanInFlush = false;
    QTimer::singleShot(0, [&] { timerRanInFlush = inFlush; });
    if (c.during == QueuedFlushCase::Stop)
        QTimer::singleShot(100, [&] {
            rig.serial.cutLine();
            rig.link->close_ISP_port();
        });
    if (c.during == QueuedFlushCase::Loss)
        QTimer::singleShot(100, [&] { wire.hangUp(); });
    bool kept = false;
    const qint64 ms = LinkRig::timed([&] { kept = rig.link->flush_port(); });
    inFlush = false;
    testenv::pump(30);

    EXPECT_TRUE(timerRanInFlush) << "the flush held the event loop";
    EXPECT_EQ(opens, 0) << "the flush opened the port again";
    if (c.during == QueuedFlushCase::Nothing) {
        EXPECT_TRUE(kept);
        EXPECT_TRUE(rig.serial.PortOpen());
        EXPECT_EQ(heard, frame);
        EXPECT_EQ(wire.droppedBytes(), 0);
    } else {
        EXPECT_FALSE(kept);
        EXPECT_LT(ms, 1000) << "the flush ran on after the line was gone";
        EXPECT_FALSE(rig.serial.PortOpen());
        EXPECT_LT(heard.size(), 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Port, FlushOnAQueuedLine,
                         testing::Values(QueuedFlushCase{"Drains", QueuedFlushCase::Nothing}, QueuedFlushCase{"Stop", QueuedFlushCase::Stop},
                                         QueuedFlushCase{"Loss", QueuedFlushCase::Loss}),
                         [](const auto &info) { return std::string(info.param.name); });

// A wait for the line ends at once on a cut made while it runs (Stop pressed during the close).
TEST(Port, ACutEndsAWaitForTheLine)
{
    PortRig rig;
    rig.openPaced(QStringLiteral("1200,n,8,1"), false);
    rig.serial.Output(QByteArray(120, '\x55')); // one second on the line
    QTimer::singleShot(20, [&] { rig.serial.cutLine(); });
    rig.serial.setPortOpen(false);
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_GT(rig.com1.wire().cutBytes(), 90);
}

} // namespace

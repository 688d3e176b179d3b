// The demo and debug routes inside the receive event, against an ISP-demo program and an SFR
// monitor on the in-process wire.

#include "Hex.h"
#include "LinkRig.h"
#include "peers/PeerFrames.h"
#include "peers/ScriptedPeer.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each DemoRig connects COM1 to an in-process wire where a scripted peer answers in the Demo
// protocol. It opens the port at 115200 and hands every received byte to the demo route. The
// Demo_Frame_OK, Receive_Buffer and Receive_Count that the tests read are therefore the demo
// route's results.
struct DemoRig : LinkRig {
    InProcessTransport wire{QStringLiteral("demo")};
    ScriptedPeer program{wire, ScriptedPeer::Protocol::Demo};
    DemoRig()
    {
        pointCom(1, wire.device());
        program.setScript([](const QByteArray &command) -> std::optional<QByteArray> {
            // The reply's payload is byte 4 of the command followed by 01 02. For the connect
            // frame that payload is B0 01 02, and the test below expects the wrapped reply to be
            // 10 bytes with B0 at index 4.
            return PeerFrames::demoReply(command.mid(4, 1) + hex("01 02"));
        });
        openAt(1, QStringLiteral("115200"));
        link->route_receive_to_demo();
    }
    // The demo connect command as the program expects it.
    bool connect()
    {
        // The flush and the lowered flag make sure only the answer to this send can raise
        // Demo_Frame_OK. The result is true only if that happens within 300 ms.
        link->flush_port();
        f.link.Demo_Frame_OK = vb::False;
        // The length field 00 08 counts the whole frame, header and end byte included, which is
        // the frame's 8 bytes.
        serial.Output(hex("5A A5 00 08 B0 01 B7 16"));
        return testenv::waitUntil([&] { return bool(f.link.Demo_Frame_OK); }, 300);
    }
};

TEST(DemoLink, GoodReplySetsTheFlagAndStaysInTheBuffer)
{
    DemoRig rig;
    // Two-byte pieces make the route assemble the 10-byte reply across several receive events.
    rig.program.setChunkSize(2);
    ASSERT_TRUE(rig.connect());
    EXPECT_EQ(rig.f.link.Receive_Buffer[4], 0xB0);
    EXPECT_EQ(rig.f.link.Receive_Count, 10);
}

TEST(DemoLink, BadRepliesLeaveTheFlagDown)
{
    for (auto fault : {ScriptedPeer::Fault::CorruptCheck, ScriptedPeer::Fault::DropByte, ScriptedPeer::Fault::Silent}) {
        DemoRig rig;
        rig.program.setFault(fault);
        EXPECT_FALSE(rig.connect());
        // DropByte leaves 9 of the 10 bytes collected, still waiting for the last one. A corrupt
        // check resets the buffer to 0, and a silent peer sends nothing at all.
        EXPECT_EQ(rig.f.link.Receive_Count, fault == ScriptedPeer::Fault::DropByte ? 9 : 0);
    }
}

TEST(DemoLink, WrongEndByteFlushesThePort)
{
    DemoRig rig;
    // The reply is a valid connect frame except that its end byte is 15 instead of 16.
    rig.program.setScript([](const QByteArray &) -> std::optional<QByteArray> { return hex("5A A5 00 08 B0 01 B7 15"); });
    // Reply_OK is raised beforehand so the test can show that the route lowers it along with
    // emptying the buffer.
    rig.f.link.Reply_OK = vb::True;
    EXPECT_FALSE(rig.connect());
    EXPECT_EQ(rig.f.link.Receive_Count, 0);
    EXPECT_FALSE(rig.f.link.Reply_OK);
}

// MonitorRig routes received bytes to the terminal, the debug route. It replaces the monitor-list
// refresh and the monitor command send with recorders. The send recorder also writes FE AA, the
// command, and AA plus the command to the port, so the peer sees what was sent.
struct MonitorRig : LinkRig {
    InProcessTransport wire{QStringLiteral("monitor")};
    ScriptedPeer monitor{wire, ScriptedPeer::Protocol::Monitor};
    std::vector<std::pair<int, QByteArray>> refreshed;
    std::vector<int> sent;
    MonitorRig()
    {
        pointCom(1, wire.device());
        openAt(1, QStringLiteral("115200"));
        link->route_receive_to_terminal();
        link->seams().refreshMonitorList = [this](int type, const QByteArray &frame) { refreshed.emplace_back(type, frame); };
        link->seams().send_monitor_command = [this](int command) {
            sent.push_back(command);
            // The last byte is truncated by char, so for command 0x50 it is 0xFA and the peer
            // receives FE AA 50 FA.
            serial.Output(hex("FE AA") + QByteArray(1, char(command)) + QByteArray(1, char(0xAA + command)));
        };
    }
};

TEST(DebugLink, MonitorFrameReachesItsListAndEveryByteTheTerminal)
{
    MonitorRig rig;
    QByteArray ram(256, 0);
    for (int i = 0; i < 256; ++i)
        ram[i] = static_cast<char>(i);
    // This builds a type-1 frame whose payload is 10 zero bytes followed by 256 RAM bytes, each
    // equal to its index. Sending it in 50-byte chunks forces it across many reads.
    const QByteArray frame = PeerFrames::monitorFrame(1, QByteArray(10, 0) + ram);
    rig.monitor.setChunkSize(50);
    // The five text bytes before the frame go to the terminal as well, which is why the count
    // expected below is 5 plus the frame size.
    rig.monitor.sendRaw("text " + frame);
    ASSERT_TRUE(testenv::waitUntil([&] { return !rig.refreshed.empty(); }, 1000));
    EXPECT_EQ(rig.refreshed[0].first, 1);
    EXPECT_EQ(static_cast<quint8>(rig.refreshed[0].second[14 + 0x42]), 0x42); // payload from index 4, RAM after 10 bytes
    testenv::waitUntil([&] { return rig.f.debug.Terminal_Receive_Count == 5 + frame.size(); }, 1000);
    EXPECT_EQ(rig.f.debug.Terminal_Receive_Count, 5 + frame.size());
    // After a good frame the display timer is running and the retry timer is stopped.
    EXPECT_TRUE(rig.f.c.TimerDebugDisplay->Enabled());
    EXPECT_FALSE(rig.f.c.TimerDebug->Enabled());
    EXPECT_TRUE(rig.sent.empty()); // the check box starts ticked

    // Once the box is cleared, a good frame is answered with command 0x50 through the send seam.
    rig.f.c.che_disable_Debug_SFR_232->setChecked(false);
    rig.monitor.sendRaw(PeerFrames::monitorFrame(0, hex("11")));
    ASSERT_TRUE(testenv::waitUntil([&] { return !rig.sent.empty(); }, 1000));
    EXPECT_EQ(rig.sent[0], 0x50);
    testenv::waitUntil([&] { return !rig.monitor.commands().empty(); }, 500);
    ASSERT_EQ(rig.monitor.commands().size(), 1u);
    EXPECT_EQ(rig.monitor.commands()[0], hex("FE AA 50 FA"));
}

TEST(DebugLink, TerminalDisplayTicksUnderASteadyStream)
{
    MonitorRig rig;
    int ticks = 0;
    // The handler turns the timer off on each tick, the way a display pass would. A further tick
    // can then only happen if a later receive event switches the timer on again.
    QObject::connect(rig.f.c.TimerDebugDisplay, &WindowTimer::Timer, [&] {
        ++ticks;
        rig.f.c.TimerDebugDisplay->setEnabled(false);
    });
    // A byte every 10 ms, faster than the display's 35 ms: every event enables the timer again.
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&] { rig.monitor.sendRaw("x"); });
    stream.start(10);
    // Pumping for 200 ms at one byte per 10 ms gives about 20 receive events.
    testenv::pump(200);
    stream.stop();
    EXPECT_GE(ticks, 1);
}

TEST(DebugLink, BadMonitorFrameKeepsTheRetryTimerRunning)
{
    MonitorRig rig;
    // CorruptCheck together with a script that returns nothing means the monitor never answers.
    // Only the hand-made bad frame arrives.
    rig.monitor.setFault(ScriptedPeer::Fault::CorruptCheck);
    rig.monitor.setScript([](const QByteArray &) { return std::optional<QByteArray>(); });
    QByteArray bad = PeerFrames::monitorFrame(0, hex("11"));
    // Flipping the low bit of the last byte breaks the frame's check.
    bad[bad.size() - 1] = static_cast<char>(bad[bad.size() - 1] ^ 1);
    rig.monitor.sendRaw(bad);
    // A frame with a bad check stays in the receive buffer, so a nonzero count shows that the
    // frame has been taken in.
    testenv::waitUntil([&] { return rig.f.link.Receive_Count > 0; }, 1000);
    EXPECT_TRUE(rig.refreshed.empty());
    EXPECT_TRUE(rig.f.c.TimerDebug->Enabled());
    // A bad check sets the retry count to 3 and keeps the retry timer enabled.
    EXPECT_EQ(rig.f.debug.Debug_Retry_Count, 3);
}

// The demo and terminal routes exclude each other. Clearing the routing and choosing the ISP route
// both leave both flags down.
TEST(Routes, SettersSwitchTheRouteFlags)
{
    LinkRig rig;
    rig.link->route_receive_to_demo();
    EXPECT_TRUE(rig.f.link.Demo_Mode && !rig.f.link.Debug_Mode);
    rig.link->route_receive_to_terminal();
    EXPECT_TRUE(!rig.f.link.Demo_Mode && rig.f.link.Debug_Mode);
    rig.link->clear_receive_routing();
    EXPECT_TRUE(!rig.f.link.Demo_Mode && !rig.f.link.Debug_Mode);
    rig.link->route_receive_to_demo();
    rig.link->route_receive_to_ISP();
    EXPECT_TRUE(!rig.f.link.Demo_Mode && !rig.f.link.Debug_Mode);
}

} // namespace

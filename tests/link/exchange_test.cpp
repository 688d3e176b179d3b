// Command frames against a simulated chip: what the chip receives, and how each of its
// misbehaviours ends the sender's wait, over the in-process wire and over a pseudo-terminal.

#include "Hex.h"
#include "LinkRig.h"
#include "link/CommandFrame.h"
#include "options/OptionFixture.h"
#include "options/StatusBytes.h"
#include "peers/PeerFrames.h"
#include "peers/ScriptedPeer.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

namespace {

enum class Wire { InProcess, Pty };

// Each rig gets its own new transport, so no wire is shared between tests. Every value other than
// Pty gets the in-process wire.
std::unique_ptr<PeerTransport> makeTransport(Wire w)
{
    if (w == Wire::Pty)
        return std::make_unique<PtyTransport>();
    return std::make_unique<InProcessTransport>(QStringLiteral("chip"));
}

// A chip that answers every command with its own command code and two data bytes.
struct ChipRig : LinkRig {
    // Members are built in the order they are declared, and chip is built from *wire in the
    // initialiser list. The transport must therefore stay declared above the peer, or the peer
    // would be handed an unbuilt transport.
    std::unique_ptr<PeerTransport> wire;
    ScriptedPeer chip;
    // The script reads this on every command rather than once at construction. A test can
    // therefore change it after the rig is built, as ChipChecks does, and later replies carry the
    // new check.
    PeerFrames::Check replyCheck = PeerFrames::Check::Sum8;

    explicit ChipRig(Wire w = Wire::InProcess) : wire(makeTransport(w)), chip(*wire, ScriptedPeer::Protocol::Isp)
    {
        // COM 1 must name the wire's device before openAt(1, ...) runs, so that the open reaches
        // this chip and not some other device.
        pointCom(1, wire->device());
        chip.setScript([this](const QByteArray &command) -> std::optional<QByteArray> {
            // Byte 5 of a command frame is its command code: in 46 B9 6A 00 0A 80 ... it is 0x80.
            // The reply echoes that code with the data bytes 12 34.
            return PeerFrames::ispReply(static_cast<quint8>(command[5]), hex("12 34"), replyCheck);
        });
        // The result of the open is not checked here; tests that need the port assert PortOpen
        // themselves.
        openAt(1, QStringLiteral("115200"));
    }
};

struct FaultCase {
    const char *name;
    ScriptedPeer::Fault fault;
    // This is the delay handed to the Late fault. The Late row uses 400 ms, twice the 200 ms
    // time-out of the send below, so its reply comes after the wait has already ended as timed
    // out.
    int lateMs;
    // These are the values Reply_OK, Reply_Failed and Reply_Timed_Out must hold once the reply
    // wait has ended.
    bool ok, failed, timedOut;
};

// clang-format off
const FaultCase kFaults[] = {
    // name           fault                               late  ok     failed timedOut
    {"Answers",       ScriptedPeer::Fault::None,          0,    true,  false, false},
    {"Silent",        ScriptedPeer::Fault::Silent,        0,    false, false, true},
    {"CorruptCheck",  ScriptedPeer::Fault::CorruptCheck,  0,    false, true,  false},
    {"DropsAByte",    ScriptedPeer::Fault::DropByte,      0,    false, false, true},
    {"Late",          ScriptedPeer::Fault::Late,          400,  false, false, true},
    {"HangsUp",       ScriptedPeer::Fault::HangUp,        0,    false, false, true},
};
// clang-format on

class ChipFaults : public testing::TestWithParam<std::tuple<FaultCase, Wire>> {};

TEST_P(ChipFaults, EndTheReplyWaitAsTheRouteSays)
{
    const FaultCase &c = std::get<0>(GetParam());
    ChipRig rig(std::get<1>(GetParam()));
    ASSERT_TRUE(rig.serial.PortOpen());
    rig.chip.setFault(c.fault, -1, c.lateMs);
    const qint64 ms = LinkRig::timed([&] {
        rig.link->send_command_frame(0x80, 200, 0);
        rig.link->waitForCommandReply();
    });
    EXPECT_EQ(bool(rig.f.link.Reply_OK), c.ok);
    EXPECT_EQ(bool(rig.f.link.Reply_Failed), c.failed);
    EXPECT_EQ(bool(rig.f.link.Reply_Timed_Out), c.timedOut);
    // The 500 ms margin allows for event-loop delays. At 115200 baud the link adds only about 2 ms
    // for the frame and its answer on the wire.
    EXPECT_LT(ms, 200 + 500) << "the wait outlived its time-out";
    if (c.timedOut) {
        // A time-out must have run nearly its full 200 ms. The 5 ms slack allows for timer
        // granularity.
        EXPECT_GE(ms, 195);
    }
    // Whatever the chip did, it received exactly the command frame.
    ASSERT_EQ(rig.chip.commands().size(), 1u);
    // This equals the Sum8 example frame in frames_test (family 0, parameter 0), so the default
    // rig sends 8-bit-sum frames.
    EXPECT_EQ(rig.chip.received(), hex("46 B9 6A 00 0A 80 00 00 36 01 2B 16"));
    if (c.fault == ScriptedPeer::Fault::HangUp) {
        EXPECT_FALSE(rig.serial.PortOpen());
        // The next send on the vanished port is skipped and ends by its time-out too.
        rig.link->send_command_frame(0x80, 50, 0);
        rig.link->waitForCommandReply();
        EXPECT_TRUE(rig.f.link.Reply_Timed_Out);
    }
}

// The six fault rows run over both wires, giving twelve tests with names such as AnswersInProcess
// and LateOverPty.
INSTANTIATE_TEST_SUITE_P(Peer, ChipFaults, testing::Combine(testing::ValuesIn(kFaults), testing::Values(Wire::InProcess, Wire::Pty)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == Wire::Pty ? "OverPty" : "InProcess");
                         });

struct CheckCase {
    const char *name;
    // crcMode goes into CRC_Frame_Mode, and sum16 into Selected_MCU.Sum_16.
    bool crcMode, sum16;
    PeerFrames::Check chip; // the check the chip expects and answers with
    // The expected frame differs from the family-0 examples in frames_test only in byte 6 (03) and
    // its check. The Sum8 check becomes 0x2E, 3 more than 0x2B.
    const char *sent;
    bool answered;
};

// clang-format off
const CheckCase kChecks[] = {
    // name            crc    sum16  chip's check              frame the chip receives                   answered
    {"Sum8",           false, false, PeerFrames::Check::Sum8,  "46 B9 6A 00 0A 80 03 00 36 01 2E 16",    true},
    {"Sum16",          false, true,  PeerFrames::Check::Sum16, "46 B9 6A 00 0B 80 03 00 36 01 01 2F 16", true},
    {"Crc",            true,  true,  PeerFrames::Check::Crc16, "46 B9 6A 00 0B 80 03 00 36 01 10 DD 16", true},
    // A 16-bit-sum chip ignores an 8-bit-sum frame: the wait ends by its time-out.
    {"OtherModelsSum", false, false, PeerFrames::Check::Sum16, "46 B9 6A 00 0A 80 03 00 36 01 2E 16",    false},
};
// clang-format on

class ChipChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(ChipChecks, FramesAndRepliesCarryTheCheckInForce)
{
    const CheckCase &c = GetParam();
    ChipRig rig;
    rig.replyCheck = c.chip;
    // The chip both checks incoming commands with, and answers with, the same check. An 8-bit-sum
    // frame sent to a 16-bit-sum chip therefore goes unanswered.
    rig.chip.setCommandCheck(c.chip);
    rig.f.link.CRC_Frame_Mode = vb::fromBool(c.crcMode);
    // Family 3 lands in byte 6 of the frame.
    rig.f.devices.Selected_MCU.Family = 3;
    rig.f.devices.Selected_MCU.Sum_16 = vb::fromBool(c.sum16);
    // Three-byte chunks mean the receiver must assemble the reply across several receive events.
    rig.chip.setChunkSize(3); // the reply arrives in several reads
    rig.link->send_command_frame(0x80, 500, 0);
    rig.link->waitForCommandReply();
    // Comparing spaced hex text makes a failure print readable bytes.
    EXPECT_EQ(rig.chip.received().toHex(' '), hex(c.sent).toHex(' '));
    EXPECT_EQ(bool(rig.f.link.Reply_OK), c.answered);
    EXPECT_EQ(bool(rig.f.link.Reply_Timed_Out), !c.answered);
    if (!c.answered)
        return;
    vb::Integer count = 0;
    QByteArray frame = rig.link->get_received_frame(count);
    // The returned buffer always has the receive buffer's full size. The frame's real length comes
    // back in count.
    EXPECT_EQ(frame.size(), kReceiveBufferSize);
    // In the returned buffer the command code sits at index 3, not at index 5 as in the sent
    // frame.
    EXPECT_EQ(static_cast<quint8>(frame[3]), 0x80);
    // With a 16-bit check the count is one larger, because the check takes a second byte.
    EXPECT_EQ(count, c.chip == PeerFrames::Check::Sum8 ? 8 : 9);
}

INSTANTIATE_TEST_SUITE_P(Peer, ChipChecks, testing::ValuesIn(kChecks),
                         [](const auto &info) { return std::string(info.param.name); });

class HandlerInsidePause : public testing::TestWithParam<std::tuple<const char *, Wire>> {};

// At low baud the receive event pauses before it reads, running the event loop. A handler that
// runs inside that pause (a click, a timer starting a download) and waits gets its replies: the
// reply that came before its wait began and the answer to its own command.
TEST_P(HandlerInsidePause, GetsItsReplies)
{
    ChipRig rig(std::get<1>(GetParam()));
    // This reopens the port at the low rate, replacing the 115200 baud the rig's constructor
    // opened at.
    ASSERT_TRUE(rig.openAt(1, QString::fromLatin1(std::get<0>(GetParam()))));
    // The value -1 in depth and ms means the handler has not yet run its body. The wait at the end
    // watches ms for exactly this.
    int depth = -1;
    bool earlier = false, answered = false;
    qint64 ms = -1;
    quint8 code = 0;
    // A reply arrives; the handler runs while its receive event pauses (it looks every
    // millisecond until the pause has begun).
    std::function<void()> handler = [&] {
        depth = rig.f.app.Wait_Depth;
        // Wait depth 0 means the receive pause has not begun yet. The handler reschedules itself
        // one millisecond later until it runs inside the pause.
        if (depth == 0) {
            QTimer::singleShot(1, handler);
            return;
        }
        ms = LinkRig::timed([&] {
            // Disabling, setting the interval and enabling restarts Timer7, so the wait starts a
            // fresh 300 ms.
            rig.f.c.Timer7->setEnabled(false);
            rig.f.c.Timer7->setInterval(300);
            rig.f.c.Timer7->setEnabled(true);
            // The unsolicited 0x84 reply has already set Reply_OK, so this wait should end at once
            // on it. The later check that ms stays under 300 proves the timer did not run out.
            earlier = rig.link->waitOnTimer(rig.f.c.Timer7, [&] { return bool(rig.f.link.Reply_OK); });
            rig.link->send_command_frame(0x80, 500, 0);
            rig.link->waitForCommandReply();
        });
        answered = rig.f.link.Reply_OK;
        // The code 0x80 tells the answer to the handler's own command apart from the earlier 0x84
        // reply.
        code = rig.f.link.Receive_Buffer[3];
    };
    rig.chip.sendRaw(PeerFrames::ispReply(0x84, {}, PeerFrames::Check::Sum8));
    // The first direct call usually finds depth 0 and only schedules a retry.
    handler();
    ASSERT_TRUE(testenv::waitUntil([&] { return ms >= 0; }, 3000)) << "the receive event never paused";
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(earlier) << "the reply that came before the wait stayed unrouted";
    EXPECT_TRUE(answered);
    EXPECT_EQ(code, 0x80);
    EXPECT_LT(ms, 300);
}

// All three rates lie below 4800 baud, where receivePauseMs gives a 30 ms pause, so every case
// gets the pause.
INSTANTIATE_TEST_SUITE_P(Peer, HandlerInsidePause,
                         testing::Combine(testing::Values("600", "1200", "2400"), testing::Values(Wire::InProcess, Wire::Pty)),
                         [](const auto &info) {
                             return std::string("Baud") + std::get<0>(info.param)
                                    + (std::get<1>(info.param) == Wire::Pty ? "OverPty" : "InProcess");
                         });

struct OptionAnswerCase {
    const char *name;
    PeerFrames::Check check;
    int dataBytes; // of the second answer; the first always has 15 (bytes 4 to 18)
    bool taken;
};

// clang-format off
const OptionAnswerCase kOptionAnswers[] = {
    // name              check                     data  taken
    {"Sum8Whole",        PeerFrames::Check::Sum8,  15,   true},
    {"Sum8CheckAt18",    PeerFrames::Check::Sum8,  14,   false},
    {"Sum8Short",        PeerFrames::Check::Sum8,  2,    false},
    {"Sum16Whole",       PeerFrames::Check::Sum16, 15,   true},
    {"Sum16CheckAt18",   PeerFrames::Check::Sum16, 14,   false},
};
// clang-format on

class OptionAnswers : public testing::TestWithParam<OptionAnswerCase> {};

// A long answer, then a shorter one: the option bytes come only from the answer's own bytes
// before its check, never from what the earlier answer left in the receive buffer.
TEST_P(OptionAnswers, ReadOnlyTheAnswerAsReceived)
{
    const OptionAnswerCase &c = GetParam();
    ChipRig rig;
    rig.f.devices.Selected_MCU.Family = 3;
    rig.f.devices.Selected_MCU.Sum_16 = vb::fromBool(c.check == PeerFrames::Check::Sum16);
    rig.chip.setCommandCheck(c.check);
    QByteArray data;
    // The lambda captures data by reference, so each command is answered with whatever data holds
    // at that moment, always under code 0x50.
    rig.chip.setScript([&](const QByteArray &) -> std::optional<QByteArray> { return PeerFrames::ispReply(0x50, data, c.check); });

    OptionState s = optiontest::startedState();
    optiontest::FakePanel panel(s, McuFamily(3));
    panel.selectDefaults();
    // This fills data with the given number of consecutive bytes starting at first: 15 from 0xB0
    // gives B0 to BE.
    auto answer = [&](int bytes, char first) {
        data.clear();
        for (int i = 0; i < bytes; ++i)
            data.append(char(first + i));
        rig.link->send_command_frame(0x50, 500, 0);
        rig.link->waitForCommandReply();
        EXPECT_TRUE(rig.f.link.Reply_OK);
        vb::Integer count = 0;
        rig.f.link.Reply_Bytes = rig.link->get_received_frame(count);
        const QByteArray &reply = rig.f.link.Reply_Bytes;
        // The generic check is built from the current CRC mode and Sum_16, which matches the check
        // set on the chip above.
        return copy_option_bytes_from_frame(s, McuFamily(3), reply, static_cast<quint8>(reply[2]),
                                            CommandFrame::genericCheck(rig.f.link.CRC_Frame_Mode, rig.f.devices.Selected_MCU.Sum_16),
                                            panel, {});
    };
    ASSERT_TRUE(answer(15, char(0xB0)));
    // Data byte k lands at frame byte 4 + k, so 0xB9, which is data byte 9, is frame byte 13.
    EXPECT_EQ(s.Chip_Option_Bytes[2], 0xB9); // byte 13
    EXPECT_EQ(s.Chip_Option_Bytes[0], 0xBE); // byte 18
    EXPECT_EQ(answer(c.dataBytes, char(0xC0)), c.taken);
    // A rejected second answer must leave the first answer's values in place, not a mix with its
    // own bytes.
    EXPECT_EQ(s.Chip_Option_Bytes[2], c.taken ? 0xC9 : 0xB9);
    EXPECT_EQ(s.Chip_Option_Bytes[0], c.taken ? 0xCE : 0xBE);
}

INSTANTIATE_TEST_SUITE_P(Peer, OptionAnswers, testing::ValuesIn(kOptionAnswers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Exchange, SendClearsTheFlagsOfThePreviousExchange)
{
    ChipRig rig;
    rig.link->send_command_frame(0x80, 300, 0);
    rig.link->waitForCommandReply();
    ASSERT_TRUE(rig.f.link.Reply_OK);
    rig.chip.setFault(ScriptedPeer::Fault::Silent);
    // Reply_Failed is set by hand so the check below shows that the send itself clears it. The
    // silent chip sets nothing afterwards.
    rig.f.link.Reply_Failed = vb::True;
    rig.link->send_command_frame(0x69, 300, 0);
    EXPECT_FALSE(rig.f.link.Reply_OK);
    EXPECT_FALSE(rig.f.link.Reply_Failed);
    EXPECT_FALSE(rig.f.link.Reply_Timed_Out);
    EXPECT_TRUE(rig.f.c.Timer1->Enabled());
    // The 20 bytes of 10 bits at 115200 baud take 1.74 ms on the wire, which rounds up to 2.
    EXPECT_EQ(rig.f.c.Timer1->Interval(), 302) << "300 ms, and a 12-byte frame with its 8-byte answer at 115200 baud";
}

TEST(Exchange, StopEndsTheReplyWaits)
{
    ChipRig rig;
    rig.chip.setFault(ScriptedPeer::Fault::Silent);
    // The stop arrives 50 ms into a 2000 ms wait.
    QTimer::singleShot(50, [&] { rig.f.isp.Stop_Download = vb::True; });
    qint64 ms = LinkRig::timed([&] {
        rig.link->send_command_frame(0x80, 2000, 0);
        rig.link->waitForCommandReply();
    });
    EXPECT_LT(ms, 1000);
    EXPECT_FALSE(rig.f.link.Reply_Timed_Out);

    // The stop is cleared so the second wait starts without one pending.
    rig.f.isp.Stop_Download = vb::False;
    QTimer::singleShot(50, [&] { rig.f.isp.Stop_Download = vb::True; });
    bool answered = true;
    ms = LinkRig::timed([&] { answered = rig.link->wait_for_reply(3000); });
    EXPECT_FALSE(answered);
    EXPECT_LT(ms, 1000);
}

TEST(Exchange, AReplyWaitWithoutATimeOutToRunEndsAtOnce)
{
    ChipRig rig;
    rig.chip.setFault(ScriptedPeer::Fault::Silent);
    // A time-out of 0 and one of -1 are both treated as no time-out to run.
    for (int timeout : {0, -1}) {
        EXPECT_LT(LinkRig::timed([&] {
                      rig.link->send_command_frame(0x80, timeout, 0);
                      rig.link->waitForCommandReply();
                  }),
                  500)
            << timeout;
        EXPECT_FALSE(rig.f.link.Reply_OK);
    }
}

TEST(Exchange, StopDoesNotEndADelayNorTheCloseSessionWait)
{
    ChipRig rig;
    rig.chip.setFault(ScriptedPeer::Fault::Silent);
    rig.f.isp.Stop_Download = vb::True;
    // The 79 ms bound allows for rounding of the 80 ms delay.
    EXPECT_GE(LinkRig::timed([&] { rig.link->delay_ms(80); }), 79);
    // With a silent chip, the close-session wait can only end by its own time. That takes at least
    // 99 ms even with the stop set.
    EXPECT_GE(LinkRig::timed([&] { rig.link->send_command_82_and_wait(); }), 99);
}

TEST(Exchange, WaitForReplyTakesOnlyAReplyThatArrivesAfterIt)
{
    ChipRig rig;
    rig.chip.sendRaw(PeerFrames::ispReply(0x84, {}, PeerFrames::Check::Sum8));
    testenv::waitUntil([&] { return bool(rig.f.link.Reply_OK); }, 1000);
    ASSERT_TRUE(rig.f.link.Reply_OK);
    // Reply_OK is already true from the earlier reply, yet the wait still returns false. It only
    // counts a reply that arrives after it starts.
    EXPECT_FALSE(rig.link->wait_for_reply(100));

    QTimer::singleShot(30, [&] { rig.chip.sendRaw(PeerFrames::ispReply(0x84, {}, PeerFrames::Check::Sum8)); });
    EXPECT_TRUE(rig.link->wait_for_reply(1000));
}

TEST(Exchange, CloseSessionWaitEndsOnTheAnswer)
{
    ChipRig rig;
    // The engine's preamble sender writes the prefixed close-session frame.
    rig.link->seams().send_preamble_command = [&](vb::Integer command) -> vb::Integer {
        rig.link->flush_port();
        // The F2 check fits only command 0x82: 6A + 00 + 06 + 82 = F2.
        rig.serial.Output(QByteArray(4, char(0xFE)) + hex("46 B9 6A 00 06") + QByteArray(1, char(command)) + hex("F2 16"));
        return 0;
    };
    const qint64 ms = LinkRig::timed([&] { rig.link->send_command_82_and_wait(); });
    EXPECT_TRUE(rig.f.link.Reply_OK);
    // This is below the 99 ms the wait takes with no answer, so the wait ended on the chip's
    // reply.
    EXPECT_LT(ms, 90);
    ASSERT_EQ(rig.chip.commands().size(), 1u);
    // Index 5 holds 0x82 as in an unprefixed frame. The chip therefore records the command from 46
    // on, without the four FE bytes.
    EXPECT_EQ(static_cast<quint8>(rig.chip.commands()[0][5]), 0x82);
}

TEST(Exchange, ProbeStopsAtTheFirstQAnswer)
{
    ChipRig rig;
    int asked = 0;
    rig.chip.setScript([&](const QByteArray &) -> std::optional<QByteArray> {
        ++asked;
        // The first command is answered with 0x50 and every later one with 0x51.
        return PeerFrames::ispReply(asked < 2 ? 0x50 : 0x51, {}, PeerFrames::Check::Sum8);
    });
    rig.f.link.Port_Parity_On = vb::True;
    rig.link->probe_at_115200();
    EXPECT_EQ(asked, 2);
    // Even with Port_Parity_On set, the probe leaves the port at no parity.
    EXPECT_EQ(rig.serial.Settings(), "115200,n,8,1");
    EXPECT_TRUE(rig.serial.PortOpen());

    rig.chip.setFault(ScriptedPeer::Fault::Silent);
    asked = 0;
    rig.link->probe_at_115200();
    // With no answers at all, the probe gives up after four commands.
    EXPECT_EQ(asked, 4);
}

} // namespace

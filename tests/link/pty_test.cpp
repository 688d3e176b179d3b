// The real serial backend (QSerialPort) against a chip on a pseudo-terminal.

#include "Hex.h"
#include "LinkRig.h"
#include "peers/PeerFrames.h"
#include "peers/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

struct PtyRig : LinkRig {
    PtyTransport pty;
    ScriptedPeer chip{pty, ScriptedPeer::Protocol::Isp};
    PtyRig()
    {
        pointCom(1, pty.device());
        chooseCom(1);
        chip.setScript([](const QByteArray &command) -> std::optional<QByteArray> {
            return PeerFrames::ispReply(static_cast<quint8>(command[5]), hex("5A"), PeerFrames::Check::Sum8);
        });
        f.link.Receive_Enabled = vb::True;
    }
    bool exchange(int command, int timeout)
    {
        link->send_command_frame(command, timeout, 0);
        link->waitForCommandReply();
        return f.link.Reply_OK != vb::False;
    }
};

TEST(Pty, OpensExchangesReopensAndSurvivesAHangUp)
{
    PtyRig rig;
    ASSERT_TRUE(rig.pty.isValid());

    // 9600 baud, even parity, as a model with parity wants it.
    rig.f.link.Port_Parity_On = vb::True;
    rig.f.link.Port_Parity_Even = vb::True;
    rig.link->setMSCommSettings(QStringLiteral("9600"));
    rig.link->reopen_ISP_port();
    ASSERT_TRUE(rig.serial.PortOpen()) << rig.serial.lastErrorText().toStdString();
    EXPECT_TRUE(rig.link->portLampShowsOpen());
    // A pseudo-terminal keeps the speed but drops the parity bit, so the parity is read on the
    // tool's side.
    EXPECT_EQ(rig.pty.baud(), 9600);
    EXPECT_EQ(rig.serial.Settings(), "9600,e,8,1");

    EXPECT_TRUE(rig.exchange(0x80, 1000));
    EXPECT_EQ(rig.chip.received(), hex("46 B9 6A 00 0A 80 00 00 36 01 2B 16"));
    EXPECT_EQ(rig.f.link.Receive_Buffer[4], 0x5A);

    // A frame written just before a flush reaches the chip whole.
    rig.serial.Output(hex("46 B9 6A 00 0A 69 00 00 36 01 14 16"));
    rig.link->flush_port();
    testenv::waitUntil([&] { return rig.chip.commands().size() >= 2; }, 1000);
    ASSERT_EQ(rig.chip.commands().size(), 2u) << rig.chip.received().toHex(' ').toStdString();
    EXPECT_EQ(rig.chip.commands()[1], hex("46 B9 6A 00 0A 69 00 00 36 01 14 16"));
    testenv::pump(50); // let the chip's answer to it arrive and be flushed by the next send

    // Reopen at 115200 without parity.
    rig.link->close_ISP_port();
    EXPECT_FALSE(rig.link->portLampShowsOpen());
    rig.f.link.Port_Parity_On = vb::False;
    rig.link->setMSCommSettings(QStringLiteral("115200"));
    rig.link->reopen_ISP_port();
    ASSERT_TRUE(rig.serial.PortOpen());
    EXPECT_EQ(rig.pty.baud(), 115200);
    EXPECT_EQ(rig.serial.Settings(), "115200,n,8,1");
    EXPECT_TRUE(rig.exchange(0x50, 1000));
    EXPECT_EQ(rig.f.link.Receive_Buffer[3], 0x50);

    // The chip hangs up in the middle of the wait: the wait ends by its time-out, and the port
    // reads closed afterwards.
    rig.chip.setFault(ScriptedPeer::Fault::HangUp);
    qint64 ms = LinkRig::timed([&] { EXPECT_FALSE(rig.exchange(0x80, 300)); });
    EXPECT_TRUE(rig.f.link.Reply_Timed_Out);
    EXPECT_GE(ms, 295);
    EXPECT_LT(ms, 800);
    testenv::pump(20);
    EXPECT_FALSE(rig.serial.PortOpen());
    EXPECT_TRUE(rig.serial.Input().isEmpty());
    // Further sends on the vanished device end by their time-out as well.
    EXPECT_FALSE(rig.exchange(0x80, 100));
    EXPECT_TRUE(rig.f.link.Reply_Timed_Out);
}

} // namespace

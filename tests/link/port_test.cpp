// The ISP port: port numbers, open, close and reopen with the lamp, the flush.

#include "LinkRig.h"
#include "peers/PeerTransport.h"
#include "platform/InProcessSerial.h"
#include "support/StderrCapture.h"

#include <gtest/gtest.h>

namespace {

struct PortRig : LinkRig {
    InProcessTransport com1{QStringLiteral("com1")};
    InProcessTransport com3{QStringLiteral("com3")};
    PortRig()
    {
        pointCom(1, com1.device());
        pointCom(3, com3.device());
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
    rig.link->flush_port();
    EXPECT_EQ(rig.serial.PortOpen(), c.leftOpen);
    EXPECT_EQ(rig.f.link.Receive_Count, 0);
    EXPECT_FALSE(rig.f.link.Reply_OK);
    EXPECT_FALSE(rig.f.link.Sync_Byte1_Found);
    EXPECT_TRUE(rig.f.link.Sync_Byte2_Found); // not the flush's
    EXPECT_TRUE(rig.f.link.Reply_Failed);
}

INSTANTIATE_TEST_SUITE_P(Port, FlushOnClosedPort,
                         testing::Values(FlushCase{"9600", "9600", true}, FlushCase{"115200", "115200", false},
                                         FlushCase{"9600", "", false}));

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

} // namespace

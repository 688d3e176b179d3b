// The link inside the real window: its controls as created, and the close request closing the
// ISP port.

#include "window/MainWindow.h"
#include "link/Link.h"
#include "peers/PeerTransport.h"
#include "platform/InProcessSerial.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

TEST(WindowLink, ControlsStartAsTheWindowIsDesigned)
{
    // Settings are cleared first so the window starts from its designed state rather than from
    // values an earlier test saved.
    testenv::clearSettings();
    MainWindow w;
    Form &f = w.form();
    // ASSERT rather than EXPECT, because the item checks below rely on the list holding exactly 16
    // port names.
    ASSERT_EQ(f.c.combCommPort->count(), 16);
    EXPECT_EQ(f.c.combCommPort->itemText(0), "COM1");
    EXPECT_EQ(f.c.combCommPort->itemText(15), "COM16");
    EXPECT_EQ(f.c.imgOpen_sys->parentWidget(), f.c.Frame3);
    EXPECT_FALSE(w.link().portLampShowsOpen());
    // Each pair is a timer and the interval it is created with, and every one of them must also
    // start disabled.
    const std::pair<WindowTimer *, int> timers[] = {{f.c.Timer1, 1000}, {f.c.Timer2, 500}, {f.c.Timer6, 200},
                                                    {f.c.Timer7, 200},  {f.c.Timer8, 200}, {f.c.Timer10, 1000}};
    for (auto [timer, interval] : timers) {
        EXPECT_FALSE(timer->Enabled());
        EXPECT_EQ(timer->Interval(), interval);
    }
    EXPECT_TRUE(f.c.che_disable_Debug_SFR_232->isChecked());
    EXPECT_FALSE(f.link.Receive_Enabled);
}

TEST(WindowLink, CloseRequestClosesTheIspPort)
{
    testenv::clearSettings();
    InProcessTransport chip(QStringLiteral("window-chip"));
    // Maps the port name COM2 to the in-process chip's device, so opening COM2 reaches that
    // transport instead of a serial port.
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM2"), chip.device());
    MainWindow w;
    // Index 1 is COM2, given the COM1-first order checked in the test above.
    w.form().c.combCommPort->setCurrentIndex(1);
    w.link().reopen_ISP_port();
    ASSERT_TRUE(chip.wire().toolOpen());
    w.close(); // the first request stays (the unload follows on a timer) but closes the port
    EXPECT_FALSE(chip.wire().toolOpen());
    EXPECT_FALSE(w.link().portLampShowsOpen());
}

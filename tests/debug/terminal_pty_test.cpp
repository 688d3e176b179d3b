// The terminal through the real serial backend (QSerialPort) on a pseudo-terminal: a hex send
// byte for byte, its echo shown as hex, a monitor frame in a list, and a hang-up during a
// periodic send.

#include "window/MainWindow.h"
#include "debug/Debug.h"
#include "peers/PeerFrames.h"
#include "peers/PeerTransport.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/TextBox.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using testenv::waitUntil;

TEST(TerminalPty, SendsShowsTheEchoFillsAListAndSurvivesAHangUp)
{
    testenv::clearSettings();
    PtyTransport pty;
    ASSERT_TRUE(pty.isValid());
    // Maps COM4 in the stored settings to the pseudo-terminal's device, so opening that port in
    // the window goes through the real serial backend to the pty.
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                               QStringLiteral("COM4"), pty.device());
    QByteArray got;
    // Echoes each chunk the pty receives back to the window: the bytes reach the receive display,
    // and `got` keeps them so the send can be checked byte for byte.
    QObject::connect(&pty, &PeerTransport::received, [&](const QByteArray &b) {
        got += b;
        pty.send(b); // an echo
    });
    // Every message box is counted and answered OK so none waits for a click; the hang-up must
    // raise exactly one.
    int messages = 0;
    Dialogs::setMessageHandler([&](const Dialogs::MessageCall &) {
        ++messages;
        return int(Dialogs::vbOK);
    });
    {
        MainWindow w;
        Controls &c = w.form().c;
        c.com_Debug_COM->setCurrentIndex(3);
        c.comOpenCOM[0]->click();
        ASSERT_TRUE(w.debug().terminalHoldsPort());

        // Five hex groups must arrive as exactly five bytes, in the order typed.
        w.debug().send_terminal_data(QStringLiteral("12 34 AB CD FF"), true);
        ASSERT_TRUE(waitUntil([&] { return got.size() >= 5; }, 3000));
        EXPECT_EQ(got, QByteArray::fromHex("1234abcdff"));
        // The echo is shown as upper-case two-digit hex pairs, each followed by a space.
        EXPECT_TRUE(waitUntil([&] { return c.texReceive->Text() == QStringLiteral("12 34 AB CD FF "); }, 3000))
            << c.texReceive->Text().toStdString();

        // A RAM frame: 12 header bytes, then 256 data bytes of 42H, so the last RAM row, F8H,
        // shows eight of them.
        QByteArray ram(12, '\0');
        ram += QByteArray(256, '\x42');
        pty.send(PeerFrames::monitorFrame(1, ram));
        EXPECT_TRUE(waitUntil([&] { return c.lst_debug2->item(31)->text() == QStringLiteral("F8H  42 42 42 42 42 42 42 42"); }, 3000));

        // A periodic send every 10 ms is running when the line hangs up.
        c.texSendCycle->setText(QStringLiteral("10"));
        c.comAutoSend->click();
        testenv::pump(100);
        // After the hang-up the terminal must let go of the port, show one message, and stop the
        // periodic-send timer.
        pty.hangUp();
        EXPECT_TRUE(waitUntil([&] { return !w.debug().terminalHoldsPort(); }, 3000));
        testenv::pump(100);
        EXPECT_EQ(messages, 1);
        EXPECT_FALSE(c.TimerDebugAutoSend->Enabled());
    }
    // Reset only after the window's scope has closed, so any message the window raises while it is
    // destroyed is still counted.
    Dialogs::resetHandlers();
}

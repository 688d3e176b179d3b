#pragma once
// The link with the controls it works on, a serial control and COM numbers pointed at test
// peers: the smallest window the link needs.

#include "form/Form.h"
#include "link/Link.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <memory>

struct LinkRig {
    QWidget window;
    Form f;
    SerialControl serial;
    std::unique_ptr<Link> link;

    LinkRig()
    {
        testenv::clearSettings();
        Controls &c = f.c;
        c.Frame3 = new QGroupBox(&window);
        c.fraDebug = new QGroupBox(&window);
        c.combCommPort = new QComboBox(c.Frame3);
        for (int i = 1; i <= 16; ++i)
            c.combCommPort->addItem(QStringLiteral("COM%1").arg(i));
        c.cobBaudMax = new QComboBox(c.Frame3);
        c.cobBaudMax->addItems({"115200", "57600", "9600"});
        c.imgOpen_sys = new QLabel(c.Frame3);
        c.imgNotOpen_sys = new QLabel(c.Frame3);
        c.Timer1 = new WindowTimer(1000, &window);
        c.Timer2 = new WindowTimer(500, &window);
        c.Timer6 = new WindowTimer(200, &window);
        c.Timer7 = new WindowTimer(200, &window);
        c.Timer8 = new WindowTimer(200, &window);
        c.Timer10 = new WindowTimer(1000, &window);
        c.TimerDebug = new WindowTimer(1000, &window);
        c.TimerDebugDisplay = new WindowTimer(35, &window);
        c.che_disable_Debug_SFR_232 = new QCheckBox(c.fraDebug);
        c.che_disable_Debug_SFR_232->setChecked(true);
        f.MSComm1 = &serial;
        link = std::make_unique<Link>(f);
    }

    // COM n names `device` in the settings section of our own.
    static void pointCom(int n, const QString &device)
    {
        SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                                   QStringLiteral("COM%1").arg(n), device);
    }

    // Chooses COM n in the port list.
    void chooseCom(int n) { f.c.combCommPort->setCurrentIndex(n - 1); }

    // The tool side of an exchange: clears the flags the way every command sender does and
    // opens the ISP port on COM n at the given settings text.
    bool openAt(int n, const QString &baud)
    {
        chooseCom(n);
        link->setMSCommSettings(baud);
        f.link.Receive_Enabled = vb::True;
        return link->open_ISP_port() == 0;
    }

    // Milliseconds `step` takes.
    template <typename F>
    static qint64 timed(F &&step)
    {
        QElapsedTimer t;
        t.start();
        step();
        return t.elapsed();
    }
};

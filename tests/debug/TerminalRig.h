#pragma once
// The real window with the terminal's port (COM3) on an in-process wire to a monitor target,
// the ISP port (COM2) on a second wire, and every message box answered and recorded.

#include "window/MainWindow.h"
#include "debug/Debug.h"
#include "link/Link.h"
#include "peers/PeerFrames.h"
#include "peers/PeerTransport.h"
#include "peers/ScriptedPeer.h"
#include "platform/Dialogs.h"
#include "platform/InProcessSerial.h"
#include "platform/SerialControl.h"
#include "platform/SettingsStore.h"
#include "platform/WindowTimer.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

// A target running the debug monitor: T gets a dump (type 0), P the next type up to 3, R the
// last frame again; each frame is built from its memories.
struct MonitorTarget {
    int lastType = -1;
    bool answerR = true;

    static QByteArray payload(int type)
    {
        QByteArray header(12, '\0');
        switch (type) {
        case 0:
            header[2] = char(0x80); // the block starts at SFR 80H
            header[3] = char(0x3F); // saved PSW
            header[4] = char(0x11); // saved ACC
            return header + QByteArray(0x20, '\x5A');
        case 1:
            return header + QByteArray(256, '\x01');
        case 2:
            return header + QByteArray(64, '\x02');
        default:
            header[1] = char(0x05); // code page 0400
            return header + QByteArray(512, '\x03');
        }
    }
    std::optional<QByteArray> operator()(const QByteArray &command)
    {
        switch (static_cast<quint8>(command[2])) {
        case 0x54:
            lastType = 0;
            break;
        case 0x50:
            if (lastType < 0 || lastType >= 3)
                return std::nullopt;
            ++lastType;
            break;
        case 0x52:
            if (!answerR || lastType < 0)
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
        return PeerFrames::monitorFrame(static_cast<quint8>(lastType), payload(lastType));
    }
};

struct TerminalRig {
    InProcessTransport term{QStringLiteral("debug-term")};
    InProcessTransport chip{QStringLiteral("debug-chip")};
    ScriptedPeer target{term, ScriptedPeer::Protocol::Monitor};
    std::vector<Dialogs::MessageCall> messages;
    std::unique_ptr<MainWindow> w;

    explicit TerminalRig(bool clear = true)
    {
        if (clear)
            testenv::clearSettings();
        pointCom(3, term.device());
        pointCom(2, chip.device());
        Dialogs::setMessageHandler([this](const Dialogs::MessageCall &m) {
            messages.push_back(m);
            return int(Dialogs::vbOK);
        });
        w = std::make_unique<MainWindow>();
        if (clear)
            c().com_Debug_COM->setCurrentIndex(2);
    }
    ~TerminalRig() { Dialogs::resetHandlers(); }

    static void pointCom(int n, const QString &device)
    {
        SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("SerialDevices"),
                                   QStringLiteral("COM%1").arg(n), device);
    }
    Form &f() { return w->form(); }
    Controls &c() { return w->form().c; }
    Debug &debug() { return w->debug(); }
    bool holds() { return debug().terminalHoldsPort(); }
    // Whether the terminal's lamp `i` shows the port open: of two siblings the later is in front.
    bool lampShowsOpen(int i)
    {
        const QObjectList &order = c().imgOpen[i]->parentWidget()->children();
        return order.indexOf(c().imgOpen[i]) > order.indexOf(c().imgNotOpen[i]);
    }
    // The monitor commands the target received, as their command letters.
    QByteArray commandLetters() const
    {
        QByteArray s;
        for (const QByteArray &cmd : target.commands())
            s.append(cmd[2]);
        return s;
    }
};

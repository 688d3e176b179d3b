// The terminal's port: open, close, the open/close button and lamps, the baud change, a lost port.

#include "debug/Debug.h"

#include "debug/TerminalRules.h"
#include "link/Link.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcDebug, "qmk.debug")

namespace {

QString openErrorText(SerialControl &port, SerialControl::OpenError e, int number)
{
    switch (e) {
    case SerialControl::OpenError::None:
        return QString();
    case SerialControl::OpenError::InvalidPortNumber:
        return QStringLiteral("COM%1: invalid port number").arg(number);
    case SerialControl::OpenError::AlreadyOpen:
        return QStringLiteral("COM%1: the port is already open").arg(number);
    case SerialControl::OpenError::NoSuchDevice:
    case SerialControl::OpenError::OpenFailed:
    case SerialControl::OpenError::BadSettings:
        break;
    }
    const QString reason = port.lastErrorText();
    return reason.isEmpty() ? QStringLiteral("COM%1: the port cannot be opened").arg(number) : reason;
}

} // namespace

Debug::Debug(Form &form, QObject *parent) : QObject(parent), f(form) {}

void Debug::connectLink(Link &link)
{
    // The monitor frames the link's receive route finds come here.
    link.seams().refreshMonitorList = [this](int type, const QByteArray &frame) { refreshMonitorList(type, frame); };
    link.seams().send_monitor_command = [this](int command) { send_monitor_command(static_cast<vb::Integer>(command)); };
    connect(f.MSComm1, &SerialControl::portLost, this, &Debug::portLost);
}

bool Debug::jobHoldsPort() const
{
    return f.app.Job_Running != vb::False;
}

bool Debug::terminalHoldsPort() const
{
    return f.c.comOpenCOM[0]->text() != f.app.Caption_Open_COM;
}

void Debug::showMessage(const QString &text, const QString &title)
{
    Dialogs::MsgBox(text, Dialogs::vbOKOnly, title);
}

void Debug::stopAutomaticSends()
{
    Controls &c = f.c;
    c.comAutoSend->setText(f.app.Caption_Repeet_Send);
    c.TimerDebugAutoSend->setEnabled(false);
    c.comSpreadAutoSend->setText(f.app.Caption_Round_Send);
    c.TimerSpreadAutoSend->setEnabled(false);
}

void Debug::imgNotOpen_Click(vb::Integer Index)
{
    Controls &c = f.c;
    SerialControl &port = *f.MSComm1;
    if (Index < 0 || Index > 2 || c.comOpenCOM[Index]->text() != f.app.Caption_Open_COM)
        return; // the terminal holds the port already

    const int before = port.CommPort();
    const int number = c.com_Debug_COM->currentIndex() + 1;
    if (number != before) {
        if (port.PortOpen())
            port.setPortOpen(false);
        if (auto e = port.setCommPort(number); e != SerialControl::OpenError::None) {
            showMessage(openErrorText(port, e, number),
                        f.app.English_Mode == 0 ? QStringLiteral("  串口调试助手     ") : QString());
            stopAutomaticSends();
            port.setCommPort(before);
            return;
        }
    }

    // A format the port refuses leaves it closed: it never opens at the settings it had before.
    SerialControl::OpenError failed = SerialControl::OpenError::None;
    const QString settings = TerminalRules::settingsString(c.com_Debug_Baud->currentText(), c.com_Debug_ParityCheck->currentText(),
                                                           c.com_Debug_DataBits->currentText(), c.com_Debug_StopBits->currentText());
    if (port.Settings().compare(settings, Qt::CaseInsensitive) != 0) {
        if (port.PortOpen())
            port.setPortOpen(false);
        failed = port.setSettings(settings);
    }
    if (failed == SerialControl::OpenError::None && !port.PortOpen())
        failed = port.setPortOpen(true);
    if (failed != SerialControl::OpenError::None) {
        const QString reason = openErrorText(port, failed, number);
        // A failed open has printed its own line; a refused line format has not.
        if (failed == SerialControl::OpenError::BadSettings)
            qCWarning(lcDebug).noquote() << "terminal port not opened:" << reason;
        showMessage(reason, QString());
        stopAutomaticSends();
        return;
    }

    for (int i = 0; i < 3; ++i) {
        c.imgOpen[i]->raise();
        c.comOpenCOM[i]->setText(f.app.Caption_Close_COM);
    }
    if (c.com_Debug_COM->currentText() == c.combCommPort->currentText())
        c.imgOpen_sys->raise();
    f.sub.link->route_receive_to_terminal();
}

void Debug::imgOpen_Click(vb::Integer /*Index*/)
{
    // A job takes the port: the automatic sends end with the terminal.
    stopAutomaticSends();
    releasePort();
}

void Debug::releasePort()
{
    Controls &c = f.c;
    SerialControl &port = *f.MSComm1;
    // What the terminal still has on its way out is dropped: the close goes at once. Bytes of a
    // job that opened the port itself are its own and leave the line first.
    if (terminalHoldsPort())
        port.cutLine();
    port.setPortOpen(false);
    for (int i = 0; i < 3; ++i) {
        c.imgNotOpen[i]->raise();
        c.comOpenCOM[i]->setText(f.app.Caption_Open_COM);
    }
    if (c.com_Debug_COM->currentText() == c.combCommPort->currentText())
        c.imgNotOpen_sys->raise();
    f.sub.link->clear_receive_routing();
    // The monitor's retries end with the terminal: a later tick would write the next job's
    // receive state and send on its link.
    c.TimerDebug->setEnabled(false);
    f.link.Sync_Byte1_Found = vb::False;
    f.link.Sync_Byte2_Found = vb::False;
    f.link.Receive_Count = 0;
}

void Debug::imgNotOpenLamp_Click(vb::Integer Index)
{
    if (jobHoldsPort())
        return;
    imgNotOpen_Click(Index);
}

void Debug::imgOpenLamp_Click(vb::Integer /*Index*/)
{
    if (jobHoldsPort())
        return;
    releasePort();
}

void Debug::comOpenCOM_Click(vb::Integer Index)
{
    if (Index < 0 || Index > 2 || jobHoldsPort())
        return;
    if (f.c.comOpenCOM[Index]->text() == f.app.Caption_Open_COM) {
        imgNotOpen_Click(0);
        return;
    }
    stopAutomaticSends();
    releasePort();
}

void Debug::com_Debug_Baud_Click()
{
    f.c.Timer3->setEnabled(true);
    com_Debug_Baud_Change();
}

void Debug::com_Debug_Baud_Change()
{
    // A job's port is not re-set under it; the new baud takes effect at the terminal's next open.
    if (!terminalHoldsPort() || jobHoldsPort())
        return;
    stopAutomaticSends();
    releasePort();
    imgNotOpen_Click(0);
}

void Debug::portLost(const QString &reason)
{
    if (!terminalHoldsPort())
        return; // the link reports the loss of its own port
    releasePort();
    stopAutomaticSends();
    showMessage(reason.isEmpty() ? QStringLiteral("The serial port was lost.") : reason, QString());
}

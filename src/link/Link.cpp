#include "link/Link.h"

#include "link/LinkTiming.h"
#include "platform/WindowTimer.h"

#include <QComboBox>
#include <QLabel>

Q_LOGGING_CATEGORY(lcLink, "qmk.link")

namespace {
// The longest a flush lets already written bytes go out before it discards what is left: a
// block frame at the lowest baud.
constexpr int kFlushDrainMs = 2000;
} // namespace

Link::Link(Form &form, QObject *parent) : QObject(parent), f(form), port(*form.MSComm1)
{
    connect(&port, &SerialControl::OnComm, this, &Link::MSComm1_OnComm);
    connect(&port, &SerialControl::portLost, this,
            [](const QString &reason) { qCWarning(lcLink).noquote() << "serial port lost:" << reason; });
    const std::pair<WindowTimer *, void (Link::*)()> ticks[] = {
        {f.c.Timer1, &Link::Timer1_Timer}, {f.c.Timer2, &Link::Timer2_Timer}, {f.c.Timer6, &Link::Timer6_Timer},
        {f.c.Timer7, &Link::Timer7_Timer}, {f.c.Timer8, &Link::Timer8_Timer}, {f.c.Timer10, &Link::Timer10_Timer},
    };
    for (auto [timer, tick] : ticks)
        if (timer)
            connect(timer, &WindowTimer::Timer, this, tick);
}

vb::Integer Link::errorNumber(SerialControl::OpenError e)
{
    switch (e) {
    case SerialControl::OpenError::None:
        return 0;
    case SerialControl::OpenError::InvalidPortNumber:
    case SerialControl::OpenError::NoSuchDevice:
        return 8002; // invalid port number
    case SerialControl::OpenError::AlreadyOpen:
    case SerialControl::OpenError::OpenFailed:
        return 8005; // port already open (here or by another program) or not accessible
    case SerialControl::OpenError::BadSettings:
        return 8015; // the line format could not be set
    }
    return 0;
}

SerialControl::OpenError Link::setMSCommSettings(const QString &BAUD)
{
    return port.setSettings(LinkTiming::settingsText(BAUD, f.link.Port_Parity_On, f.link.Port_Parity_Even));
}

void Link::init_MSComm()
{
    // Input length 0 (all), zero bytes kept, one receive event per arrival, no send event,
    // binary input: the serial control always works that way.
    port.clearInBuffer();
    port.clearOutBuffer();
}

vb::Integer Link::open_ISP_port()
{
    vb::Integer last = 0;
    if (port.PortOpen())
        last = errorNumber(port.setPortOpen(false));
    const int index = f.c.combCommPort ? f.c.combCommPort->currentIndex() : -1;
    if (auto e = port.setCommPort(index + 1); e != SerialControl::OpenError::None)
        last = errorNumber(e);
    if (auto e = port.setPortOpen(true); e != SerialControl::OpenError::None)
        last = errorNumber(e);
    if (last != 0)
        return last;
    return port.PortOpen() ? 0 : -1;
}

void Link::close_ISP_port()
{
    for (int i = 0; i < 3; ++i)
        if (port.PortOpen())
            port.setPortOpen(false);
    showPortLamp(port.PortOpen());
}

SerialControl::OpenError Link::reopen_ISP_port()
{
    close_ISP_port();
    if (port.PortOpen())
        port.setPortOpen(false);
    const int index = f.c.combCommPort ? f.c.combCommPort->currentIndex() : -1;
    SerialControl::OpenError result = port.setCommPort(index + 1);
    if (result != SerialControl::OpenError::None) {
        // No list entry, or the port would not close: opening now would open the previous port
        // number. The caller learns of a failed open, and the port stays closed.
        qCWarning(lcLink).noquote() << "cannot set the port number" << index + 1;
        if (port.PortOpen())
            port.setPortOpen(false);
        showPortLamp(port.PortOpen());
        return result;
    }
    for (int attempt = 0; attempt < 3 && !port.PortOpen(); ++attempt)
        result = port.setPortOpen(true);
    // The lamp shows what the port reads after the attempts.
    showPortLamp(port.PortOpen());
    return result;
}

void Link::close_port_on_unload()
{
    if (port.PortOpen())
        port.setPortOpen(false);
    if (port.PortOpen())
        port.setPortOpen(false);
}

bool Link::flush_port()
{
    // Bytes already written go out first (bounded), then both buffers are emptied. The wait runs
    // the event loop, so a Stop or the window's close may land in it: they cut the line and close
    // the port, and the flush then leaves the port as they left it.
    const bool cut = SerialControl::lineGone(port.drainOutput(kFlushDrainMs));
    port.clearInBuffer();
    port.clearOutBuffer();
    if (port.PortOpen()) {
        port.Input();
    } else if (!cut && f.isp.Stop_Requested == vb::False) {
        // Opened only to be emptied, on whatever number the control holds (at the start of a
        // handshake, the one of the run before): a failure is a skipped step, and the open the
        // caller relies on names its own port when it fails. After a stop request a closed port
        // stays closed.
        port.setPortOpen(true, SerialControl::OpenReport::Quiet);
        port.Input();
        const QString baudMax = f.c.cobBaudMax ? f.c.cobBaudMax->currentText() : QString();
        if (!LinkTiming::flushKeepsPortOpen(baudMax, f.link.Start_Baud))
            port.setPortOpen(false);
    }
    f.link.Receive_Count = 0;
    f.link.Reply_OK = vb::False;
    f.link.Sync_Byte1_Found = vb::False;
    return !cut;
}

void Link::showPortLamp(bool open)
{
    QLabel *front = open ? f.c.imgOpen_sys : f.c.imgNotOpen_sys;
    if (front)
        front->raise();
}

bool Link::portLampShowsOpen() const
{
    QLabel *on = f.c.imgOpen_sys;
    QLabel *off = f.c.imgNotOpen_sys;
    if (!on || !off || !on->parentWidget())
        return false;
    // Siblings are stacked in the order of their parent's children: the later one is in front.
    const QObjectList &order = on->parentWidget()->children();
    return order.indexOf(on) > order.indexOf(off);
}

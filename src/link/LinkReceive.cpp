// The receive event and its routes.

#include "debug/Debug.h"
#include "link/DebugRoute.h"
#include "link/DemoRoute.h"
#include "link/IspRoute.h"
#include "link/Link.h"
#include "link/LinkTiming.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>

void Link::MSComm1_OnComm()
{
    // Parity and framing errors never arrive as events here: the serial control reports
    // received bytes only.
    if (m_inReceivePause)
        return; // the event that is pausing reads these bytes when its pause ends
    if (const int pause = LinkTiming::receivePauseMs(port.Settings()); pause > 0) {
        m_inReceivePause = true;
        delay_ms(static_cast<vb::Integer>(pause));
        m_inReceivePause = false;
    }
    const QByteArray chunk = port.Input();
    if (chunk.isEmpty())
        return; // the port went away during the pause: nothing to read, nothing reported

    RxResult r;
    if (f.link.Demo_Mode) {
        r = DemoRoute::feed(f.link, chunk);
    } else if (f.link.Debug_Mode) {
        const bool replyDisabled = !f.c.che_disable_Debug_SFR_232 || f.c.che_disable_Debug_SFR_232->isChecked();
        r = DebugRoute::feed(f.link, f.debug, chunk, replyDisabled);
    } else {
        r = IspRoute::feed(f.link, chunk, selectedSum16());
    }
    for (const RxAction &a : r.actions)
        perform(a);
}

void Link::perform(const RxAction &a)
{
    auto setTimer = [](WindowTimer *t, bool on) {
        if (t)
            t->setEnabled(on);
    };
    switch (a.kind) {
    case RxAction::Flush:
        flush_port();
        break;
    case RxAction::TimerDebugOff:
        setTimer(f.c.TimerDebug, false);
        break;
    case RxAction::TimerDebugOn:
        setTimer(f.c.TimerDebug, true);
        break;
    case RxAction::TimerDebugDisplayOn:
        setTimer(f.c.TimerDebugDisplay, true);
        break;
    case RxAction::RefreshMonitorList:
        if (f.sub.debug)
            f.sub.debug->refreshMonitorList(a.value, a.frame);
        else if (m_seams.refreshMonitorList)
            m_seams.refreshMonitorList(a.value, a.frame);
        break;
    case RxAction::SendMonitorCommand:
        if (f.sub.debug)
            f.sub.debug->send_monitor_command(static_cast<vb::Integer>(a.value));
        else if (m_seams.send_monitor_command)
            m_seams.send_monitor_command(a.value);
        break;
    }
}

bool Link::selectedSum16() const
{
    return f.devices.Selected_MCU.Sum_16 != vb::False;
}

void Link::route_receive_to_demo()
{
    f.link.Demo_Mode = vb::True;
    f.link.Debug_Mode = vb::False;
}

void Link::route_receive_to_ISP()
{
    f.link.Demo_Mode = vb::False;
    f.link.Debug_Mode = vb::False;
}

void Link::route_receive_to_terminal()
{
    f.link.Demo_Mode = vb::False;
    f.link.Debug_Mode = vb::True;
}

void Link::clear_receive_routing()
{
    route_receive_to_ISP();
}

QByteArray Link::get_received_frame(vb::Integer &count) const
{
    count = f.link.Receive_Count;
    return QByteArray(reinterpret_cast<const char *>(f.link.Receive_Buffer.data()), kReceiveBufferSize);
}

// The receive event and its routes.

#include "link/DebugRoute.h"
#include "link/DemoRoute.h"
#include "link/IspRoute.h"
#include "link/Link.h"
#include "link/LinkTiming.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>
#include <utility>

void Link::MSComm1_OnComm()
{
    // Parity and framing errors never arrive as events here: the serial control reports
    // received bytes only. An event that finds nothing waiting (another event read it) does not
    // pause; neither does one that comes while another pauses.
    if (!m_inReceivePause && port.InBufferCount() > 0) {
        if (const int pause = LinkTiming::receivePauseMs(port.Settings()); pause > 0)
            pauseBeforeReading(pause);
    }
    routeWaitingBytes();
}

void Link::pauseBeforeReading(int ms)
{
    // The pause runs the event loop, so other handlers run inside it, and one of them may wait
    // for a reply that only a receive event can route. So while this event pauses, an event
    // that comes reads and routes at once, and so does every wait that begins (for bytes that
    // came before it): no byte waits for this event while a wait runs. This event has read
    // nothing yet, so the bytes still reach the routes in the order they arrived.
    m_inReceivePause = true;
    const int pauseDepth = f.app.Wait_Depth + 1; // the pause's own wait
    auto previous = std::exchange(f.app.On_Wait_Begins, [this, pauseDepth] {
        if (f.app.Wait_Depth > pauseDepth)
            routeWaitingBytes();
    });
    delay_ms(static_cast<vb::Integer>(ms));
    f.app.On_Wait_Begins = std::move(previous);
    m_inReceivePause = false;
}

void Link::routeWaitingBytes()
{
    const QByteArray chunk = port.Input();
    if (chunk.isEmpty())
        return; // read by a nested event, or the port went away: nothing to route or report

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
        if (m_seams.refreshMonitorList)
            m_seams.refreshMonitorList(a.value, a.frame);
        break;
    case RxAction::SendMonitorCommand:
        if (m_seams.send_monitor_command)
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

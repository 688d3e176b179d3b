// Command frames, reply waits, delays and the link's timers.

#include "link/CommandFrame.h"
#include "link/Commands.h"
#include "link/EventWait.h"
#include "link/Link.h"
#include "link/LinkTiming.h"
#include "platform/WindowTimer.h"

namespace {

// Disable, set the interval, enable: the countdown restarts from the new interval.
void arm(WindowTimer *t, int ms)
{
    if (!t)
        return;
    t->setEnabled(false);
    t->setInterval(ms);
    t->setEnabled(true);
}

// Command and parameter are bytes; a value outside 0..255 leaves its byte 0.
quint8 byteOf(int v)
{
    return v >= 0 && v <= 255 ? static_cast<quint8>(v) : 0;
}

} // namespace

void Link::send_command_frame(vb::Integer command, vb::Integer timeout, vb::Integer parameter, int answerData)
{
    // A Stop or the window's close during the flush: the frame stays unsent (the caller's wait
    // ends on the stop).
    const bool lineKept = flush_port();
    const int family = f.devices.Selected_MCU.Family;
    const auto check = CommandFrame::genericCheck(f.link.CRC_Frame_Mode, selectedSum16());
    const QByteArray frame = CommandFrame::buildGeneric(byteOf(command), byteOf(family), byteOf(parameter), check);
    // The time-out starts now, before the frame goes out.
    arm_command_reply(timeout, static_cast<int>(frame.size()), CommandFrame::replySize(answerData, check));
    if (lineKept)
        port.Output(frame);
}

void Link::arm_command_reply(int timeout, int frameBytes, int answerBytes)
{
    f.link.Reply_Timed_Out = vb::False;
    f.link.Reply_Failed = vb::False;
    f.link.Reply_OK = vb::False;
    if (f.c.Timer1) {
        f.c.Timer1->setInterval(reply_wait_ms(timeout, frameBytes, answerBytes));
        f.c.Timer1->setEnabled(true);
    }
    if (f.c.Timer2) {
        f.c.Timer2->setInterval(f.link.Timer2_Timeout);
        f.c.Timer2->setEnabled(false);
    }
}

void Link::waitForCommandReply()
{
    const LinkState &s = f.link;
    EventWait::until(f.app, [&] {
        // Timer1 off without a flag, or armed with no interval (it never ticks), means no
        // time-out is running: nothing could end the wait.
        return s.Reply_Timed_Out || s.Reply_Failed || s.Reply_OK || f.isp.Stop_Download
               || !(f.c.Timer1 && f.c.Timer1->Enabled() && f.c.Timer1->Interval() > 0);
    });
}

void Link::send_command_82_and_wait()
{
    if (m_seams.send_preamble_command)
        m_seams.send_preamble_command(Commands::Cmd_Close_Session);
    // Long enough for the frame to leave before the caller closes the port.
    const int frameBytes = static_cast<int>(CommandFrame::buildPrefixed(Commands::Cmd_Close_Session, selectedSum16()).size());
    arm(f.c.Timer7, reply_wait_ms(100, frameBytes, CommandFrame::replySize(0, CommandFrame::genericCheck(false, selectedSum16()))));
    // Stop does not end this wait; the answer is not examined.
    waitOnTimer(f.c.Timer7, [this] { return f.link.Reply_OK != vb::False; });
}

void Link::probe_at_115200()
{
    port.clearInBuffer();
    port.clearOutBuffer();
    port.setPortOpen(false);
    f.link.Port_Parity_On = vb::False;
    setMSCommSettings(QStringLiteral("115200"));
    port.setPortOpen(true);
    port.clearInBuffer();
    port.clearOutBuffer();
    for (int attempt = 0; attempt < 4; ++attempt) {
        flush_port();
        send_command_frame(Commands::Cmd_Probe, 1000, 0);
        waitForCommandReply();
        vb::Integer count = 0;
        f.link.Reply_Bytes = get_received_frame(count);
        if (f.link.Reply_OK && static_cast<quint8>(f.link.Reply_Bytes[3]) == Commands::Cmd_Probe)
            return;
        if (f.isp.Stop_Download)
            return;
    }
}

void Link::delay_ms(vb::Integer ms)
{
    // 0 returns at once and leaves Timer6 alone; so does a negative delay, which could never end.
    if (ms <= 0)
        return;
    arm(f.c.Timer6, ms);
    // The delay owns its deadline; Stop does not end it.
    EventWait::sleep(f.app, ms);
}

bool Link::wait_for_reply(vb::Integer timeout, int frameBytes, int answerBytes)
{
    flush_port();
    const int ms = reply_wait_ms(timeout, frameBytes, answerBytes);
    arm(f.c.Timer7, ms);
    EventWait::until(
        f.app, [this] { return f.isp.Stop_Download || f.link.Reply_OK; }, QDeadlineTimer(std::max<int>(ms, 0), Qt::PreciseTimer));
    return f.link.Reply_OK != vb::False;
}

void Link::arm_reply_timer(int frameBytes, int answerBytes)
{
    if (!f.c.Timer7)
        return;
    f.c.Timer7->setEnabled(false);
    f.c.Timer7->setInterval(
        reply_wait_ms(LinkTiming::replyTimeoutMs(f.link.MCU_Clock, LinkTiming::baudOf(port.Settings())), frameBytes, answerBytes));
    f.c.Timer7->setEnabled(true);
}

int Link::reply_wait_ms(int ms, int frameBytes, int answerBytes, const QString &sentAt) const
{
    const QString running = port.Settings();
    return LinkTiming::replyWaitMs(ms, sentAt.isEmpty() ? running : sentAt, frameBytes, running, answerBytes);
}

bool Link::waitOnTimer(WindowTimer *timer, const std::function<bool()> &endEarly)
{
    if (!timer || !timer->Enabled() || timer->Interval() <= 0)
        return endEarly();
    return EventWait::until(f.app, endEarly, QDeadlineTimer(timer->Interval(), Qt::PreciseTimer));
}

void Link::Timer1_Timer()
{
    f.c.Timer1->setEnabled(false);
    f.link.Reply_Timed_Out = vb::True;
}

void Link::Timer2_Timer()
{
    f.c.Timer2->setEnabled(false);
    f.link.Reply_Failed = vb::True;
}

void Link::Timer6_Timer()
{
    f.c.Timer6->setEnabled(false);
}

void Link::Timer7_Timer()
{
    f.c.Timer7->setEnabled(false);
}

void Link::Timer8_Timer()
{
    f.c.Timer8->setEnabled(false);
}

void Link::Timer10_Timer()
{
    f.c.Timer10->setEnabled(false);
}

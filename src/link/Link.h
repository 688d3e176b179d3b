#pragma once
// The serial link: the ISP port (open, close, reopen, flush, line format, its lamp), the receive
// event and its three routes, the command frames, and the waits and delays of every operation.
// Procedures keep the system's names; the link's state lives in Form::link.

#include "base/vb.h"
#include "form/Form.h"
#include "link/RxResult.h"
#include "platform/SerialControl.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

class WindowTimer;

// Calls into neighbouring subsystems, connected by them (the debug assistant's connectLink, the
// download engine's constructor), so a test can build the link alone. Unset ones are skipped.
struct LinkSeams {
    // The SFR view's refresh for a good monitor frame of `type` (0 SFR, 1 RAM, 2 XDATA, 3 code);
    // `frame` is all of Receive_Buffer (2101 bytes) as the list reads it (index 0 cleared).
    std::function<void(int type, const QByteArray &frame)> refreshMonitorList;
    // The debug assistant's send_monitor_command.
    std::function<void(int command)> send_monitor_command;
    // The download engine's send_preamble_command (opens the port if needed, flushes, sends).
    std::function<vb::Integer(vb::Integer command)> send_preamble_command;
};

class Link : public QObject
{
    Q_OBJECT
public:
    // Connects the serial control's receive event and the link's timers to their handlers.
    Link(Form &form, QObject *parent = nullptr);

    LinkSeams &seams() { return m_seams; }

    // ---- Port ----
    // Settings = BAUD and the line format of the parity flags; the port's refusal is returned.
    SerialControl::OpenError setMSCommSettings(const QString &BAUD);
    void init_MSComm();
    // 0 when the port reads open afterwards, -1 when it reads closed, or the number of the last
    // error a step raised (8002 no such port, 8005 the port is in use or cannot be opened).
    vb::Integer open_ISP_port();
    void close_ISP_port();
    // Returns the result of the last open attempt (an error of the port goes to the caller). A
    // port number that cannot be set (no list entry, the port would not close) is returned as
    // the failed open, before any attempt: the port is left closed and the lamp shows it closed.
    SerialControl::OpenError reopen_ISP_port();
    void close_port_on_unload();
    // Empties the port after what was written has left it. False when a cut (Stop, the window's
    // close) or the port's loss ended the wait for it: the caller sends nothing more.
    bool flush_port();
    // True while the open lamp is the one in front.
    bool portLampShowsOpen() const;

    // ---- Receive ----
    void MSComm1_OnComm();
    void route_receive_to_demo();
    void route_receive_to_ISP();
    void route_receive_to_terminal();
    void clear_receive_routing();
    // A copy of the whole Receive_Buffer; count = Receive_Count.
    QByteArray get_received_frame(vb::Integer &count) const;

    // ---- Command frames ----
    // The generic frame; its reply time-out covers the frame and an answer of `answerData` data
    // bytes on the wire (reply_wait_ms).
    void send_command_frame(vb::Integer command, vb::Integer timeout, vb::Integer parameter, int answerData = 0);
    // Clears the reply flags and arms the command reply's time-out: Timer1 at `timeout` stretched
    // by the wire time of the frame (`frameBytes`) and its answer (`answerBytes`), Timer2 set to
    // Timer2_Timeout and left off. waitForCommandReply waits on them.
    void arm_command_reply(int timeout, int frameBytes, int answerBytes);
    // The wait that follows send_command_frame: until Reply_Timed_Out, Reply_Failed, Reply_OK or
    // Stop_Download.
    void waitForCommandReply();
    void send_command_82_and_wait();
    void probe_at_115200();

    // ---- Waits, delays and timing ----
    void delay_ms(vb::Integer ms);
    // Flushes, then waits for a reply up to `timeout` stretched by the wire time of the frame just
    // sent (`frameBytes`) and its answer (`answerBytes`).
    bool wait_for_reply(vb::Integer timeout, int frameBytes = 0, int answerBytes = 0);
    // Timer7 for one programming block: the interval of the chip's clock and the baud, stretched
    // by the wire time of the block frame and its answer.
    void arm_reply_timer(int frameBytes = 0, int answerBytes = 0);
    // A reply time-out of `ms` as a procedure gives it, never shorter than the frame sent
    // (`frameBytes`) and the answer awaited (`answerBytes`, whole frames) take on the wire at the
    // port's running baud and line format. Every wait for an answer takes its time-out from here.
    // When the port has switched since the frame went out, `sentAt` names the settings it went
    // out at, and the frame is counted at those (empty: the running ones).
    int reply_wait_ms(int ms, int frameBytes, int answerBytes, const QString &sentAt = {}) const;
    // The waits on a one-shot timer the caller has just armed (Timer7, Timer8, Timer10): until
    // the timer's interval has passed since the wait began, or `endEarly` holds. Returns
    // endEarly() at the end. The wait keeps its own deadline: a nested wait that re-arms the
    // same timer does not end or stretch it.
    bool waitOnTimer(WindowTimer *timer, const std::function<bool()> &endEarly);

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer10_Timer();

private:
    static vb::Integer errorNumber(SerialControl::OpenError e);
    void showPortLamp(bool open);
    // The receive event's pause at low baud, and its read of every waiting byte into the route.
    void pauseBeforeReading(int ms);
    void routeWaitingBytes();
    void perform(const RxAction &a);
    bool selectedSum16() const;

    Form &f;
    SerialControl &port;
    LinkSeams m_seams;
    bool m_inReceivePause = false;
};

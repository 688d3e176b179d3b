#pragma once
// What one receive event yields: the frames that completed with a good check, and the steps
// the event takes beyond the receive state (a flush, the monitor's timers, the SFR view's
// refresh, a command to send), in order, for the caller to perform.

#include <QByteArray>
#include <vector>

struct RxAction {
    enum Kind {
        Flush,               // flush_port
        TimerDebugOff,       // TimerDebug disabled
        TimerDebugOn,        // TimerDebug enabled (after Off: its interval restarts)
        TimerDebugDisplayOn, // TimerDebugDisplay enabled
        RefreshMonitorList,  // a good monitor frame of type `value` for the SFR view; `frame` holds
                             // all of Receive_Buffer as the handler sees it (index 0 already cleared)
        SendMonitorCommand,  // send_monitor_command(value)
    };
    Kind kind;
    int value = 0;
    QByteArray frame;
    bool operator==(const RxAction &) const = default;
};

struct RxResult {
    std::vector<QByteArray> frames; // each good frame as it stood in Receive_Buffer
    std::vector<RxAction> actions;
};

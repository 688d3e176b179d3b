#pragma once
// Form-level fields of the application shell.

#include "base/vb.h"

#include <QString>
#include <functional>

struct AppState {
    vb::Integer English_Mode = 0; // 0: Chinese and two-language texts
    vb::Integer UI_Mode = 0;      // 0 idle, 1 busy, 2 options locked, 3 busy while locked
    vb::Integer Options_Locked = vb::False;
    vb::Integer Unload_Requested = vb::False;
    vb::Integer Debug_Panel_Width = 0; // twips
    vb::Integer Window_Shrunk = vb::False;     // the shrunk layout is in force
    vb::Integer Splitter_Dragging = vb::False; // from the press on the splitter handle to its release

    // Two-language button captions, set once at start-up.
    QString Caption_Round_Send, Caption_Stop_Round, Caption_Repeet_Send, Caption_Stop_Repeet;
    QString Caption_Open_COM, Caption_Close_COM, Caption_Shrink, Caption_Resume;

    // Nesting of local event-loop waits. The window is unloaded only at depth 0, so no handler
    // that is still inside a wait finds its window gone when it returns.
    int Wait_Depth = 0;
    bool Unload_Pending = false;
    std::function<void()> On_Waits_Done;
    // Run as each wait begins, at its depth (set by the link while a receive event pauses).
    std::function<void()> On_Wait_Begins;

    // A job (a download, a chip-lock read, an offline-board job, ...) is on the stack: set from the
    // start of its click handler until that handler returns, unwinding after Stop included.
    // While it is set every job button is disabled (and a click refused) and the file watch waits.
    vb::Integer Job_Running = vb::False;
    // Run when a job takes the guard at its click (set by the shell: the job buttons and the
    // terminal's port controls go off at once).
    std::function<void()> On_Job_Begins;
    // Run when a job's handler returns (set by the shell: they come back).
    std::function<void()> On_Job_Done;
};

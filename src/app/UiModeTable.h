#pragma once
// The controls that set_UI_mode switches, with their enabled state per mode 0..3.

#include "form/Controls.h"

#include <array>
#include <vector>

class QWidget;

namespace UiModeTable {

struct Row {
    QWidget *control;
    std::array<bool, 4> enabled; // modes 0 idle, 1 busy, 2 locked, 3 busy while locked
    // A control that starts a job or uses the terminal's port: it stays disabled while a job is
    // on the stack, also in a mode that enables it (a stopped run that is still unwinding would
    // refuse its click, and the port stays the job's until its handler has returned).
    bool offWhileJobRuns = false;
};

// The rows from txtDevice to comLoadFile (applied before the data-file controls).
std::vector<Row> leadingRows(const Controls &c);
// The remaining rows, top to bottom.
std::vector<Row> trailingRows(const Controls &c);

// The terminal's lamps, its 25 send buttons and its round-robin send: enabled in every mode.
std::vector<Row> terminalPortRows(const Controls &c);

// Whether a row's control is enabled in `mode` (0..3) while a job is or is not on the stack.
bool enabledIn(const Row &row, int mode, bool jobRunning);

} // namespace UiModeTable

#pragma once
// The one way the link waits: the window's event loop runs, blocked in the system until an
// event comes, and the end condition is tested after each one. A wait with a deadline owns it,
// so waits that nest (a receive event's pause inside a reply wait, a delay inside a delay) do
// not cut each other short or stretch each other. Every wait holds a WaitScope, so the window
// is not unloaded under a handler that is still waiting.

#include <QDeadlineTimer>
#include <functional>

struct AppState;

namespace EventWait {

// Runs events until `done` holds or the deadline passes; returns done() at the end.
bool until(AppState &app, const std::function<bool()> &done, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// Runs events for `ms` milliseconds.
void sleep(AppState &app, int ms);

} // namespace EventWait

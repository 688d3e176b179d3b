#pragma once
// A local event loop that waits: blocked in the system until an event comes, the end condition
// tested after each one, so a wait uses no CPU while nothing happens. A wait with a deadline owns
// it, so waits that nest do not cut each other short or stretch each other.

#include <QDeadlineTimer>
#include <functional>

namespace LocalWait {

// Runs events until `done` holds or the deadline passes; returns done() at the end.
bool until(const std::function<bool()> &done, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

} // namespace LocalWait

#pragma once
// Helpers every test executable shares.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
#include <fstream>
#include <functional>

namespace testenv {

// The folder the settings store writes to in this test run (a fresh temporary folder).
QString configDir();
// Removes every stored setting (a fresh machine) and drops the store's cache.
void clearSettings();

// Runs the event loop until `done` returns true or `ms` pass; returns done().
inline bool waitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs the event loop for `ms`.
inline void pump(int ms)
{
    waitUntil([] { return false; }, ms);
}

// How long, in milliseconds, the calling thread has waited for a CPU while it was ready to run
// (the system's scheduler statistics; 0 where the system keeps none). A time bound on a run that
// takes this off the run's elapsed time holds whatever else the machine is doing, and still sees
// a wait of the run's own that lasts too long or blocks the thread.
inline qint64 cpuQueueMs()
{
    std::ifstream stat("/proc/thread-self/schedstat");
    long long onCpuNs = 0, queuedNs = 0;
    if (!(stat >> onCpuNs >> queuedNs))
        return 0;
    return queuedNs / 1'000'000;
}

} // namespace testenv

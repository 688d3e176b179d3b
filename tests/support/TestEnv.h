#pragma once
// Helpers every test executable shares.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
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

} // namespace testenv

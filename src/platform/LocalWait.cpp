#include "platform/LocalWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace LocalWait {

bool until(const std::function<bool()> &done, QDeadlineTimer deadline)
{
    // Wakes the blocked loop at the deadline; re-armed if it fires a little early.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired()) {
            // A process kept from running past its deadline (a loaded machine) may find events
            // that came in time still pending, an answer among them: they are handled before
            // the wait reports its time-out.
            QCoreApplication::processEvents();
            return done();
        }
        if (!deadline.isForever() && !wake.isActive()) {
            const qint64 ns = deadline.remainingTimeNSecs();
            wake.start(static_cast<int>(std::clamp<qint64>((ns + 999999) / 1000000, 1, INT_MAX)));
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace LocalWait

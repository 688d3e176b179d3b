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
        if (deadline.hasExpired())
            return false;
        if (!deadline.isForever() && !wake.isActive()) {
            const qint64 ns = deadline.remainingTimeNSecs();
            wake.start(static_cast<int>(std::clamp<qint64>((ns + 999999) / 1000000, 1, INT_MAX)));
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace LocalWait

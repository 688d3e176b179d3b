/*
 * Each wait holds a WaitScope around LocalWait; sleep's condition never holds, so only its precise
 * deadline ends it.
 */
#include "link/EventWait.h"

#include "form/WaitScope.h"
#include "platform/LocalWait.h"

namespace EventWait {

bool until(AppState &app, const std::function<bool()> &done, QDeadlineTimer deadline)
{
    WaitScope scope(app);
    return LocalWait::until(done, deadline);
}

void sleep(AppState &app, int ms)
{
    until(app, [] { return false; }, QDeadlineTimer(ms, Qt::PreciseTimer));
}

} // namespace EventWait

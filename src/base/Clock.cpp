/*
 * Returns the injected clock's time when one is set, else the system's.
 */
#include "base/Clock.h"

namespace Clock {
namespace {
std::function<QTime()> g_now;
}

QTime now()
{
    return g_now ? g_now() : QTime::currentTime();
}

void setNowForTests(std::function<QTime()> f)
{
    g_now = std::move(f);
}
} // namespace Clock

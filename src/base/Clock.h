#pragma once
// The time of day for the status log's stamps; tests inject their own clock.

#include <QTime>
#include <functional>

namespace Clock {
QTime now();
void setNowForTests(std::function<QTime()> f); // nullptr restores the system clock
} // namespace Clock

#include "platform/WindowTimer.h"

WindowTimer::WindowTimer(int intervalMs, QObject *parent) : QObject(parent), m_interval(intervalMs)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_enabled)
            emit Timer();
    });
}

void WindowTimer::restart()
{
    // An interval of 0 keeps the timer from ticking.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

void WindowTimer::setInterval(int ms)
{
    m_interval = ms < 0 ? 0 : ms;
    restart();
}

void WindowTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return; // enabled again while running: the count goes on
    m_enabled = on;
    restart();
}

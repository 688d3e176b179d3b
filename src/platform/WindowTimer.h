#pragma once
// A window timer: an interval in milliseconds and an enabled state; it ticks through the event
// loop only while enabled. Setting the interval of an enabled timer restarts its count. Enabling
// a timer that is already enabled keeps its count: a timer switched on at every event still
// ticks at its first deadline. To restart the count, switch the timer off, then on.

#include <QObject>
#include <QTimer>

class WindowTimer : public QObject
{
    Q_OBJECT
public:
    explicit WindowTimer(int intervalMs = 0, QObject *parent = nullptr);

    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

signals:
    void Timer();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

#pragma once
// A window timer: an interval in milliseconds and an enabled state; it ticks through the event
// loop only while enabled. Setting the interval of an enabled timer restarts its count.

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

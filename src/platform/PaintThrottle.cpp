#include "platform/PaintThrottle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

// The release clock every held widget shares; it lives as long as the application.
class ReleaseClock : public QObject
{
public:
    explicit ReleaseClock(QObject *parent) : QObject(parent)
    {
        m_settled.setSingleShot(true);
        connect(&m_settled, &QTimer::timeout, this, [this] { release(); });
    }

    void hold(QWidget *widget)
    {
        if (widget->updatesEnabled()) {
            // Updates off: neither update() nor repaint() paints until the release.
            widget->setUpdatesEnabled(false);
            widget->installEventFilter(this);
            m_held.emplace_back(widget);
        }
        if (m_releasePosted)
            return; // this change paints with the release on its way
        if (!m_sinceRelease.isValid() || m_sinceRelease.hasExpired(PaintThrottle::kIntervalMs - 1)) {
            // Released from the event loop, after the caller's other changes of this moment, in
            // the pass that runs anyway for whatever brought the change.
            m_releasePosted = true;
            QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
        } else {
            // Changes that stop before the interval is over are painted once they have settled:
            // kSettleMs after the last of them.
            m_settled.start(PaintThrottle::kSettleMs);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget hidden while its updates are off leaves its last picture on the window: Qt
        // repaints the area a hidden widget leaves only when the widget's own updates are on.
        // Its parent repaints that area instead.
        if (event->type() == QEvent::Hide) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isWindow() && w->parentWidget())
                w->parentWidget()->update(w->geometry());
        }
        return false;
    }

private:
    void release()
    {
        m_releasePosted = false;
        m_settled.stop();
        // Updates on schedules a paint of the whole widget; the window paints them together.
        for (const QPointer<QWidget> &w : m_held)
            if (w) {
                w->removeEventFilter(this);
                w->setUpdatesEnabled(true);
            }
        m_held.clear();
        m_sinceRelease.start();
    }

    QTimer m_settled;
    QElapsedTimer m_sinceRelease;
    std::vector<QPointer<QWidget>> m_held;
    bool m_releasePosted = false;
};

ReleaseClock &releaseClock()
{
    static QPointer<ReleaseClock> clock;
    if (!clock)
        clock = new ReleaseClock(QCoreApplication::instance());
    return *clock;
}

} // namespace

void PaintThrottle::hold(QWidget *widget)
{
    releaseClock().hold(widget);
}

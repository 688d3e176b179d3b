#pragma once
// Hands a control's events to a function, for the events Qt has no signal for (a click into a
// text box, a key-down, focus loss). Never consumes the event.

#include "app/vb.h"

#include <QKeyEvent>
#include <QObject>
#include <functional>

class EventHook : public QObject
{
public:
    EventHook(QObject *watched, std::function<void(QEvent *)> fn) : QObject(watched), m_fn(std::move(fn))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        m_fn(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_fn;
};

// The original's key code of a key event (the letters, digits and Esc share Qt's codes).
inline vb::Integer keyCodeOf(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        return 27;
    return e->key() < 0x80 ? static_cast<vb::Integer>(e->key()) : 0;
}

// The original's shift state: 1 Shift, 2 Ctrl, 4 Alt.
inline vb::Integer shiftOf(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    return static_cast<vb::Integer>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                                    | (m & Qt::AltModifier ? 4 : 0));
}

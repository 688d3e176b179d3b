#pragma once
// Hands a control's events to a function, for the events Qt has no signal for (a click into a
// text box, a key-down, focus loss). Never consumes the event.

#include "base/vb.h"
#include "platform/KeyCodes.h"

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

// The key code and shift state of a key event, as the key handlers take them.
inline vb::Integer keyCodeOf(const QKeyEvent *e)
{
    return static_cast<vb::Integer>(KeyCodes::vbKeyCode(e->key()));
}

inline vb::Integer shiftOf(const QKeyEvent *e)
{
    return static_cast<vb::Integer>(KeyCodes::vbShift(e->modifiers()));
}

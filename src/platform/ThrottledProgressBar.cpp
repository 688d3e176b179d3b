#include "platform/ThrottledProgressBar.h"

#include "platform/PaintThrottle.h"

ThrottledProgressBar::ThrottledProgressBar(QWidget *parent) : QProgressBar(parent)
{
    // setValue() emits valueChanged before it repaints, so the hold comes first. This is the
    // first connection: it runs before any other receiver.
    connect(this, &QProgressBar::valueChanged, this, [this] { PaintThrottle::hold(this); });
}

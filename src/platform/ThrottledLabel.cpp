/*
 * setText holds repaints through PaintThrottle only when the new text differs from the current
 * one.
 */
#include "platform/ThrottledLabel.h"

#include "platform/PaintThrottle.h"

ThrottledLabel::ThrottledLabel(QWidget *parent) : QLabel(parent) {}

void ThrottledLabel::setText(const QString &text)
{
    if (text != QLabel::text())
        PaintThrottle::hold(this);
    QLabel::setText(text);
}

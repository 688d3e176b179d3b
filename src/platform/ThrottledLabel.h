#pragma once
// A label whose repaints the PaintThrottle holds while setText() changes its text; text() is
// always the text last set. QLabel::setText() is not virtual: a call through a QLabel pointer
// sets the text and paints it unthrottled.

#include <QLabel>

class ThrottledLabel : public QLabel
{
public:
    explicit ThrottledLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
};

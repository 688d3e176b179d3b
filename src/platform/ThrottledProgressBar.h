#pragma once
// A progress bar whose repaints the PaintThrottle holds while its value changes; value() is
// always the value last set. Every setValue() is held, whichever pointer type it is called
// through.

#include <QProgressBar>

class ThrottledProgressBar : public QProgressBar
{
public:
    explicit ThrottledProgressBar(QWidget *parent = nullptr);
};

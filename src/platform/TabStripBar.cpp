/*
 * Caps each tab's height at one text line, twice the style's vertical tab shift and two pixels;
 * width stays the style's.
 */
#include "platform/TabStripBar.h"

#include <QStyle>

#include <algorithm>

TabStripBar::TabStripBar(QWidget *parent) : QTabBar(parent) {}

QSize TabStripBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    const int shift = style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    size.setHeight(std::min(size.height(), fontMetrics().height() + 2 * shift + 2));
    return size;
}

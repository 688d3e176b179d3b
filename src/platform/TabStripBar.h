#pragma once
// A tab strip whose tab row is as high as its captions need: one line of text, the shift by
// which the style lowers the tabs not selected, and a pixel above and below. The style's own
// row is six pixels higher, more than the window leaves above the pages, which then cover the
// bottom of the captions (an underscore, a descender).

#include <QTabBar>

class TabStripBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TabStripBar(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
};

/*
 * Handles both tab strips. Each tab carries a key in its data, so captions can change with the
 * language while look-ups by key still work. A click shows the page at the selected index and
 * records that index in m_shown1 or m_shown2. That record is what a "_no_" tab reverts to. Signal
 * blockers keep adding tabs and reverting a selection from firing the click handlers again.
 */
#include "app/TabStrips.h"

#include "app/FormLayout.h"
#include "base/LayoutGeometry.h"
#include "debug/Debug.h"
#include "form/WidgetTwips.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QTabBar>

TabStrips::TabStrips(Form &form, FormLayout &layout, QObject *parent) : QObject(parent), f(form), m_layout(layout) {}

int TabStrips::tab_index(const QTabBar *strip, const QString &key)
{
    // Linear search; the first tab with a matching key wins.
    for (int i = 0; i < strip->count(); ++i)
        if (strip->tabData(i).toString() == key)
            return i;
    return -1;
}

void TabStrips::set_tab_caption(QTabBar *strip, const QString &key, const QString &caption)
{
    int i = tab_index(strip, key);
    if (i >= 0)
        strip->setTabText(i, caption);
}

void TabStrips::add_tabs(QTabBar *strip, std::span<const CaptionTables::TabRow> rows)
{
    QSignalBlocker block(strip);
    for (const auto &r : rows) {
        int i = strip->addTab(QString::fromUtf8(r.design));
        strip->setTabData(i, QString::fromLatin1(r.key));
    }
}

void TabStrips::set_captions(QTabBar *strip, std::span<const CaptionTables::TabRow> rows, int englishMode)
{
    // A row whose key is not in the strip is skipped.
    for (const auto &r : rows)
        set_tab_caption(strip, QString::fromLatin1(r.key), QString::fromUtf8(englishMode != 0 ? r.english : r.design));
}

bool TabStrips::refuse_unavailable(QTabBar *strip, int shown)
{
    // The test is on the current tab's caption, not its key.
    if (strip->tabText(strip->currentIndex()) != QLatin1String(CaptionTables::kNoTab))
        return false;
    QSignalBlocker block(strip);
    // The revert is made under the blocker, so it does not run the click handler again.
    strip->setCurrentIndex(shown);
    return true;
}

void TabStrips::TabStrip1_Click()
{
    Controls &c = f.c;
    if (refuse_unavailable(c.TabStrip1, m_shown1))
        return;
    const int position = c.TabStrip1->currentIndex();
    for (QWidget *page : {c.fraAuto_Increase, c.Frame9, c.Frame12, c.Frame10, c.Frame8, c.fraAboutHardWare, c.Frame4,
                          c.Frame11, c.Frame18})
        page->hide();
    // Frame16 is placed again from Frame12's width on every click.
    WidgetTwips::place(c.Frame16, Layout::frame16_rect(WidgetTwips::rectOf(c.Frame12).Width));
    // Tab position i shows pages[i]; this order is not the order of the hide list above.
    const std::array<QGroupBox *, 9> pages{c.Frame12, c.Frame8,  c.Frame18,         c.Frame4, c.fraAuto_Increase,
                                           c.Frame11, c.Frame9, c.fraAboutHardWare, c.Frame10};
    // An index outside 0 to 8, such as -1 on an empty strip, leaves every page hidden and m_shown1
    // unchanged.
    if (position >= 0 && position < static_cast<int>(pages.size())) {
        pages[position]->show();
        m_shown1 = position;
    }
}

void TabStrips::TabStrip2_Click()
{
    Controls &c = f.c;
    if (refuse_unavailable(c.TabStrip2, m_shown2))
        return;
    const int position = c.TabStrip2->currentIndex();
    // The data page is hidden with the others, so that exactly one page stays visible.
    for (QWidget *page : {static_cast<QWidget *>(c.Frame7), static_cast<QWidget *>(c.frmDataFlash),
                          static_cast<QWidget *>(c.Frame21), static_cast<QWidget *>(c.Frame22),
                          static_cast<QWidget *>(c.fraDebug)})
        page->hide();
    // The tab area is laid out before a page is shown.
    m_layout.lay_out_tab_area();
    c.fra_Batch_quantity->hide();

    QWidget *shown = nullptr;
    switch (position) {
    case 0:
        shown = c.Frame7;
        break;
    case 1:
        shown = c.frmDataFlash;
        break;
    case 2:
        shown = c.fraDebug;
        break;
    case 3:
        shown = c.fra_Batch_quantity;
        break;
    // Any other index leaves all pages hidden and m_shown2 as it was.
    default:
        return;
    }
    shown->show();
    shown->raise();
    m_shown2 = position;
    // The debug page lays itself out from the panel width.
    if (position == 2)
        f.sub.debug->lay_out_debug_area();
}

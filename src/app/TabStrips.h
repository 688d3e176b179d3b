#pragma once
// The two tab strips: the tool strip TabStrip1 over its nine pages and the buffer strip
// TabStrip2 over its four. A tab captioned "_no_" stays in its strip but switches no page.

#include "app/CaptionTables.h"
#include "form/Form.h"

#include <QObject>

class FormLayout;
class QTabBar;

class TabStrips : public QObject
{
    Q_OBJECT
public:
    TabStrips(Form &form, FormLayout &layout, QObject *parent = nullptr);

    // The tool strip's tab change: shows the page of the selected tab.
    void TabStrip1_Click();
    // The buffer strip's tab change: lays the tab area out and shows the page of the selected tab.
    void TabStrip2_Click();

    // Tabs by key (the tab's data); -1 when the strip holds no such key.
    static int tab_index(const QTabBar *strip, const QString &key);
    static void set_tab_caption(QTabBar *strip, const QString &key, const QString &caption);
    static void add_tabs(QTabBar *strip, std::span<const CaptionTables::TabRow> rows);
    static void set_captions(QTabBar *strip, std::span<const CaptionTables::TabRow> rows, int englishMode);

private:
    // A "_no_" tab is not selected: the strip goes back to the tab of the page shown.
    static bool refuse_unavailable(QTabBar *strip, int shown);

    Form &f;
    FormLayout &m_layout;
    int m_shown1 = 0; // tab of the page each strip shows
    int m_shown2 = 0;
};

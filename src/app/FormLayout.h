#pragma once
// The window layout applied to the widgets: Form_Resize and lay_out_tab_area place the controls
// as the pure geometry computes them, in twips converted at the window's dpi.

#include "base/LayoutGeometry.h"
#include "form/Form.h"

class QWidget;
class TabStrips;

class FormLayout
{
public:
    FormLayout(Form &form, QWidget *window);
    void setTabStrips(TabStrips *tabs) { m_tabs = tabs; }

    // The window's resize event.
    void Form_Resize();
    // Places the buffer strip and its pages (the tab change of the buffer strip runs it).
    void lay_out_tab_area();

    // The window's size in twips.
    double windowWidth() const;
    double windowHeight() const;
    // Sets the window's width, keeping the right edge where it is when `keepRightEdge`.
    void setWindowWidth(double width, bool keepRightEdge);

private:
    void apply_tab_area(const Layout::TabArea &a);

    Form &f;
    QWidget *m_window;
    TabStrips *m_tabs = nullptr;
    double m_tabStrip1Top = 0; // as Form_Resize last set it
};

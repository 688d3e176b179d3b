/*
 * Runs the debug page's splitter drag, the shrink and resume button, the closing of the device
 * tree and the progress bar's placement. A press shows picSplitter over the handle and sets
 * Splitter_Dragging. Moves count only while that flag is set; each one moves the bar, recomputes
 * Debug_Panel_Width and stores it under "Frame24_Width". A release moves the handle to the bar,
 * lays the debug area out and clears the flag. None of the mouse handlers runs until watchMouse
 * has installed this object as the event filter.
 */
#include "app/SplitterShrink.h"
#include "debug/Debug.h"
#include "devices/Devices.h"

#include "app/FormLayout.h"
#include "base/LayoutGeometry.h"
#include "form/WidgetTwips.h"
#include "platform/SettingsStore.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

SplitterShrink::SplitterShrink(Form &form, FormLayout &layout, QObject *parent)
    : QObject(parent), f(form), m_layout(layout)
{
}

void SplitterShrink::ImgSplitter_MouseDown()
{
    Controls &c = f.c;
    WidgetTwips::place(c.picSplitter, Layout::drag_bar_at_press(WidgetTwips::rectOf(c.ImgSplitter)));
    // The bar is raised so that it is drawn above the frame's other controls while it is dragged.
    c.picSplitter->raise();
    c.picSplitter->show();
    f.app.Splitter_Dragging = vb::True;
}

void SplitterShrink::ImgSplitter_MouseMove(double x)
{
    if (f.app.Splitter_Dragging == vb::False)
        return;
    Controls &c = f.c;
    const double frameWidth = WidgetTwips::rectOf(c.fraDebug).Width;
    // x is measured from the handle's left edge, so adding the handle's left gives the pointer's
    // place in the frame; drag_bar_left then fits it to the frame's width.
    const double left = Layout::drag_bar_left(WidgetTwips::rectOf(c.ImgSplitter).Left + x, frameWidth);
    WidgetTwips::setLeft(c.picSplitter, left);
    f.app.Debug_Panel_Width = static_cast<vb::Integer>(Layout::panel_width_for_bar(frameWidth, left));
    // The width is stored on every move, not only on release.
    SettingsStore::SaveSetting(QString::fromLatin1(SettingsStore::kAppName), QStringLiteral("Settings"),
                               QStringLiteral("Frame24_Width"), QString::number(f.app.Debug_Panel_Width));
}

void SplitterShrink::ImgSplitter_MouseUp()
{
    Controls &c = f.c;
    WidgetTwips::setLeft(c.ImgSplitter, WidgetTwips::rectOf(c.picSplitter).Left);
    f.sub.debug->lay_out_debug_area();
    c.picSplitter->hide();
    f.app.Splitter_Dragging = vb::False;
}

void SplitterShrink::comMastWindow_Click()
{
    Controls &c = f.c;
    // The flag is set before the width changes, so the layout of the new width follows it.
    if (c.comMastWindow->text() == f.app.Caption_Shrink) {
        f.app.Window_Shrunk = vb::True;
        c.comMastWindow->setText(f.app.Caption_Resume);
        // The window loses Frame1's width plus 300 twips; for a Frame1 of 4000 twips that is 4300.
        const double amount = vb::roundHalfEven(WidgetTwips::rectOf(c.Frame1).Width + 300);
        // The full width is kept, so a resume restores it even when the minimum width clipped
        // the shrink.
        m_fullWidth = m_layout.windowWidth();
        m_layout.setWindowWidth(m_fullWidth - amount, true);
        c.comClear_OK_Count->hide();
        c.txtWrite_OK_Count->hide();
    } else {
        f.app.Window_Shrunk = vb::False;
        c.comMastWindow->setText(f.app.Caption_Shrink);
        // m_fullWidth starts at 0, so a resume before any shrink has no stored width to return to.
        if (m_fullWidth <= 0) // resumed without a shrink: widen by the column
            m_fullWidth = m_layout.windowWidth() + vb::roundHalfEven(WidgetTwips::rectOf(c.Frame1).Width + 300);
        m_layout.setWindowWidth(m_fullWidth, true);
        c.comClear_OK_Count->show();
        c.txtWrite_OK_Count->show();
    }
    // A visible window's resize event may come later from the window system; the layout for the
    // new state runs now.
    m_layout.Form_Resize();
}

void SplitterShrink::Frame_MouseMove()
{
    f.sub.devices->hide_device_tree();
}

void SplitterShrink::place_progress_bar(const QString &mode)
{
    Controls &c = f.c;
    double left = 0;
    if (mode == QLatin1String("DOWN LOAD")) {
        left = 840;
    } else if (mode == QLatin1String("FILL GRID")) {
        left = 1440;
    } else {
        // Any mode other than the two placements and "HIDE" leaves the bar and the label as they
        // are.
        if (mode == QLatin1String("HIDE")) {
            c.labKbyte->setText(QString());
            c.ProgressBar1->hide();
        }
        return;
    }
    const auto button = WidgetTwips::rectOf(c.comDownload[1]);
    auto bar = WidgetTwips::rectOf(c.ProgressBar1);
    bar.Left = left;
    // The bar runs from its fixed left to the right edge of comDownload[1]; for a button at 5000
    // that is 1000 wide, "DOWN LOAD" gives a width of 6000 - 840 = 5160.
    bar.Width = button.Left + button.Width - left;
    WidgetTwips::place(c.ProgressBar1, bar);
    c.ProgressBar1->show();
}

void SplitterShrink::watchMouse()
{
    Controls &c = f.c;
    c.ImgSplitter->installEventFilter(this);
    for (QWidget *frame : {c.Frame1, c.Frame2, c.Frame3, c.Frame5}) {
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
}

bool SplitterShrink::eventFilter(QObject *watched, QEvent *event)
{
    Controls &c = f.c;
    if (watched == c.ImgSplitter) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ImgSplitter_MouseDown();
            // Returning true keeps the press, move and release from reaching the handle itself.
            return true;
        case QEvent::MouseMove:
            ImgSplitter_MouseMove(
                WidgetTwips::fromPixels(c.ImgSplitter, qRound(static_cast<QMouseEvent *>(event)->position().x())));
            return true;
        case QEvent::MouseButtonRelease:
            ImgSplitter_MouseUp();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseMove) {
        // Moves over the step frames are passed on after the tree is hidden, so the frames still
        // get them.
        Frame_MouseMove();
    }
    return QObject::eventFilter(watched, event);
}

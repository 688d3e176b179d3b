/*
 * Computes the window's control rectangles from its size and shrunk state, with no widgets
 * involved. Form_Resize corrects the size, stacks the left column, places the counter row and log
 * from the bottom, then passes the tool strip's top to lay_out_tab_area, which places the buffer
 * strip and, through lay_out_tab_pages, the boxes on its pages. The drag-bar helpers turn a
 * pointer position into the splitter's left edge and the debug panel's width.
 */
#include "base/LayoutGeometry.h"

#include "base/DesignGeometry.h"
#include "base/vb.h"

#include <algorithm>

namespace Layout {
namespace {

// lay_out_tab_pages: the pages under the buffer strip and the boxes on them.
void lay_out_tab_pages(TabArea &a)
{
    const TwipRect &t = a.TabStrip2;
    // The page frame sits 50 in from each side of the strip and 400 down, below its tabs; every
    // later box is relative to this frame, not to the window.
    a.Frame7 = rect(t.Left + 50, 400, t.Width - 100, t.Height - 350);
    const TwipRect &p = a.Frame7;
    a.txtBuffer = rect(80, 200, p.Width - 130, p.Height - 300);
    a.txtBufferAddress0 = rect(a.txtBuffer.Left + 100, 220, Design::txtBufferAddress_Width, Design::txtBufferAddress_Height);
    double left1 = a.txtBufferAddress0.Left + 750;
    // Capped at 4455 wide and kept 100 clear of the frame's right edge.
    a.txtBufferAddress1 = rect(left1, 220, std::min(p.Width - left1 - 100, 4455.0), Design::txtBufferAddress_Height);
    a.vscFile0 = rect(p.Width - 330, a.txtBuffer.Top + 10, Design::vscFile_Width, p.Height - 350);

    // Frame21: SFR and RAM lists.
    a.frmCOM_Setings_Width = p.Width;
    a.Label11 = rect(135, 135, Design::Label_Width, Design::Label_Height);
    a.Label12 = rect(a.Label11.Left, 360, Design::Label_Width, Design::Label_Height);
    a.lst_debug1 = rect(80, 580, (p.Width - 200) / 2 - 100, p.Height - 900);
    // The second list starts 110 past the first list's width and is 200 wider than it.
    a.lst_debug2 = rect(a.lst_debug1.Width + 110, a.lst_debug1.Top, a.lst_debug1.Width + 200, a.lst_debug1.Height);
    a.Label25 = rect(a.lst_debug2.Left, a.Label11.Top, Design::Label_Width, Design::Label_Height);
    a.Label24 = rect(a.Label25.Left, a.Label12.Top, Design::Label_Width, Design::Label_Height);

    // Frame22: RAM and external-RAM lists, and the buttons of both list pages.
    a.comDebug_Top = p.Height - 350;
    a.imgLamp_Top = a.comDebug_Top + 80;
    a.lst_debug3 = rect(0, a.lst_debug1.Top, (a.frmCOM_Setings_Width - 30) / 2, a.lst_debug1.Height);
    a.Label15 = rect(a.lst_debug3.Left, 80, Design::Label_Width, Design::Label_Height);
    a.Label14 = rect(a.Label15.Left, 315, Design::Label_Width, Design::Label_Height);
    a.lst_debug4 = rect(a.lst_debug1.Width + 230, a.lst_debug1.Top, a.lst_debug3.Width, a.lst_debug1.Height);
    a.Label26 = rect(a.lst_debug4.Left, a.Label15.Top, Design::Label_Width, Design::Label_Height);
    a.Label27 = rect(a.Label26.Left, a.Label14.Top, Design::Label_Width, Design::Label_Height);
}

} // namespace

WindowSize corrected_window_size(double W, double H)
{
    // Each dimension is clamped separately: 900 by 600 becomes 1000 by 800.
    return {std::max(W, 1000.0), std::max(H, 800.0)};
}

TabArea lay_out_tab_area(double W, double H, bool shrunk, double frame1Width, double tabStrip1Top)
{
    TabArea a;
    TwipRect &t = a.TabStrip2;
    t.Top = 100;
    // Shrunk, the strip spans the window from left 0; otherwise it sits right of the step column
    // at 5890 and ends 200 above the tool strip.
    if (shrunk) {
        t.Height = size(H - 650);
        t.Left = 0;
        t.Width = size(W - 120);
    } else {
        t.Height = size(tabStrip1Top - 200);
        t.Left = 5890;
        t.Width = size(W - frame1Width - 200);
    }
    // A narrow window keeps the width of the step above.
    if (!(static_cast<float>(frame1Width + 2000) >= W)) {
        if (shrunk)
            t.Left = 0;
        else
            t.Width = size(W - t.Left - 200);
    }
    lay_out_tab_pages(a);
    return a;
}

TwipRect frame16_rect(double frame12Width)
{
    return rect(15, 2565, frame12Width - 30, 420);
}

WindowLayout Form_Resize(double W0, double H0, bool shrunk)
{
    WindowLayout l;
    l.size = corrected_window_size(W0, H0);
    const double W = l.size.Width;
    const double H = l.size.Height;

    // Left column of step frames, each 100 below the one above.
    l.Frame1 = rect(180, 120, Design::Column_Width, Design::Frame1_Height);
    l.Frame5 = rect(180, l.Frame1.Top + l.Frame1.Height + 100, Design::Column_Width, Design::Frame5_Height);
    l.Frame3 = rect(180, l.Frame5.Top + l.Frame5.Height + 100, Design::Column_Width, Design::Frame3_Height);
    // The tops chain from Frame1: 880, 2360, 3460, then 5610 for Frame6, whose height is set once
    // the counter row is known.
    l.Frame2 = rect(180, l.Frame3.Top + l.Frame3.Height + 100, Design::Column_Width, 2050);
    l.Frame6 = rect(180, l.Frame2.Top + l.Frame2.Height + 100, Design::Column_Width, 0);

    // Counter row.
    l.labWrite_OK_Count = rect(120, H - 800, Design::labWrite_OK_Count_Width, Design::labWrite_OK_Count_Height);
    // Left is the label's width plus 80, not its right edge.
    l.txtWrite_OK_Count = rect(l.labWrite_OK_Count.Width + 80, l.labWrite_OK_Count.Top - 30,
                               Design::txtWrite_OK_Count_Width, Design::txtWrite_OK_Count_Height);
    l.comClear_OK_Count = rect(l.txtWrite_OK_Count.Left + l.txtWrite_OK_Count.Width + 20, l.labWrite_OK_Count.Top - 30,
                               Design::comClear_OK_Count_Width, Design::comClear_OK_Count_Height);
    l.LabUpdataVersion = rect(l.comClear_OK_Count.Left + l.comClear_OK_Count.Width + 100, l.labWrite_OK_Count.Top,
                              Design::LabUpdataVersion_Width, Design::LabUpdataVersion_Height);

    // Status log.
    l.Frame6.Height = size(H - l.Frame6.Top - l.LabUpdataVersion.Height - 630);
    // Frame6's height is H less its top 5610, the label's 255 and 630: H 9000 gives 2505, and a
    // log 2505 - 1000 - 120 = 1385 tall.
    l.textMsg = rect(120, Design::textMsg_Top, Design::textMsg_Width, l.Frame6.Height - Design::textMsg_Top - 120);

    // Buffer strip, then the tool strip under it with the same left edge and width.
    const double tabStrip1Height = 3840;
    // Fixed from the bottom before lay_out_tab_area runs, because the unshrunk buffer strip's
    // height is measured up to it.
    const double tabStrip1Top = H - tabStrip1Height - 600;
    l.tabs = lay_out_tab_area(W, H, shrunk, l.Frame1.Width, tabStrip1Top);
    l.TabStrip1 = rect(l.tabs.TabStrip2.Left, tabStrip1Top, l.tabs.TabStrip2.Width, tabStrip1Height);
    l.Picture1 = rect(l.TabStrip1.Left + 25, l.TabStrip1.Top + 320, l.TabStrip1.Width - 50, l.TabStrip1.Height - 350);
    l.Frame8 = rect(65, 30, l.Picture1.Width - 130, l.Picture1.Height - 100);
    l.Frame16 = frame16_rect(l.Frame8.Width);
    return l;
}

TwipRect drag_bar_at_press(const TwipRect &handle)
{
    return rect(handle.Left, handle.Top + 40, 60, handle.Height - 90);
}

double drag_bar_left(double x, double frameWidth)
{
    // Left of 20 gives 20; beyond frameWidth - 50 (single precision) gives frameWidth - 20, so in
    // a frame 5000 wide a pointer at 4960 puts the bar at 4980.
    if (x < 20)
        return 20;
    if (x > static_cast<float>(frameWidth - 50))
        return frameWidth - 20;
    return x;
}

int panel_width_for_bar(double frameWidth, double barLeft)
{
    // Rounding comes before the clamp: width 5000 with the bar at 4980 leaves 20, raised to 100.
    double w = vb::roundHalfEven(frameWidth - barLeft);
    return static_cast<int>(std::clamp(w, 100.0, 32767.0));
}

} // namespace Layout

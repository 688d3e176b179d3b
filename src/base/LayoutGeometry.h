#pragma once
// The window layout as pure geometry: the window's size (twips) and its shrunk state in, the
// rectangles of the controls the layout places out (twips, each relative to its container).
// Sizes never go below 0: a window too small for a control gives it an empty size.

#include <algorithm>

namespace Layout {

struct TwipRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TwipRect &) const = default;
};

// A size clamped at 0, and a rectangle whose width and height are so clamped.
inline double size(double v)
{
    return std::max(0.0, v);
}

inline TwipRect rect(double left, double top, double width, double height)
{
    return {left, top, size(width), size(height)};
}

// The window's size after the minimum-size correction (1000 by 800 twips).
struct WindowSize {
    double Width = 0, Height = 0;
};
WindowSize corrected_window_size(double W, double H);

// Placements of lay_out_tab_area and lay_out_tab_pages: the buffer strip and its pages.
struct TabArea {
    TwipRect TabStrip2;
    TwipRect Frame7;            // and frmDataFlash, Frame21, fra_Batch_quantity, Frame22, fraDebug
    TwipRect txtBuffer;         // and txtBuffer2, txtDataFlash1, tetDataFlash2 (in the page)
    TwipRect txtBufferAddress0; // and txtBufferAddress(2)
    TwipRect txtBufferAddress1; // and txtBufferAddress(3)
    TwipRect vscFile0;          // and vscFile(1)
    double frmCOM_Setings_Width = 0;
    TwipRect Label11, Label12, lst_debug1, lst_debug2, Label25, Label24; // in Frame21
    double comDebug_Top = 0;    // comDebugContinue, comOpenCOM, comDebugHelp, comDebugClear (1 and 2)
    double imgLamp_Top = 0;     // imgOpen and imgNotOpen (1 and 2)
    TwipRect lst_debug3, Label15, Label14, lst_debug4, Label26, Label27; // in Frame22
};

// Placements of Form_Resize: the left column, the counter row, the log, the tool strip and its
// pages, and the buffer strip through lay_out_tab_area.
struct WindowLayout {
    WindowSize size; // after the minimum-size correction
    TwipRect Frame1, Frame5, Frame3, Frame2, Frame6;
    TwipRect labWrite_OK_Count, txtWrite_OK_Count, comClear_OK_Count, LabUpdataVersion;
    TwipRect textMsg; // in Frame6
    TwipRect TabStrip1, Picture1;
    TwipRect Frame8;  // and the other eight tool pages, in Picture1
    TwipRect Frame16; // in Frame12, where TabStrip1_Click puts it
    TabArea tabs;
};

// lay_out_tab_area (with lay_out_tab_pages) for window size W by H, the column's width and the
// tool strip's top as Form_Resize last set it.
TabArea lay_out_tab_area(double W, double H, bool shrunk, double frame1Width, double tabStrip1Top);

// Form_Resize for a window of W by H twips (outer size).
WindowLayout Form_Resize(double W, double H, bool shrunk);

// Frame16's place on the options page, set on every tool-strip switch.
TwipRect frame16_rect(double frame12Width);

} // namespace Layout

namespace Layout {

// The splitter drag bar at the press: on the handle, inset, 60 wide; sizes not below 0.
TwipRect drag_bar_at_press(const TwipRect &handle);
// The bar's left edge for a pointer at x (fraDebug's coordinates) in a debug frame `frameWidth` wide.
double drag_bar_left(double x, double frameWidth);
// Debug_Panel_Width for the bar at `barLeft`: the width right of it, rounded half to even, at
// least 100 and within the Integer range.
int panel_width_for_bar(double frameWidth, double barLeft);

} // namespace Layout

#pragma once
// lay_out_debug_area as pure geometry: the debug page's size and the stored pane width in, the
// places of its panes and rows out (twips, each relative to its container).

#include "base/LayoutGeometry.h"

#include <array>
#include <span>

namespace DebugLayout {

using Layout::TwipRect;

// One control of a row that flows: its width and the gap before it when it follows another on
// the same line. A control that starts a group is not parted from the rest of its group.
struct FlowItem {
    double width = 0;
    double gap = 0;
    bool startsGroup = true;
    double top = 0; // on its line
};

// Where a flowing row puts its controls: left and line of each, and how many lines it needs.
// The controls sit one after another as on their design line; a group that does not fit on the
// current line starts the next one, and a group wider than the row is parted where it must be.
struct Flow {
    std::array<double, 4> left{};
    std::array<int, 4> line{};
    int lines = 1;
};
Flow flow(std::span<const FlowItem> items, double rowWidth);

// Design heights and widths the layout keeps.
struct DesignSizes {
    double picSpreadWindow_Height = 360;
    double frmCOM_Setings_Height = 600;
    double frmOpenCloseCOM_Height = 920;
    double frmSend_Height = 1260;
    double Picture6_Height = 260;
    double Picture8_Height = 380;
    double Picture10_Width = 5700;
    double ImgSplitter_Width = 75;
    double comSpreadSendCom_Width = 390;
    double cheSpreadHex_Width = 330;
    double spreadRow_Height = 300; // pitch of the 25 rows inside Frame19
    double rowLine_Height = 350;   // pitch of the lines of a row that flows onto a second line
    // picReceive: comDebugClear(0), then the pair optReceiveHex(0), optReceiveHex(1).
    std::array<FlowItem, 3> picReceive{{{1000, 0, true, 20}, {1550, 100, true, 30}, {1550, 50, false, 30}}};
    // Picture8: comSpreadAutoSend, then Label22, texSpreadSendCycle, Label23.
    std::array<FlowItem, 4> Picture8{{{1300, 0, true, 25}, {600, 100, true, 60}, {700, 0, false, 25}, {400, 50, false, 60}}};
};

struct Placement {
    double splitterLeft = 0;
    TwipRect ImgSplitter;     // and picSplitter
    TwipRect picSpreadWindow, frmCOM_Setings, frmOpenCloseCOM, frmSend;
    TwipRect frmReceive, picReceive, texReceive; // the last two in frmReceive
    TwipRect Frame24, Picture6, Frame19, Picture8; // the last three in Frame24
    Flow picReceive_Flow, Picture8_Flow; // the controls inside these two rows
    // Rows inside Frame19.
    double comSpreadSendCom_Left = 0, texSpreadSend_Left = 0, texSpreadSend_Width = 0, cheSpreadHex_Left = 0;
    double comSpreadAutoSend_Left = 0;
    double Label18_Left = 0, Label10_Left = 0, Label13_Left = 0;
    double texSend_Width = 0;
    // The rows picSend, picOpenCloseCOM, picSpreadWindow (in their bands) and Picture10.
    double rows_Width = 0, rows_Left = 0, Picture10_Left = 0, picReceive_Left = 0;
};

// fraDebug's own rectangle: the code-buffer page's top, left and width, and the height of a
// buffer strip that reaches down to 650 above the window's bottom, less its tab row of 320.
TwipRect page(const TwipRect &Frame7, double windowHeight);

// W by H: the size of fraDebug.
Placement lay_out(double W, double H, double panelWidth, const DesignSizes &d = {});

} // namespace DebugLayout

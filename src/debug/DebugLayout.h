#pragma once
// lay_out_debug_area as pure geometry: the debug page's size and the stored pane width in, the
// places of its panes and rows out (twips, each relative to its container).

#include "app/LayoutGeometry.h"

namespace DebugLayout {

using Layout::TwipRect;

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
};

struct Placement {
    double splitterLeft = 0;
    TwipRect ImgSplitter;     // and picSplitter
    TwipRect picSpreadWindow, frmCOM_Setings, frmOpenCloseCOM, frmSend;
    TwipRect frmReceive, picReceive, texReceive; // the last two in frmReceive
    TwipRect Frame24, Picture6, Frame19, Picture8; // the last three in Frame24
    // Rows inside Frame19.
    double comSpreadSendCom_Left = 0, texSpreadSend_Left = 0, texSpreadSend_Width = 0, cheSpreadHex_Left = 0;
    double comSpreadAutoSend_Left = 0;
    double Label18_Left = 0, Label10_Left = 0, Label13_Left = 0;
    double texSend_Width = 0;
    // The rows picSend, picOpenCloseCOM, picSpreadWindow (in their bands) and Picture10.
    double rows_Width = 0, rows_Left = 0, Picture10_Left = 0, picReceive_Left = 0;
};

// W by H: the size of fraDebug.
Placement lay_out(double W, double H, double panelWidth, const DesignSizes &d = {});

} // namespace DebugLayout

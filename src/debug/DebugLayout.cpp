#include "debug/DebugLayout.h"

#include "app/vb.h"

#include <algorithm>

namespace DebugLayout {
namespace {

double size(double v)
{
    return std::max(0.0, v);
}

TwipRect rect(double left, double top, double width, double height)
{
    return {left, top, size(width), size(height)};
}

} // namespace

Placement lay_out(double W, double H, double panelWidth, const DesignSizes &d)
{
    Placement p;

    // The handle stays wholly on the page at the right end and clear of the edge at the left.
    double left = W - panelWidth;
    left = std::min(left, W - 10 - d.ImgSplitter_Width);
    left = std::max(left, 50.0);
    p.splitterLeft = left;

    // The four bands from the bottom.
    p.picSpreadWindow = rect(0, H - d.picSpreadWindow_Height, W, d.picSpreadWindow_Height);
    p.frmCOM_Setings = rect(0, p.picSpreadWindow.Top - d.frmCOM_Setings_Height, W, d.frmCOM_Setings_Height);
    p.frmOpenCloseCOM = rect(0, p.frmCOM_Setings.Top - d.frmOpenCloseCOM_Height, W, d.frmOpenCloseCOM_Height);
    p.frmSend = rect(0, p.frmOpenCloseCOM.Top - d.frmSend_Height - 100, W, d.frmSend_Height);

    // The receive pane left of the handle.
    p.frmReceive = rect(0, 0, left, p.frmSend.Top - 120);
    const double hr = p.frmReceive.Height;
    p.texReceive = rect(70, 220, p.frmReceive.Width - 100, hr - 800);
    p.picReceive = rect(p.texReceive.Left, hr - 600, p.frmReceive.Width - 100, 400);
    p.ImgSplitter = rect(left, p.frmReceive.Top, d.ImgSplitter_Width, hr);

    // The multi-string pane right of it.
    p.Frame24 = rect(left + d.ImgSplitter_Width, p.frmReceive.Top, vb::roundHalfEven(W - left - 50), hr);
    p.Picture6 = rect(30, p.texReceive.Top, p.Frame24.Width, d.Picture6_Height);
    p.Picture8 = rect(30, hr - d.Picture8_Height - 30, p.Frame24.Width, d.Picture8_Height);
    p.Frame19 = rect(30, p.Picture6.Top + d.Picture6_Height - 100, p.Frame24.Width,
                     p.Picture8.Top - d.Picture6_Height - 150);
    p.comSpreadSendCom_Left = 0;
    p.texSpreadSend_Left = d.comSpreadSendCom_Width - 20;
    p.cheSpreadHex_Left = p.Frame19.Width - d.cheSpreadHex_Width + 20;
    p.texSpreadSend_Width = size(p.cheSpreadHex_Left - d.comSpreadSendCom_Width + 20);
    p.comSpreadAutoSend_Left = 0;
    p.Label18_Left = 20;
    p.Label10_Left = p.cheSpreadHex_Left - 80;
    p.Label13_Left = p.Picture6.Width / 2 - 300;

    p.texSend_Width = size(p.frmSend.Width - 100);
    p.rows_Width = d.Picture10_Width;
    if (W > d.Picture10_Width) {
        p.Picture10_Left = W - d.Picture10_Width - 30;
        p.rows_Left = p.Picture10_Left;
        p.picReceive_Left = p.texReceive.Left;
    } else {
        p.Picture10_Left = 0;
        p.rows_Left = 10;
        p.picReceive_Left = 10;
    }
    return p;
}

} // namespace DebugLayout

#include "debug/DebugLayout.h"

#include "base/vb.h"

#include <algorithm>

namespace DebugLayout {

using Layout::rect;
using Layout::size;

Flow flow(std::span<const FlowItem> items, double rowWidth)
{
    Flow f;
    double x = 0;
    int line = 0;
    bool lineEmpty = true;
    for (size_t i = 0; i < items.size() && i < f.left.size(); ++i) {
        // A group moves to the next line whole; a member moves alone only when its group is
        // wider than the row.
        double need = items[i].width;
        if (items[i].startsGroup)
            for (size_t j = i + 1; j < items.size() && !items[j].startsGroup; ++j)
                need += items[j].gap + items[j].width;
        if (!lineEmpty && x + items[i].gap + need > rowWidth) {
            ++line;
            x = 0;
            lineEmpty = true;
        }
        if (!lineEmpty)
            x += items[i].gap;
        f.left[i] = x;
        f.line[i] = line;
        x += items[i].width;
        lineEmpty = false;
    }
    f.lines = line + 1;
    return f;
}

TwipRect page(const TwipRect &Frame7, double windowHeight)
{
    const double tabStrip2Height = size(windowHeight - 650);
    return rect(Frame7.Left, Frame7.Top, Frame7.Width, tabStrip2Height - 320);
}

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

    // The receive pane left of the handle. Its button row takes a second line when the pane is
    // too narrow for it, and the receive box gives up that line's height.
    p.frmReceive = rect(0, 0, left, p.frmSend.Top - 120);
    const double hr = p.frmReceive.Height;
    const double rowWidth = size(p.frmReceive.Width - 100);
    p.picReceive_Flow = flow(d.picReceive, rowWidth);
    const double receiveExtra = (p.picReceive_Flow.lines - 1) * d.rowLine_Height;
    p.texReceive = rect(70, 220, rowWidth, hr - 800 - receiveExtra);
    p.picReceive = rect(p.texReceive.Left, hr - 600 - receiveExtra, rowWidth, 400 + receiveExtra);
    p.ImgSplitter = rect(left, p.frmReceive.Top, d.ImgSplitter_Width, hr);

    // The multi-string pane right of it, ending at the page's edge, with its rows 30 inside it
    // on either side.
    const double paneLeft = left + d.ImgSplitter_Width;
    p.Frame24 = rect(paneLeft, p.frmReceive.Top, std::min(vb::roundHalfEven(W - left - 50), W - paneLeft), hr);
    const double inner = size(p.Frame24.Width - 60);
    p.Picture8_Flow = flow(d.Picture8, inner);
    const double picture8Height = d.Picture8_Height + (p.Picture8_Flow.lines - 1) * d.rowLine_Height;
    p.Picture6 = rect(30, p.texReceive.Top, inner, d.Picture6_Height);
    p.Picture8 = rect(30, hr - picture8Height - 30, inner, picture8Height);
    // The list starts under the column titles rather than over their lower part, and ends where
    // it did, 30 above Picture8.
    p.Frame19 = rect(30, p.Picture6.Top + d.Picture6_Height, inner, p.Picture8.Top - d.Picture6_Height - 250);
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

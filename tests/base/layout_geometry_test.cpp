/*
 * Checks Layout::Form_Resize, which computes every control rectangle in twips from the window
 * width, height and the shrunk flag. A table pins the main rectangles for six sizes. Other tests
 * check the minimum-size correction, the stacking of the left column and the counter row, and
 * where the debug lists sit.
 */
#include "base/LayoutGeometry.h"

#include <gtest/gtest.h>

using Layout::Form_Resize;
using Layout::TwipRect;

namespace {

// One row per window size, each rectangle written as Left, Top, Width, Height, plus single fields
// of the address box, the scroll bar and the counter label.
struct GeometryCase {
    const char *name;
    double W, H;
    bool shrunk;
    TwipRect TabStrip2, TabStrip1, Picture1, Frame8, Frame7, txtBuffer;
    double address1Left, address1Width, vscTop, vscLeft, vscHeight, counterTop;
};

// clang-format off
const GeometryCase kCases[] = {
    // name                 W      H     shrunk  TabStrip2                    TabStrip1                    Picture1                     Frame8                Frame7                       txtBuffer            adr1 L  adr1 W vsc T vsc L  vsc H  counter
    {"default size",        12000, 9045, false, {5890, 100, 5910, 4405},    {5890, 4605, 5910, 3840},    {5915, 4925, 5860, 3490},    {65, 30, 5730, 3390}, {5940, 400, 5810, 4055},     {80, 200, 5680, 3755}, 930, 4455, 210, 5480, 3705, 8245},
    {"shrunk",              6105,  9045, true,  {0, 100, 5985, 8395},       {0, 4605, 5985, 3840},       {25, 4925, 5935, 3490},      {65, 30, 5805, 3390}, {50, 400, 5885, 8045},       {80, 200, 5755, 7745}, 930, 4455, 210, 5555, 7695, 8245},
    {"narrow keeps W-5795", 7595,  9045, false, {5890, 100, 1800, 4405},    {5890, 4605, 1800, 3840},    {5915, 4925, 1750, 3490},    {65, 30, 1620, 3390}, {5940, 400, 1700, 4055},     {80, 200, 1570, 3755}, 930, 670,  210, 1370, 3705, 8245},
    {"wide gets W-6090",    7596,  9045, false, {5890, 100, 1506, 4405},    {5890, 4605, 1506, 3840},    {5915, 4925, 1456, 3490},    {65, 30, 1326, 3390}, {5940, 400, 1406, 4055},     {80, 200, 1276, 3755}, 930, 376,  210, 1076, 3705, 8245},
    {"below the minimum",   900,   700,  false, {5890, 100, 0, 0},          {5890, -3640, 0, 3840},      {5915, -3320, 0, 3490},      {65, 30, 0, 3390},    {5940, 400, 0, 0},           {80, 200, 0, 0},       930, 0,    210, -330, 0,    0},
    {"minimum, shrunk",     1000,  800,  true,  {0, 100, 880, 150},         {0, -3640, 880, 3840},       {25, -3320, 830, 3490},      {65, 30, 700, 3390},  {50, 400, 780, 0},           {80, 200, 650, 0},     930, 0,    210, 450,  0,    0},
};
// clang-format on

} // namespace

// Widths follow W: TabStrip2 takes W − 5795 up to W = 7595 (1800) and W − 6090 from 7596 (1506),
// so 12000 gives 5910; when shrunk it starts at 0 and takes W − 120, 5985 at 6105. Tops follow H:
// TabStrip1.Top is H − 4440, 4605 at 9045 and −3640 for the 700 input, which is the corrected 800.
TEST(LayoutGeometry, TableOfWindowSizes)
{
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        auto l = Form_Resize(c.W, c.H, c.shrunk);
        EXPECT_EQ(l.tabs.TabStrip2, c.TabStrip2);
        EXPECT_EQ(l.TabStrip1, c.TabStrip1);
        EXPECT_EQ(l.Picture1, c.Picture1);
        EXPECT_EQ(l.Frame8, c.Frame8);
        EXPECT_EQ(l.tabs.Frame7, c.Frame7);
        EXPECT_EQ(l.tabs.txtBuffer, c.txtBuffer);
        EXPECT_EQ(l.tabs.txtBufferAddress1.Left, c.address1Left);
        EXPECT_EQ(l.tabs.txtBufferAddress1.Width, c.address1Width);
        EXPECT_EQ(l.tabs.vscFile0.Top, c.vscTop);
        EXPECT_EQ(l.tabs.vscFile0.Left, c.vscLeft);
        EXPECT_EQ(l.tabs.vscFile0.Height, c.vscHeight);
        EXPECT_EQ(l.labWrite_OK_Count.Top, c.counterTop);
    }
}

// Input below 1000 by 800 is raised to that minimum; every listed width and height stays at 0 or
// above, although the table shows tops may go negative.
TEST(LayoutGeometry, MinimumSizeIsCorrectedAndNoSizeGoesNegative)
{
    auto l = Form_Resize(900, 700, false);
    EXPECT_EQ(l.size.Width, 1000);
    EXPECT_EQ(l.size.Height, 800);
    for (const TwipRect *r : {&l.Frame6, &l.textMsg, &l.tabs.TabStrip2, &l.tabs.Frame7, &l.tabs.txtBuffer,
                              &l.tabs.lst_debug1, &l.tabs.lst_debug2, &l.tabs.lst_debug3, &l.tabs.txtBufferAddress1}) {
        EXPECT_GE(r->Width, 0);
        EXPECT_GE(r->Height, 0);
    }
}

// The left frames sit at Left 180 with width 5595, stacked 100 twips apart, and Frame6 ends 630
// twips plus the version label's height above the bottom.
TEST(LayoutGeometry, LeftColumnStacksAndCounterRowFollowsTheHeight)
{
    auto l = Form_Resize(12000, 9045, false);
    EXPECT_EQ(l.Frame1.Left, 180);
    EXPECT_EQ(l.Frame1.Top, 120);
    for (const TwipRect *r : {&l.Frame5, &l.Frame3, &l.Frame2, &l.Frame6}) {
        EXPECT_EQ(r->Left, 180);
        EXPECT_EQ(r->Width, 5595);
    }
    EXPECT_EQ(l.Frame5.Top, l.Frame1.Top + l.Frame1.Height + 100);
    EXPECT_EQ(l.Frame3.Top, l.Frame5.Top + l.Frame5.Height + 100);
    EXPECT_EQ(l.Frame2.Top, l.Frame3.Top + l.Frame3.Height + 100);
    EXPECT_EQ(l.Frame6.Top, l.Frame2.Top + l.Frame2.Height + 100);
    EXPECT_EQ(l.Frame6.Top + l.Frame6.Height, 9045 - l.LabUpdataVersion.Height - 630);
    EXPECT_EQ(l.textMsg.Top + l.textMsg.Height, l.Frame6.Height - 120);
    // The box starts at the label's width, not its right edge.
    EXPECT_EQ(l.txtWrite_OK_Count.Left, l.labWrite_OK_Count.Width + 80);
    EXPECT_EQ(l.comClear_OK_Count.Left, l.txtWrite_OK_Count.Left + l.txtWrite_OK_Count.Width + 20);
    EXPECT_EQ(l.LabUpdataVersion.Left, l.comClear_OK_Count.Left + l.comClear_OK_Count.Width + 100);
    EXPECT_EQ(l.Frame16, (TwipRect{15, 2565, 5700, 420}));
}

// At the default size the first two debug lists share the tab side by side, Label25 lines up with
// lst_debug2, and the buttons and lamp sit below the lists.
TEST(LayoutGeometry, DebugListPagesAtTheDefaultSize)
{
    auto t = Form_Resize(12000, 9045, false).tabs;
    EXPECT_EQ(t.lst_debug1, (TwipRect{80, 580, 2705, 3155}));
    EXPECT_EQ(t.lst_debug2, (TwipRect{2815, 580, 2905, 3155}));
    EXPECT_EQ(t.lst_debug3, (TwipRect{0, 580, 2890, 3155}));
    EXPECT_EQ(t.lst_debug4.Left, 2935);
    EXPECT_EQ(t.Label25.Left, 2815);
    EXPECT_EQ(t.Label27.Left, 2935);
    EXPECT_EQ(t.comDebug_Top, 3705);
    EXPECT_EQ(t.imgLamp_Top, 3785);
}

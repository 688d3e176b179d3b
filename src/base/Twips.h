#pragma once
// Twips to pixels: 15 twips per pixel at 96 dpi, scaled by the screen's logical dpi.

#include <cmath>

namespace Twips {
inline int toPixels(double twips, double dpi = 96.0)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}
inline double fromPixels(int pixels, double dpi = 96.0)
{
    return pixels * 1440.0 / dpi;
}
} // namespace Twips

#include <QRect>

namespace Twips {
// A rectangle in twips as pixels; edges are rounded, so rectangles that touch in twips touch in
// pixels, and a size never goes below 0.
inline QRect toPixelRect(double left, double top, double width, double height, double dpi = 96.0)
{
    int x1 = toPixels(left, dpi), y1 = toPixels(top, dpi);
    int x2 = toPixels(left + (width > 0 ? width : 0), dpi), y2 = toPixels(top + (height > 0 ? height : 0), dpi);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}
} // namespace Twips

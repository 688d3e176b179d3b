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

#include "options/OptionPanelGeometry.h"

namespace OptionPanelGeometry {
namespace {

// A row box run over row boxes first..last: the first Top, then each later box `step` below the
// one before, or `wideStep` below it for the box `wideBefore`.
struct Run {
    int first, last;
    double firstTop, step, width, left;
    int wideBefore = -1;
    double wideStep = 0;
};

void addRun(std::vector<RowBoxPlace> &out, const Run &r)
{
    double top = r.firstTop;
    for (int i = r.first; i <= r.last; ++i) {
        if (i > r.first)
            top += (i == r.wideBefore) ? r.wideStep : r.step;
        out.push_back({i, r.left, top, r.width});
    }
}

} // namespace

std::vector<RowBoxPlace> row_box_places(const Model &m, double frame12Width)
{
    std::vector<RowBoxPlace> out;
    const double lowerWidth = frame12Width - 300;
    const bool english = m.English_Mode != 0;
    if (m.Fixed_Options) {
        for (int i = 0; i <= 2; ++i)
            out.push_back({i, 800, 500.0 * (i + 1), 4000});
        return out;
    }
    switch (m.Family) {
    case 0:
        out.push_back({0, 400, 650, 4600});
        break;
    case 1:
        out.push_back({0, 800, 850, 4000});
        break;
    case 2:
        addRun(out, {0, 5, 290, 290, 5400, 100});
        addRun(out, {8, 10, 600, 320, lowerWidth, 200});
        break;
    case 3:
    case 4:
    case 5: {
        // The rows that choose what the unused top of the code area is written with are left
        // out on models whose code area ends below 14336.
        const bool large = m.AP_End >= 14336;
        const int last = large ? (english ? 5 : 4) : (english ? 3 : 2);
        const double first = large ? (english ? 260 : 350) : (english ? 350 : 500);
        const double step = large ? (english ? 280 : 320) : (english ? 350 : 460);
        addRun(out, {0, last, first, step, 5400, 100});
        addRun(out, {8, 11, 450, 450, lowerWidth, 200});
        break;
    }
    case 6:
        if (english) {
            addRun(out, {0, 5, 260, 280, 5400, 100});
            addRun(out, {8, 11, 450, 450, lowerWidth, 200});
        } else {
            addRun(out, {0, 4, 350, 320, 5400, 100});
            addRun(out, {8, 10, 450, 450, lowerWidth, 200});
        }
        break;
    case 7:
        addRun(out, {0, m.AP_End >= 16384 ? 4 : 3, 300, 285, 5400, 100, 2, 570});
        addRun(out, {8, 12, 350, 450, lowerWidth, 200, 11, 900});
        break;
    default:
        break;
    }
    return out;
}

std::optional<double> label7_top(const Model &m)
{
    if (m.Fixed_Options || m.Family != 7)
        return std::nullopt;
    return 300.0 + 285.0 + 285.0; // row box 1's Top + 285
}

double prescaler_top(const Model &m)
{
    return (!m.Fixed_Options && m.Family == 7) ? 1700 : 2190;
}

std::optional<Frame16Place> frame16_place(const Model &m, double frame12Width)
{
    const double width = frame12Width - 30;
    if (m.Fixed_Options)
        return Frame16Place{15, 1500, width, false};
    switch (m.Family) {
    case 0: return Frame16Place{15, 1000, width, false};
    case 1: return Frame16Place{15, 1500, width, false};
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: return Frame16Place{15, 2970, width, true};
    default: return std::nullopt;
    }
}

} // namespace OptionPanelGeometry

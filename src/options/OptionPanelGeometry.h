#pragma once
// Where the option panel layout puts its row boxes and its settings frame, as pure geometry in
// twips: the row boxes a model's branch shows, in the order the branch places them, and the place
// of Frame16. Row boxes 0 to 7 are placed in Frame2, 8 to 13 in Frame12.

#include "base/LayoutGeometry.h"
#include "base/vb.h"

#include <optional>
#include <vector>

namespace OptionPanelGeometry {

struct RowBoxPlace {
    int box = 0; // Picture2 index
    double Left = 0, Top = 0, Width = 0;
    bool operator==(const RowBoxPlace &) const = default;
};

struct Model {
    vb::Integer Family = 0;
    vb::Long AP_End = 0;
    bool Fixed_Options = false;
    vb::Integer English_Mode = 0;
};

// The row boxes shown for the model: the three notes of a model with fixed options, the one
// row box of families 0 and 1, the row box runs of families 2 to 7; none for another family.
std::vector<RowBoxPlace> row_box_places(const Model &m, double frame12Width);

// Family 7 only: the Top of Label7, in the gap between row boxes 1 and 2.
std::optional<double> label7_top(const Model &m);

// The Top of the prescaler combo comWDT_Prescalar (Label20 stands 40 lower): under the lower
// row boxes of families 3 to 6, and in the wide gap before row box 11 that family 7 leaves for
// it, so it meets no row box.
double prescaler_top(const Model &m);

// Frame16 as the layout leaves it: Top, Left, Width and whether it has a single-line border.
// nullopt when the layout does not move it (a family code outside 0..7).
struct Frame16Place {
    double Left = 0, Top = 0, Width = 0;
    bool bordered = false;
    bool operator==(const Frame16Place &) const = default;
};
std::optional<Frame16Place> frame16_place(const Model &m, double frame12Width);

} // namespace OptionPanelGeometry

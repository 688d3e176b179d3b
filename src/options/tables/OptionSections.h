#pragma once
// MCU families and the option sections they use. A family code and a section number are not
// the same thing (family 6 uses section 5), so each has its own type.

#include "options/tables/OptionTable.h"

#include <optional>

// The family code of a model (Selected_MCU.Family): 0 to 7 are known, any other value selects
// no section.
struct McuFamily {
    vb::Integer code;
    constexpr explicit McuFamily(vb::Integer c) : code(c) {}
    bool operator==(const McuFamily &) const = default;
};

// The section of a family and the last row that the option procedures walk in it (rows 0 to
// lastRow; -1 for the empty section of family 1).
struct FamilySection {
    OptionSection section;
    int lastRow;
};

// Family 0 -> section 0 (rows 0..4), 1 -> 1 (none), 2 -> 2 (0..44), 3/4/5 -> 4 (0..55),
// 6 -> 5 (0..50), 7 -> 6 (0..52); nullopt for any other code.
std::optional<FamilySection> familySection(McuFamily family);

// The section number of the family, or -1 for a code outside 0..7.
vb::Integer get_option_table_index(McuFamily family);

// The first row of the family's walked rows whose Key equals key exactly (case-sensitive);
// nullopt when there is none, and for every key with family 1 or an unknown family.
std::optional<int> findOptionRow(const OptionTable &table, McuFamily family, const QString &key);

/*
 * Maps a family code to its section and last walked row, and answers section-number and key
 * lookups over those rows.
 */
#include "options/tables/OptionSections.h"

std::optional<FamilySection> familySection(McuFamily family)
{
    switch (family.code) {
    case 0: return FamilySection{OptionSection::S0, 4};
    case 1: return FamilySection{OptionSection::S1, -1};
    case 2: return FamilySection{OptionSection::S2, 44};
    case 3:
    case 4:
    case 5: return FamilySection{OptionSection::S4, 55};
    case 6: return FamilySection{OptionSection::S5, 50};
    case 7: return FamilySection{OptionSection::S6, 52};
    default: return std::nullopt;
    }
}

vb::Integer get_option_table_index(McuFamily family)
{
    const auto s = familySection(family);
    // The enum's underlying value is the section number, so family 6 gives 5.
    return s ? static_cast<vb::Integer>(s->section) : vb::Integer(-1);
}

std::optional<int> findOptionRow(const OptionTable &table, McuFamily family, const QString &key)
{
    const auto s = familySection(family);
    if (!s)
        return std::nullopt;
    // Family 1 has lastRow -1, so this loop never runs and every key gives nullopt.
    for (int r = 0; r <= s->lastRow; ++r) {
        const OptionRow *row = table.row(s->section, r);
        if (row && row->Key == key)
            return r;
    }
    return std::nullopt;
}

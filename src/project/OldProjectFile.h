#pragma once
// Project files of the older format: no "VER" line, older names for some keys, and each option
// choice under a control name with its index ("Option0(0)"). Two conversion tables of 26 rows
// turn the older keys into current ones: one for family 2, one for every other family; rows 0 to
// 11, 24 and 25 are the same in both.

#include "base/vb.h"

#include <QString>

#include <array>

namespace OldProjectFile {

constexpr int kRowCount = 26;

struct ConversionRow {
    const char *currentKey;
    const char *olderKey;
};
using ConversionTable = std::array<ConversionRow, kRowCount>;

// The table for a family: the family-2 table for family 2, the other one for any other code.
const ConversionTable &conversionTable(vb::Integer family);

} // namespace OldProjectFile

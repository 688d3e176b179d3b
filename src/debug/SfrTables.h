#pragma once
// The SFR tables of the SFR list: one row per register in display order, for family codes 2,
// 3 and 4 to 6.

#include <QStringList>
#include <optional>
#include <span>

namespace SfrTables {

struct SfrRow {
    const char *address; // two upper-case hex digits and "H"
    const char *name;
};

// The table of a family code; empty for the families without one (0, 1, 7 and others).
std::span<const SfrRow> table(int family);
// The SFR list's rows for a family: address, two blanks, name; nothing for a family without
// a table (the list keeps its rows).
std::optional<QStringList> listRows(int family);

} // namespace SfrTables

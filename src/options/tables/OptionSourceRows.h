#pragma once
// The rows that the builders of the option description table store, as compiled-in data, one
// row struct per row as the tables are laid down. Fields 6 (Current_Value) and 13 (Height) are
// empty in every row of every table, so the rows leave them out. A row of null pointers ({}) is
// a blank row: every one of its 19 cells is "".

#include "options/tables/OptionTable.h"

#include <span>

struct OptionSourceRow {
    const char *Key;
    const char *Control_Name;
    const char *Control_Type;
    const char *Control_Index;
    const char *Property;
    const char *Default_Value;
    const char *Flags; // fields 7 to 12 (Visible .. Enabled_Locked), one "1"/"0" character each
    const char *Width;
    const char *Top;
    const char *Left;
    const char *Report_Text;
    const char *Bit_Code;

    // The row's cell of one field, trimmed of leading and trailing blanks as the store keeps it.
    QString cell(OptionField field) const;
};

// The rows of each builder, in row order (row k of the span is table row k).
std::span<const OptionSourceRow> optionRowsSection0();        // family 0
std::span<const OptionSourceRow> optionRowsSection2();        // family 2
std::span<const OptionSourceRow> optionRowsSection34Chinese(); // families 3 to 5
std::span<const OptionSourceRow> optionRowsSection34English();
std::span<const OptionSourceRow> optionRowsSection5Chinese(); // family 6
std::span<const OptionSourceRow> optionRowsSection5English();
std::span<const OptionSourceRow> optionRowsSection6();        // family 7
std::span<const OptionSourceRow> projectKeyRows();            // section 8

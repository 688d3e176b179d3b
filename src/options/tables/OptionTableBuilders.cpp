/*
 * Fills the store from the compiled-in rows. Each fill_*_field copies one field of a builder's
 * rows into its sections, and each fill_option_table_* repeats that for all 19 fields.
 * fill_option_tables fills every section, and English_Mode picks the Chinese or English rows for
 * sections 3 to 5. reset_option_values copies only field 6 for one family. Since cell() always
 * returns "" for Current_Value, that empties Current_Value over the family's walked rows. Sections
 * 1 and 7 are never written here.
 */
#include "options/tables/OptionTableBuilders.h"

#include "options/tables/OptionSourceRows.h"

#include <initializer_list>

namespace {

// Stores field `field` of rows 0..lastRow into each target section: the trimmed cell of the
// builder's row of that number, "" past the builder's last row.
void storeField(OptionTable &table, std::span<const OptionSourceRow> rows, int lastRow, int field,
                std::initializer_list<OptionSection> targets)
{
    // Field numbers outside 0..18 store nothing.
    const auto f = optionFieldFromNumber(field);
    if (!f)
        return;
    for (int r = 0; r <= lastRow; ++r) {
        // A builder with fewer rows than lastRow+1 leaves "" in the remaining rows, overwriting
        // whatever they held.
        const QString text = r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)].cell(*f) : QString();
        // Sections 3 and 4 receive identical text, row by row.
        for (OptionSection s : targets)
            table.setCell(*f, r, s, text);
    }
}

template <typename Builder>
void forEveryField(Builder build)
{
    for (int field = 0; field < kOptionFieldCount; ++field)
        build(field);
}

} // namespace

void fill_option_table_0_field(OptionTable &table, int field)
{
    storeField(table, optionRowsSection0(), 4, field, {OptionSection::S0});
}

// Section 1 has no rows, so filling or resetting family 1 leaves the table unchanged.
void fill_option_table_1_field(OptionTable &, int) {}

void fill_option_table_2_field(OptionTable &table, int field)
{
    storeField(table, optionRowsSection2(), 44, field, {OptionSection::S2});
}

void fill_option_table_3_4_Chinese(OptionTable &table, int field)
{
    storeField(table, optionRowsSection34Chinese(), 55, field, {OptionSection::S3, OptionSection::S4});
}

void fill_option_table_3_4_English(OptionTable &table, int field)
{
    storeField(table, optionRowsSection34English(), 55, field, {OptionSection::S3, OptionSection::S4});
}

// English_Mode 0 selects the Chinese rows; any other value selects the English rows.
void fill_option_table_3_4_field(OptionTable &table, int field, vb::Integer English_Mode)
{
    if (English_Mode == 0)
        fill_option_table_3_4_Chinese(table, field);
    else
        fill_option_table_3_4_English(table, field);
}

void fill_option_table_5_Chinese(OptionTable &table, int field)
{
    storeField(table, optionRowsSection5Chinese(), 50, field, {OptionSection::S5});
}

void fill_option_table_5_English(OptionTable &table, int field)
{
    storeField(table, optionRowsSection5English(), 50, field, {OptionSection::S5});
}

void fill_option_table_5_field(OptionTable &table, int field, vb::Integer English_Mode)
{
    if (English_Mode == 0)
        fill_option_table_5_Chinese(table, field);
    else
        fill_option_table_5_English(table, field);
}

void fill_option_table_6_field(OptionTable &table, int field)
{
    storeField(table, optionRowsSection6(), 52, field, {OptionSection::S6});
}

void fill_project_item_table_field(OptionTable &table, int field)
{
    // Rows 0..20 of section 8 hold the project-file keys.
    storeField(table, projectKeyRows(), 20, field, {OptionSection::S8});
}

void fill_option_table_0(OptionTable &table)
{
    forEveryField([&](int f) { fill_option_table_0_field(table, f); });
}

void fill_option_table_1(OptionTable &table)
{
    forEveryField([&](int f) { fill_option_table_1_field(table, f); });
}

void fill_option_table_2(OptionTable &table)
{
    forEveryField([&](int f) { fill_option_table_2_field(table, f); });
}

void fill_option_table_3_4(OptionTable &table, vb::Integer English_Mode)
{
    forEveryField([&](int f) { fill_option_table_3_4_field(table, f, English_Mode); });
}

void fill_option_table_5(OptionTable &table, vb::Integer English_Mode)
{
    forEveryField([&](int f) { fill_option_table_5_field(table, f, English_Mode); });
}

void fill_option_table_6(OptionTable &table)
{
    forEveryField([&](int f) { fill_option_table_6_field(table, f); });
}

void fill_project_item_table(OptionTable &table)
{
    forEveryField([&](int f) { fill_project_item_table_field(table, f); });
}

// Each builder writes only its own sections, so the call order does not change the result.
void fill_option_tables(OptionTable &table, vb::Integer English_Mode)
{
    fill_option_table_0(table);
    fill_option_table_1(table);
    fill_option_table_2(table);
    fill_option_table_3_4(table, English_Mode);
    fill_option_table_5(table, English_Mode);
    fill_option_table_6(table);
    fill_project_item_table(table);
}

// Any of families 3, 4 or 5 resets both sections 3 and 4. A code outside 0..7 changes nothing.
void reset_option_values(OptionTable &table, McuFamily family, vb::Integer English_Mode)
{
    constexpr int kCurrentValue = static_cast<int>(OptionField::Current_Value);
    switch (family.code) {
    case 0: fill_option_table_0_field(table, kCurrentValue); break;
    case 1: fill_option_table_1_field(table, kCurrentValue); break;
    case 2: fill_option_table_2_field(table, kCurrentValue); break;
    case 3:
    case 4:
    case 5: fill_option_table_3_4_field(table, kCurrentValue, English_Mode); break;
    case 6: fill_option_table_5_field(table, kCurrentValue, English_Mode); break;
    case 7: fill_option_table_6_field(table, kCurrentValue); break;
    default: break;
    }
}

// Unlike findOptionRow, this scans all 56 rows of the section, not just the family's walked rows.
// A section number outside 0..8 gives false, and keys are compared exactly.
bool is_option_in_table(const OptionTable &table, vb::Integer section, const QString &name)
{
    const auto s = optionSectionFromNumber(section);
    if (!s)
        return false;
    for (int r = 0; r < kOptionRowCount; ++r) {
        // row() cannot return nullptr here, because both the section and r were checked.
        if (table.row(*s, r)->Key == name)
            return true;
    }
    return false;
}

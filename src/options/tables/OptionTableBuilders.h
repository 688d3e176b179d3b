#pragma once
// Filling the option description table store: one builder per section stores one field of
// every row that its section writes (a row it does not build is written as ""), so a rebuild of
// field 6 empties the value column and leaves every other field alone. The builders of sections
// 3/4 and 5 choose their Chinese or English rows by English_Mode at each call.

#include "options/tables/OptionSections.h"

// Builders; a field number outside 0..18 stores nothing.
void fill_option_table_0_field(OptionTable &table, int field);
void fill_option_table_1_field(OptionTable &table, int field); // section 1 has no rows
void fill_option_table_2_field(OptionTable &table, int field);
void fill_option_table_3_4_field(OptionTable &table, int field, vb::Integer English_Mode);
void fill_option_table_3_4_Chinese(OptionTable &table, int field);
void fill_option_table_3_4_English(OptionTable &table, int field);
void fill_option_table_5_field(OptionTable &table, int field, vb::Integer English_Mode);
void fill_option_table_5_Chinese(OptionTable &table, int field);
void fill_option_table_5_English(OptionTable &table, int field);
void fill_option_table_6_field(OptionTable &table, int field);
void fill_project_item_table_field(OptionTable &table, int field);

// Fields 0 to 18 of one section.
void fill_option_table_0(OptionTable &table);
void fill_option_table_1(OptionTable &table);
void fill_option_table_2(OptionTable &table);
void fill_option_table_3_4(OptionTable &table, vb::Integer English_Mode);
void fill_option_table_5(OptionTable &table, vb::Integer English_Mode);
void fill_option_table_6(OptionTable &table);
void fill_project_item_table(OptionTable &table);

// Every section, once at start-up.
void fill_option_tables(OptionTable &table, vb::Integer English_Mode);

// Empties Current_Value of the family's section (sections 3 and 4 for families 3 to 5) by
// rebuilding field 6; nothing for family 1 or an unknown family.
void reset_option_values(OptionTable &table, McuFamily family, vb::Integer English_Mode);

// True when the Key of one of the 56 rows of the section equals name exactly; false for a
// section number outside 0..8.
bool is_option_in_table(const OptionTable &table, vb::Integer section, const QString &name);

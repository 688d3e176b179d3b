// Rows of section 8: the project-file keys of the job settings, bound to the controls that hold
// them (model, file captions and checksums, the two auto-increment settings). "Dtat_File_Name" and
// "Dtat_File_CheckSum" are spelled as project files carry them.

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Rows 0 to 20.
const OptionSourceRow kProjectKeys[] = {
    //  Key                      Control_Name             Control_Type    Idx  Property   Default_Value   Flags     Width Top Left Report_Text Bit_Code
      {"MCU_Type",              "txtDevice",             "ComboBox",     "",  "Text",    "",             "111010", "",   "", "",  "",         ""}, // 0
      {"File_Name",             "Frame7",                "Frame",        "",  "Caption", "File Buffer:", "111111", "",   "", "",  "",         ""}, // 1
      {"File_Check_Sum",        "txtFileCheckSum",       "TextBox",      "",  "Text",    "",             "111111", "",   "", "",  "",         ""}, // 2
      {"Dtat_File_Name",        "frmDataFlash",          "Frame",        "",  "Caption", "Data File:",   "111111", "",   "", "",  "",         ""}, // 3
      {"Dtat_File_CheckSum",    "txtDataFileCheckSum",   "TextBox",      "",  "Text",    "",             "111111", "",   "", "",  "",         ""}, // 4
      {"Auto_Increase_Enable",  "cheAuto_Increase",      "CheckBox",     "",  "Value",   "",             "111010", "",   "", "",  "",         ""}, // 5
      {"Auto_Increase_Address", "texAuto_Increase",      "TextBox",      "0", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 6
      {"Auto_Increase_Bytes",   "texAuto_Increase",      "TextBox",      "1", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 7
      {"Auto_Increase_Next",    "texAuto_Increase",      "TextBox",      "2", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 8
      {"Auto_Increase",         "texAuto_Increase",      "TextBox",      "3", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 9
      {"Auto_Increase_HEX",     "optAuto_Increase",      "OptionButton", "0", "Value",   "1",            "111010", "",   "", "",  "",         ""}, // 10
      {"Auto_Increase_BCD",     "optAuto_Increase",      "OptionButton", "1", "Value",   "",             "111010", "",   "", "",  "",         ""}, // 11
      {"Auto_Increase_ASCII",   "optAuto_Increase",      "OptionButton", "2", "Value",   "",             "111010", "",   "", "",  "",         ""}, // 12
      {"Data_Increase_Enable",  "cheData_Auto_Increase", "CheckBox",     "",  "Value",   "",             "111010", "",   "", "",  "",         ""}, // 13
      {"Data_Increase_Address", "texData_Auto_Increase", "TextBox",      "0", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 14
      {"Data_Increase_Bytes",   "texData_Auto_Increase", "TextBox",      "1", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 15
      {"Data_Increase_Next",    "texData_Auto_Increase", "TextBox",      "2", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 16
      {"Data_Increase",         "texData_Auto_Increase", "TextBox",      "3", "Text",    "",             "111010", "",   "", "",  "",         ""}, // 17
      {"Data_Increase_HEX",     "optData_Auto_Increase", "OptionButton", "0", "Value",   "1",            "111010", "",   "", "",  "",         ""}, // 18
      {"Data_Increase_BCD",     "optData_Auto_Increase", "OptionButton", "1", "Value",   "",             "111010", "",   "", "",  "",         ""}, // 19
      {"Data_Increase_ASCII",   "optData_Auto_Increase", "OptionButton", "2", "Value",   "",             "111010", "",   "", "",  "",         ""}, // 20
};
// clang-format on

} // namespace

// Returns the 21 rows in table order, so a row's position here is its row number in section 8.
// Rows that share a Control_Name tell their controls apart by Idx: texAuto_Increase carries rows 6
// to 9 at indexes 0 to 3, and optAuto_Increase carries rows 10 to 12 at 0 to 2. The data rows 14
// to 20 repeat the same pattern. In each option group only the HEX row has Default_Value "1"; the
// BCD and ASCII rows have "".
std::span<const OptionSourceRow> projectKeyRows()
{
    // The array converts to a span whose length, 21, is taken from the array itself, so adding a
    // row above needs no count changed here. The span views the static array in this file, so it
    // stays valid for the whole run, and its rows are const and cannot be written through it.
    return kProjectKeys;
}

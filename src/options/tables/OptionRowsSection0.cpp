// Rows of section 0, the option panel of family 0: the clock mode, double speed (6T) or single
// speed (12T), bit 3 of option byte 1. The texts carry both languages in one string, so there is
// one set of rows. Section 1 (family 1) has no rows at all.

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Rows 0 to 4.
const OptionSourceRow kSection0[] = {
    //  Key                      Control_Name Control_Type    Idx  Property   Default_Value             Flags     Width   Top  Left    Report_Text                                   Bit_Code
      {"Double_speed_Clew",     "LabOption", "Label",        "0", "Caption", "Double speed / 双倍速:", "111111", "2000", "0", "0",    "",                                           ""}, // 0
      {"Double_speed_YES_Clew", "Option0",   "OptionButton", "0", "Caption", "6T/双倍速",              "111111", "1600", "0", "2100", "Double speed / 双倍速:           6T/双倍速", ""}, // 1
      {"Double_speed_YES",      "Option0",   "OptionButton", "0", "Value",   "0",                      "111010", "",     "",  "",     "Double speed / 双倍速:           6T/双倍速", "0131"}, // 2
      {"Double_speed_NO_Clew",  "Option0",   "OptionButton", "1", "Caption", "12T/单倍速",             "111111", "1600", "0", "3400", "Double speed / 双倍速:          12T/单倍速", ""}, // 3
      {"Double_speed_NO",       "Option0",   "OptionButton", "1", "Value",   "1",                      "111010", "",     "",  "",     "Double speed / 双倍速:          12T/单倍速", "0130"}, // 4
};
// clang-format on

} // namespace

std::span<const OptionSourceRow> optionRowsSection0()
{
    return kSection0;
}

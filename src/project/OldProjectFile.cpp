/*
 * Holds the two conversion tables that map keys of the older project format to current keys, and
 * picks one by MCU family code. Each row pairs a current key with the older key whose value it
 * takes, and row 0 has an empty older key. Rows 0 to 11, 24 and 25 match in both tables. Rows 12
 * to 23 map control names with a choice index, and the same older key names a different current
 * option in each table, so an older file must be read through the table of its model's family. For
 * example, "Option2(1)" is Disregard_P10_P11 for family 2 but Clear_EEPROM_Spite for the others.
 */
#include "project/OldProjectFile.h"

namespace OldProjectFile {
namespace {

// clang-format off
// Note the crossed pairs: "Option2(1)"/"Option2(0)" in the family-2 table and
// "Option1(1)"/"Option1(0)" in the other one map Disregard_P10_P11 and P10_P11_00_Download.
const ConversionTable kFamily2 = {{
    //  current key              older key
    {"VER",                    ""},                      // 0
    {"MCU_Type",               "MCU type"},              // 1
    {"File_Name",              "file name"},             // 2
    {"AP_File_CheckSum",       "File Check Sum(HEX)"},   // 3
    {"Auto_Increase_Enable",   "Auto_Increase_Check"},   // 4
    {"Auto_Increase_Address",  "Auto_Increase_Address"}, // 5
    {"Auto_Increase_Bytes",    "Auto_Increase_Bytes"},   // 6
    {"Auto_Increase_Next",     "Auto_Increase_Next"},    // 7
    {"Auto_Increase",          "Auto_Increase"},         // 8
    {"Auto_Increase_HEX",      "Auto_Increase_HEX"},     // 9
    {"Auto_Increase_BCD",      "Auto_Increase_BCD"},     // 10
    {"Auto_Increase_ASCII",    "Auto_Increase_ASCII"},   // 11
    {"Double_speed_YES",       "Option0(0)"},            // 12
    {"Double_speed_NO",        "Option0(1)"},            // 13
    {"Half_Gain_YES",          "Option1(0)"},            // 14
    {"Half_Gain_NO",           "Option1(1)"},            // 15
    {"Disregard_P10_P11",      "Option2(1)"},            // 16
    {"P10_P11_00_Download",    "Option2(0)"},            // 17
    {"AUX_RAM_Enable_NO",      "AUX_RAM(0)"},            // 18
    {"AUX_RAM_Enable_YES",     "AUX_RAM(1)"},            // 19
    {"Reset_Close_WDT_NO",     "RST_CLOSE_WDT(0)"},      // 20
    {"Reset_Close_WDT_YES",    "RST_CLOSE_WDT(1)"},      // 21
    {"Clear_EEPROM_FFH",       "OptionEraseData(0)"},    // 22
    {"Clear_EEPROM_Spite",     "OptionEraseData(1)"},    // 23
    {"WDT_Prescalar",          "WDT_Prescalar"},         // 24
    {"buffer_check_sum",       "buffer_check_sum"},      // 25
}};

// Used for every family code but 2. Rows 12 to 23 map the indices of Option0, Option1, Option2,
// Option8, Option9 and Option10 to oscillator, P10/P11 download, EEPROM clearing and three WDT
// choices. Family 2 has no entries for Option8 to Option10, and it has AUX_RAM and RST_CLOSE_WDT
// rows instead.
const ConversionTable kOtherFamilies = {{
    //  current key              older key
    {"VER",                    ""},                      // 0
    {"MCU_Type",               "MCU type"},              // 1
    {"File_Name",              "file name"},             // 2
    {"AP_File_CheckSum",       "File Check Sum(HEX)"},   // 3
    {"Auto_Increase_Enable",   "Auto_Increase_Check"},   // 4
    {"Auto_Increase_Address",  "Auto_Increase_Address"}, // 5
    {"Auto_Increase_Bytes",    "Auto_Increase_Bytes"},   // 6
    {"Auto_Increase_Next",     "Auto_Increase_Next"},    // 7
    {"Auto_Increase",          "Auto_Increase"},         // 8
    {"Auto_Increase_HEX",      "Auto_Increase_HEX"},     // 9
    {"Auto_Increase_BCD",      "Auto_Increase_BCD"},     // 10
    {"Auto_Increase_ASCII",    "Auto_Increase_ASCII"},   // 11
    {"Interior_Oscillate",     "Option0(0)"},            // 12
    {"Exterior_Oscillate",     "Option0(1)"},            // 13
    {"Disregard_P10_P11",      "Option1(1)"},            // 14
    {"P10_P11_00_Download",    "Option1(0)"},            // 15
    {"Clear_EEPROM_00H",       "Option2(0)"},            // 16
    {"Clear_EEPROM_Spite",     "Option2(1)"},            // 17
    {"Unchangeable_WDT_YES",   "Option8(0)"},            // 18
    {"Unchangeable_WDT_NO",    "Option8(1)"},            // 19
    {"Power_On_Run_WDT_YES",   "Option9(0)"},            // 20
    {"Power_On_Run_WDT_NO",    "Option9(1)"},            // 21
    {"Idle_Run_WDT_YES",       "Option10(0)"},           // 22
    {"Idle_Run_WDT_NO",        "Option10(1)"},           // 23
    {"WDT_Prescalar",          "WDT_Prescalar"},         // 24
    {"buffer_check_sum",       "buffer_check_sum"},      // 25
}};
// clang-format on

} // namespace

// Returns a reference to a namespace-scope constant, which stays valid for the whole run. For
// example, family 2 maps "Option0(0)" to Double_speed_YES, while family 0 or 5 maps the same key
// to Interior_Oscillate.
const ConversionTable &conversionTable(vb::Integer family)
{
    // Only the exact code 2 selects kFamily2, and any other value, including negative or unknown
    // codes, gets kOtherFamilies.
    return family == 2 ? kFamily2 : kOtherFamilies;
}

} // namespace OldProjectFile

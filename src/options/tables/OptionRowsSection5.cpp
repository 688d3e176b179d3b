// Rows of section 5, the option panel of family 6 (series "H"), in Chinese and in English. The
// English rows put a heading row box (a note label and four spare button rows) in front of each
// group, so English row r + 5 describes Chinese row r; the Chinese rows 25 to 29 and 46 to 50
// are blank. The idle watchdog pair preselects YES in Chinese and NO in English.

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Chinese rows 0 to 50 (blank rows included).
const OptionSourceRow kChinese[] = {
    //  Key                       Control_Name        Control_Type    Idx   Property   Default_Value                                  Flags     Width   Top  Left    Report_Text                                    Bit_Code
      {"Clock_Source_Clew",      "LabOption",        "Label",        "0",  "Caption", "下次冷启动后时钟源为:",                       "111111", "2000", "0", "0",    "",                                            ""}, // 0
      {"InteriorOscillate_Clew", "Option0",          "OptionButton", "0",  "Caption", "内部RC振荡器",                                "111111", "1600", "0", "2300", "下次冷启动后使用内部 RC 振荡器",              ""}, // 1
      {"Interior_Oscillate",     "Option0",          "OptionButton", "0",  "Value",   "1",                                           "111010", "",     "",  "",     "下次冷启动后使用内部 RC 振荡器",              "0210"}, // 2
      {"ExteriorOscillate_Clew", "Option0",          "OptionButton", "1",  "Caption", "外部晶体或时钟",                              "111111", "1600", "0", "3800", "下次冷启动后使用外部晶体或时钟",              ""}, // 3
      {"Exterior_Oscillate",     "Option0",          "OptionButton", "1",  "Value",   "0",                                           "111010", "",     "",  "",     "下次冷启动后使用外部晶体或时钟",              "0211"}, // 4
      {"Half_Gain_Clew",         "LabOption",        "Label",        "1",  "Caption", "振荡器放大增益(12MHz以下可选 Low):",          "111111", "4000", "0", "0",    "",                                            ""}, // 5
      {"Half_Gain_NO_Clew",      "Option1",          "OptionButton", "0",  "Caption", "High",                                        "111111", "1600", "0", "3800", "振荡器放大增益:                   High gain", ""}, // 6
      {"Half_Gain_NO",           "Option1",          "OptionButton", "0",  "Value",   "1",                                           "111010", "",     "",  "",     "振荡器放大增益:                   High gain", "0261"}, // 7
      {"Half_Gain_YES_Clew",     "Option1",          "OptionButton", "1",  "Caption", "Low",                                         "111111", "1600", "0", "4600", "振荡器放大增益:                    Low gain", ""}, // 8
      {"Half_Gain_YES",          "Option1",          "OptionButton", "1",  "Value",   "0",                                           "111010", "",     "",  "",     "振荡器放大增益:                    Low gain", "0260"}, // 9
      {"P10_P11_Clew",           "LabOption",        "Label",        "2",  "Caption", "下次冷启动P1.0,P1.1:",                        "111111", "1800", "0", "0",    "",                                            ""}, // 10
      {"Disregard_P10_P11_Clew", "Option2",          "OptionButton", "1",  "Caption", "与下载无关",                                  "111111", "1200", "0", "1860", "下次下载时 P1.0, P1.1 与下载无关",            ""}, // 11
      {"Disregard_P10_P11",      "Option2",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",     "下次下载时 P1.0, P1.1 与下载无关",            "0801"}, // 12
      {"P10_P11_00_Down_Clew",   "Option2",          "OptionButton", "0",  "Caption", "等于0,0才可以下载程序",                       "111111", "3750", "0", "3170", "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   ""}, // 13
      {"P10_P11_00_Download",    "Option2",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",     "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   "0800"}, // 14
      {"Clear_EEPROM_Clew",      "LabOption",        "Label",        "3",  "Caption", "下次下载用户应用程序时将数据Flash区一并清0:", "111111", "4000", "0", "0",    "",                                            ""}, // 15
      {"Clear_EEPROM_00H_Clew",  "Option3",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000", "下次下载用户应用程序时将数据Flash区清0: YES", ""}, // 16
      {"Clear_EEPROM_00H",       "Option3",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",     "下次下载用户应用程序时将数据Flash区清0: YES", "0810"}, // 17
      {"Clear_EEPROM_SpiteClew", "Option3",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4800", "下次下载用户应用程序时将数据Flash区清0:  NO", ""}, // 18
      {"Clear_EEPROM_Spite",     "Option3",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",     "下次下载用户应用程序时将数据Flash区清0:  NO", "0811"}, // 19
      {"EN810_Delay_200mS_Clew", "LabOption",        "Label",        "4",  "Caption", "上电复位增加额外的复位延时:",                 "111111", "4000", "0", "0",    "",                                            ""}, // 20
      {"EN810_200mS_YES_Clew",   "Option4",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000", "上电复位增加额外的复位延时",                  ""}, // 21
      {"EN810_200mS_YES",        "Option4",          "OptionButton", "0",  "Value",   "1",                                           "111010", "",     "",  "",     "上电复位增加额外的复位延时",                  "0270"}, // 22
      {"EN810_200mS_NO_Clew",    "Option4",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4800", "上电复位不增加额外的复位延时",                ""}, // 23
      {"EN810_200mS_NO",         "Option4",          "OptionButton", "1",  "Value",   "0",                                           "111010", "",     "",  "",     "上电复位不增加额外的复位延时",                "0271"}, // 24
      {}, // 25
      {}, // 26
      {}, // 27
      {}, // 28
      {}, // 29
      {"Unchangeable_WDT_Clew",  "LabOption",        "Label",        "8",  "Caption", "启动内部看门狗后禁止改看门狗分频数",          "111111", "3800", "0", "400",  "",                                            ""}, // 30
      {"UnchangeableWDT_Y_Clew", "Option8",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000", "启动内部看门狗后禁止改看门狗分频数      YES", ""}, // 31
      {"Unchangeable_WDT_YES",   "Option8",          "OptionButton", "0",  "Value",   "0",                                           "101010", "",     "",  "",     "启动内部看门狗后禁止改看门狗分频数      YES", "0370"}, // 32
      {"UnchangeableWDT_N_Clew", "Option8",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700", "启动内部看门狗后禁止改看门狗分频数       NO", ""}, // 33
      {"Unchangeable_WDT_NO",    "Option8",          "OptionButton", "1",  "Value",   "1",                                           "101010", "",     "",  "",     "启动内部看门狗后禁止改看门狗分频数       NO", "0371"}, // 34
      {"Power_On_Run_WDT_Clew",  "LabOption",        "Label",        "9",  "Caption", "上电时自动用有关参数启动内部看门狗",          "111111", "3800", "0", "400",  "",                                            ""}, // 35
      {"PowerOn_Run_WDT_Y_Clew", "Option9",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000", "下次上电自动用有关参数启动内部看门狗    YES", ""}, // 36
      {"Power_On_Run_WDT_YES",   "Option9",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",     "下次上电自动用有关参数启动内部看门狗    YES", "0350"}, // 37
      {"PowerOn_Run_WDT_N_Clew", "Option9",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700", "下次上电自动用有关参数启动内部看门狗     NO", ""}, // 38
      {"Power_On_Run_WDT_NO",    "Option9",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",     "下次上电自动用有关参数启动内部看门狗     NO", "0351"}, // 39
      {"Idle_Run_WDT_Clew",      "LabOption",        "Label",        "10", "Caption", "Idle(空闲)状态时内部看门狗停止计数",          "111111", "3800", "0", "400",  "",                                            ""}, // 40
      {"Idle_Run_WDT_YES_Clew",  "Option10",         "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000", "Idle(空闲)状态时内部看门狗停止计数      YES", ""}, // 41
      {"Idle_Run_WDT_YES",       "Option10",         "OptionButton", "0",  "Value",   "1",                                           "111010", "",     "",  "",     "Idle(空闲)状态时内部看门狗停止计数      YES", "0330"}, // 42
      {"Idle_Run_WDT_NO_Clew",   "Option10",         "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700", "Idle(空闲)状态时内部看门狗停止计数       NO", ""}, // 43
      {"Idle_Run_WDT_NO",        "Option10",         "OptionButton", "1",  "Value",   "0",                                           "111010", "",     "",  "",     "Idle(空闲)状态时内部看门狗停止计数       NO", "0331"}, // 44
      {"WDT_Prescalar",          "comWDT_Prescalar", "ComboBox",     "",   "Text",    "256",                                         "111010", "",     "",  "",     "冷启动后内部看门狗预分频数:",                 ""}, // 45
      {}, // 46
      {}, // 47
      {}, // 48
      {}, // 49
      {}, // 50
};

// English rows 0 to 50.
const OptionSourceRow kEnglish[] = {
    //  Key                       Control_Name        Control_Type    Idx   Property   Default_Value                             Flags     Width   Top  Left     Report_Text                                   Bit_Code
      {"Clew",                   "LabOption",        "Label",        "0",  "Caption", "--- During Next Power-Up ---",           "111111", "3000", "0", "1500",  "",                                           ""}, // 0
      {"Clew",                   "Option0",          "OptionButton", "0",  "Caption", "",                                       "000000", "",     "0", "90000", "",                                           ""}, // 1
      {"Clew",                   "Option0",          "OptionButton", "0",  "Value",   "",                                       "000000", "",     "",  "",      "",                                           ""}, // 2
      {"Clew",                   "Option0",          "OptionButton", "1",  "Caption", "",                                       "000000", "",     "0", "90000", "",                                           ""}, // 3
      {"Clew",                   "Option0",          "OptionButton", "1",  "Value",   "",                                       "000000", "",     "",  "",      "",                                           ""}, // 4
      {"Clock_Source_Clew",      "LabOption",        "Label",        "1",  "Caption", "Oscillator:",                            "111111", "2000", "0", "400",   "",                                           ""}, // 5
      {"InteriorOscillate_Clew", "Option1",          "OptionButton", "0",  "Caption", "On-chip RC",                             "111111", "1400", "0", "1500",  "Next download Use On-chip RC Oscillator",    ""}, // 6
      {"Interior_Oscillate",     "Option1",          "OptionButton", "0",  "Value",   "1",                                      "111010", "",     "",  "",      "Next download Use On-chip RC Oscillator",    "0210"}, // 7
      {"ExteriorOscillate_Clew", "Option1",          "OptionButton", "1",  "Caption", "Exterior Crystal",                       "111111", "2600", "0", "3000",  "Next download Use Exterior Crystal OSC",     ""}, // 8
      {"Exterior_Oscillate",     "Option1",          "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",      "Next download Use Exterior Crystal OSC",     "0211"}, // 9
      {"Half_Gain_Clew",         "LabOption",        "Label",        "2",  "Caption", "Oscillator Gain( <12MHz select Low):",   "111111", "4000", "0", "400",   "",                                           ""}, // 10
      {"Half_Gain_NO_Clew",      "Option2",          "OptionButton", "0",  "Caption", "High",                                   "111111", "1600", "0", "3800",  "Oscillator Gain:                 High gain", ""}, // 11
      {"Half_Gain_NO",           "Option2",          "OptionButton", "0",  "Value",   "1",                                      "111010", "",     "",  "",      "Oscillator Gain:                 High gain", "0261"}, // 12
      {"Half_Gain_YES_Clew",     "Option2",          "OptionButton", "1",  "Caption", "Low",                                    "111111", "1600", "0", "4600",  "Oscillator Gain:                  Low gain", ""}, // 13
      {"Half_Gain_YES",          "Option2",          "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",      "Oscillator Gain:                  Low gain", "0260"}, // 14
      {"P10_P11_Clew",           "LabOption",        "Label",        "3",  "Caption", "P1.0, P1.1:",                            "111111", "1800", "0", "400",   "",                                           ""}, // 15
      {"Disregard_P10_P11_Clew", "Option3",          "OptionButton", "1",  "Caption", "Not Related",                            "111111", "1400", "0", "1500",  "P1.0, P1.1 are not related to download",     ""}, // 16
      {"Disregard_P10_P11",      "Option3",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",      "P1.0, P1.1 are not related to download",     "0801"}, // 17
      {"P10_P11_00_Down_Clew",   "Option3",          "OptionButton", "0",  "Caption", "Must Connect to ground",                 "111111", "2600", "0", "3000",  "P1.0 and P1.1 Must Connect to ground",       ""}, // 18
      {"P10_P11_00_Download",    "Option3",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",      "P1.0 and P1.1 Must Connect to ground",       "0800"}, // 19
      {"Clear_EEPROM_Clew",      "LabOption",        "Label",        "4",  "Caption", "Clear Data Flash To 0:",                 "111111", "4000", "0", "400",   "",                                           ""}, // 20
      {"Clear_EEPROM_00H_Clew",  "Option4",          "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "3000",  "Next download Clear Data Flash To 0:  YES",  ""}, // 21
      {"Clear_EEPROM_00H",       "Option4",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",      "Next download Clear Data Flash To 0:  YES",  "0810"}, // 22
      {"Clear_EEPROM_SpiteClew", "Option4",          "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "3800",  "Next download Clear Data Flash To 0:  NO",   ""}, // 23
      {"Clear_EEPROM_Spite",     "Option4",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",      "Next download Clear Data Flash To 0:  NO",   "0811"}, // 24
      {"EN810_Delay_200mS_Clew", "LabOption",        "Label",        "5",  "Caption", "During reset increase additional time:", "111111", "4000", "0", "400",   "",                                           ""}, // 25
      {"EN810_200mS_YES_Clew",   "Option5",          "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000",  "During reset increase additional time:YES",  ""}, // 26
      {"EN810_200mS_YES",        "Option5",          "OptionButton", "0",  "Value",   "1",                                      "111010", "",     "",  "",      "During reset increase additional time:YES",  "0270"}, // 27
      {"EN810_200mS_NO_Clew",    "Option5",          "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4800",  "During reset increase additional time:NO",   ""}, // 28
      {"EN810_200mS_NO",         "Option5",          "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",      "During reset increase additional time:NO",   "0271"}, // 29
      {"Clew",                   "LabOption",        "Label",        "8",  "Caption", "--- During Next Power-Up ---",           "111111", "3000", "0", "1500",  "",                                           ""}, // 30
      {"Clew",                   "Option8",          "OptionButton", "0",  "Caption", "",                                       "000000", "",     "0", "90000", "",                                           ""}, // 31
      {"Clew",                   "Option8",          "OptionButton", "0",  "Value",   "",                                       "000000", "",     "",  "",      "",                                           ""}, // 32
      {"Clew",                   "Option8",          "OptionButton", "1",  "Caption", "",                                       "000000", "",     "0", "90000", "",                                           ""}, // 33
      {"Clew",                   "Option8",          "OptionButton", "1",  "Value",   "",                                       "000000", "",     "",  "",      "",                                           ""}, // 34
      {"Unchangeable_WDT_Clew",  "LabOption",        "Label",        "9",  "Caption", "WDTCR will be write-protected",          "111111", "3800", "0", "400",   "",                                           ""}, // 35
      {"UnchangeableWDT_Y_Clew", "Option9",          "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000",  "WDTCR will be write-protected:        YES",  ""}, // 36
      {"Unchangeable_WDT_YES",   "Option9",          "OptionButton", "0",  "Value",   "0",                                      "101010", "",     "",  "",      "WDTCR will be write-protected:        YES",  "0370"}, // 37
      {"UnchangeableWDT_N_Clew", "Option9",          "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700",  "WDTCR will be write-protected:        NO",   ""}, // 38
      {"Unchangeable_WDT_NO",    "Option9",          "OptionButton", "1",  "Value",   "1",                                      "101010", "",     "",  "",      "WDTCR will be write-protected:        NO",   "0371"}, // 39
      {"Power_On_Run_WDT_Clew",  "LabOption",        "Label",        "10", "Caption", "Enable WDT Automatically",               "111111", "3800", "0", "400",   "",                                           ""}, // 40
      {"PowerOn_Run_WDT_Y_Clew", "Option10",         "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000",  "Enable WDT Automatically:             YES",  ""}, // 41
      {"Power_On_Run_WDT_YES",   "Option10",         "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",      "Enable WDT Automatically:             YES",  "0350"}, // 42
      {"PowerOn_Run_WDT_N_Clew", "Option10",         "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700",  "Enable WDT Automatically:             NO",   ""}, // 43
      {"Power_On_Run_WDT_NO",    "Option10",         "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",      "Enable WDT Automatically:             NO",   "0351"}, // 44
      {"Idle_Run_WDT_Clew",      "LabOption",        "Label",        "11", "Caption", "WDT stop count when in idle mode",       "111111", "3800", "0", "400",   "",                                           ""}, // 45
      {"Idle_Run_WDT_YES_Clew",  "Option11",         "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000",  "WDT stop count when in idle mode:     YES",  ""}, // 46
      {"Idle_Run_WDT_YES",       "Option11",         "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",      "WDT stop count when in idle mode:     YES",  "0330"}, // 47
      {"Idle_Run_WDT_NO_Clew",   "Option11",         "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700",  "WDT stop count when in idle mode:     NO",   ""}, // 48
      {"Idle_Run_WDT_NO",        "Option11",         "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",      "WDT stop count when in idle mode:     NO",   "0331"}, // 49
      {"WDT_Prescalar",          "comWDT_Prescalar", "ComboBox",     "",   "Text",    "256",                                    "111010", "",     "",  "",      "Pre-scale value of Watchdog timer:",         ""}, // 50
};
// clang-format on

} // namespace

// Returns the Chinese rows as a read-only view over all 51 entries, 0 to 50, blank rows included,
// so indexes match the trailing row comments. Each group is a Label row followed by pairs of
// Caption and Value rows that share Control_Name and Idx. Only the Value rows carry a Bit_Code. In
// every group shown, one Value row defaults to "1" and the other to "0", so exactly one button
// starts selected. The ComboBox row 45 has no Idx and defaults its Text to "256". Label Idx runs 0
// to 4 and then jumps to 8, 9 and 10.
std::span<const OptionSourceRow> optionRowsSection5Chinese()
{
    // The span's length comes from the array itself, so adding or removing a row changes the count
    // every caller sees. Rows 25 to 29 and 46 to 50 are written as {} with no field given. They
    // exist only to hold the length at 51 and keep the r + 5 alignment with the English table. The
    // array sits in an anonymous namespace with static storage duration. The returned view
    // therefore stays valid for the whole run and never needs freeing.
    return kChinese;
}

// Returns the English rows, also 51 entries. Rows 0 to 4 and 30 to 34 are heading boxes keyed
// "Clew": their button rows have Flags "000000", an empty Default_Value and Bit_Code, and a Left
// of "90000" on the Caption rows. With these boxes in front, the same setting sits under a
// different Control_Name and Idx than in Chinese. For example, the oscillator buttons are Option0
// in Chinese but Option1 here, and the idle watchdog group is Option10 against Option11. Key and
// Bit_Code stay the same across both tables. For instance, Clear_EEPROM_00H is Chinese row 17 and
// English row 22, and both carry Bit_Code 0810.
std::span<const OptionSourceRow> optionRowsSection5English()
{
    // Built the same way as the Chinese accessor: the view spans the static array and its size is
    // fixed by the initializer. The English table has no blank rows. Its last row, 50
    // (WDT_Prescalar), matches Chinese row 45. Any row inserted in one table without a matching
    // change in the other breaks the five-row offset between the two. That includes the Bit_Code
    // pairing a caller would find by comparing Key values at r and r + 5.
    return kEnglish;
}

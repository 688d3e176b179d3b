// Rows of sections 3 and 4, the option panel shared by families 3, 4 and 5 (series "E", "F",
// "G"), in Chinese and in English. The English rows open with a heading row box, so their first
// option groups sit one row box lower. Keys, defaults, flags and bit codes are the same in both.

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Chinese rows 0 to 45; rows 46 to 55 are written empty.
const OptionSourceRow kChinese[] = {
    //  Key                       Control_Name        Control_Type    Idx   Property   Default_Value                                  Flags     Width   Top  Left     Report_Text                                    Bit_Code
      {"Clock_Source_Clew",      "LabOption",        "Label",        "0",  "Caption", "下次冷启动后时钟源为:",                       "111111", "2000", "0", "0",     "",                                            ""}, // 0
      {"InteriorOscillate_Clew", "Option0",          "OptionButton", "0",  "Caption", "内部RC振荡器",                                "111111", "1600", "0", "2300",  "下次冷启动后使用 内部 RC 振荡器         YES", ""}, // 1
      {"Interior_Oscillate",     "Option0",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "下次冷启动后使用 内部 RC 振荡器         YES", "0210"}, // 2
      {"ExteriorOscillate_Clew", "Option0",          "OptionButton", "1",  "Caption", "外部晶体或时钟",                              "111111", "1600", "0", "3800",  "下次冷启动后使用 内部 RC 振荡器         NO",  ""}, // 3
      {"Exterior_Oscillate",     "Option0",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "下次冷启动后使用 内部 RC 振荡器         NO",  "0211"}, // 4
      {"P10_P11_Clew",           "LabOption",        "Label",        "1",  "Caption", "下次冷启动P1.0,P1.1:",                        "111111", "1800", "0", "0",     "",                                            ""}, // 5
      {"Disregard_P10_P11_Clew", "Option1",          "OptionButton", "1",  "Caption", "与下载无关",                                  "111111", "1200", "0", "1860",  "下次下载时 P1.0, P1.1 与下载无关",            ""}, // 6
      {"Disregard_P10_P11",      "Option1",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "下次下载时 P1.0, P1.1 与下载无关",            "0801"}, // 7
      {"P10_P11_00_Down_Clew",   "Option1",          "OptionButton", "0",  "Caption", "等于0,0才可以下载程序",                       "111111", "3750", "0", "3170",  "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   ""}, // 8
      {"P10_P11_00_Download",    "Option1",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   "0800"}, // 9
      {"Clear_EEPROM_Clew",      "LabOption",        "Label",        "2",  "Caption", "下次下载用户应用程序时将数据Flash区一并清0:", "111111", "4000", "0", "0",     "",                                            ""}, // 10
      {"Clear_EEPROM_00H_Clew",  "Option2",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000",  "下次下载用户应用程序时将数据Flash区清0: YES", ""}, // 11
      {"Clear_EEPROM_00H",       "Option2",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "下次下载用户应用程序时将数据Flash区清0: YES", "0810"}, // 12
      {"Clear_EEPROM_SpiteClew", "Option2",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4800",  "下次下载用户应用程序时将数据Flash区清0: NO",  ""}, // 13
      {"Clear_EEPROM_Spite",     "Option2",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "下次下载用户应用程序时将数据Flash区清0: NO",  "0811"}, // 14
      {"Clew",                   "LabOption",        "Label",        "3",  "Caption", "选择清 0 下载时间可能延长(固件版本>5.0有效)", "111111", "5000", "0", "700",   "",                                            ""}, // 15
      {"Clew",                   "Option3",          "OptionButton", "0",  "Caption", "",                                            "000000", "",     "0", "90000", "",                                            ""}, // 16
      {"Clew",                   "Option3",          "OptionButton", "0",  "Value",   "",                                            "000000", "",     "",  "",      "",                                            ""}, // 17
      {"Clew",                   "Option3",          "OptionButton", "1",  "Caption", "",                                            "000000", "",     "0", "90000", "",                                            ""}, // 18
      {"Clew",                   "Option3",          "OptionButton", "1",  "Value",   "",                                            "000000", "",     "",  "",      "",                                            ""}, // 19
      {"Clear_Unused_AP_Clew",   "LabOption",        "Label",        "4",  "Caption", "本次下载时将用户程序区高端未用单元",          "111111", "3800", "0", "0",     "",                                            ""}, // 20
      {"Clear_Unused_AP_Y_Clew", "Option4",          "OptionButton", "0",  "Caption", "写成00",                                      "111111", "1200", "0", "3250",  "",                                            ""}, // 21
      {"Clear_Unused_AP_YES",    "Option4",          "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "",                                            "1600"}, // 22
      {"Clear_Unused_AP_N_Clew", "Option4",          "OptionButton", "1",  "Caption", "写成FF",                                      "111111", "1200", "0", "4200",  "",                                            ""}, // 23
      {"Clear_Unused_AP_NO",     "Option4",          "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "",                                            "1601"}, // 24
      {"Clew",                   "LabOption",        "Label",        "8",  "Caption", "以下设置只有当固件版本 >= 3.7 时有效:",       "111111", "5000", "0", "0",     "",                                            ""}, // 25
      {"Clew",                   "Option8",          "OptionButton", "0",  "Caption", "",                                            "000000", "",     "0", "90000", "",                                            ""}, // 26
      {"Clew",                   "Option8",          "OptionButton", "0",  "Value",   "",                                            "000000", "",     "",  "",      "",                                            ""}, // 27
      {"Clew",                   "Option8",          "OptionButton", "1",  "Caption", "",                                            "000000", "",     "0", "90000", "",                                            ""}, // 28
      {"Clew",                   "Option8",          "OptionButton", "1",  "Value",   "",                                            "000000", "",     "",  "",      "",                                            ""}, // 29
      {"Unchangeable_WDT_Clew",  "LabOption",        "Label",        "9",  "Caption", "启动内部看门狗后禁止改看门狗分频数",          "111111", "3800", "0", "400",   "",                                            ""}, // 30
      {"UnchangeableWDT_Y_Clew", "Option9",          "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000",  "启动内部看门狗后禁止改看门狗分频数      YES", ""}, // 31
      {"Unchangeable_WDT_YES",   "Option9",          "OptionButton", "0",  "Value",   "0",                                           "101010", "",     "",  "",      "启动内部看门狗后禁止改看门狗分频数      YES", "0370"}, // 32
      {"UnchangeableWDT_N_Clew", "Option9",          "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700",  "启动内部看门狗后禁止改看门狗分频数      NO",  ""}, // 33
      {"Unchangeable_WDT_NO",    "Option9",          "OptionButton", "1",  "Value",   "1",                                           "101010", "",     "",  "",      "启动内部看门狗后禁止改看门狗分频数      NO",  "0371"}, // 34
      {"Power_On_Run_WDT_Clew",  "LabOption",        "Label",        "10", "Caption", "上电时自动用有关参数启动内部看门狗",          "111111", "3800", "0", "400",   "",                                            ""}, // 35
      {"PowerOn_Run_WDT_Y_Clew", "Option10",         "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000",  "下次上电自动用有关参数启动内部看门狗    YES", ""}, // 36
      {"Power_On_Run_WDT_YES",   "Option10",         "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "下次上电自动用有关参数启动内部看门狗    YES", "0350"}, // 37
      {"PowerOn_Run_WDT_N_Clew", "Option10",         "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700",  "下次上电自动用有关参数启动内部看门狗    NO",  ""}, // 38
      {"Power_On_Run_WDT_NO",    "Option10",         "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "下次上电自动用有关参数启动内部看门狗    NO",  "0351"}, // 39
      {"Idle_Run_WDT_Clew",      "LabOption",        "Label",        "11", "Caption", "Idle(空闲)状态时内部看门狗停止计数",          "111111", "3800", "0", "400",   "",                                            ""}, // 40
      {"Idle_Run_WDT_YES_Clew",  "Option11",         "OptionButton", "0",  "Caption", "YES",                                         "111111", "1200", "0", "4000",  "Idle(空闲)状态时内部看门狗停止计数      YES", ""}, // 41
      {"Idle_Run_WDT_YES",       "Option11",         "OptionButton", "0",  "Value",   "0",                                           "111010", "",     "",  "",      "Idle(空闲)状态时内部看门狗停止计数      YES", "0330"}, // 42
      {"Idle_Run_WDT_NO_Clew",   "Option11",         "OptionButton", "1",  "Caption", "NO",                                          "111111", "1200", "0", "4700",  "Idle(空闲)状态时内部看门狗停止计数      NO",  ""}, // 43
      {"Idle_Run_WDT_NO",        "Option11",         "OptionButton", "1",  "Value",   "1",                                           "111010", "",     "",  "",      "Idle(空闲)状态时内部看门狗停止计数      NO",  "0331"}, // 44
      {"WDT_Prescalar",          "comWDT_Prescalar", "ComboBox",     "",   "Text",    "256",                                         "111010", "",     "",  "",      "冷启动后内部看门狗预分频数:",                 ""}, // 45
};

// English rows 0 to 50; rows 51 to 55 are written empty.
const OptionSourceRow kEnglish[] = {
    //  Key                       Control_Name        Control_Type    Idx   Property   Default_Value                        Flags     Width   Top  Left     Report_Text                                 Bit_Code
      {"Clew",                   "LabOption",        "Label",        "0",  "Caption", "--- During Next Power-Up ---",      "111111", "3000", "0", "1500",  "",                                         ""}, // 0
      {"Clew",                   "Option0",          "OptionButton", "0",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 1
      {"Clew",                   "Option0",          "OptionButton", "0",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 2
      {"Clew",                   "Option0",          "OptionButton", "1",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 3
      {"Clew",                   "Option0",          "OptionButton", "1",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 4
      {"Clock_Source_Clew",      "LabOption",        "Label",        "1",  "Caption", "Oscillator:",                       "111111", "2000", "0", "400",   "",                                         ""}, // 5
      {"InteriorOscillate_Clew", "Option1",          "OptionButton", "0",  "Caption", "On-chip RC",                        "111111", "1400", "0", "1500",  "Next download Use On-chip RC Oscillator",  ""}, // 6
      {"Interior_Oscillate",     "Option1",          "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "Next download Use On-chip RC Oscillator",  "0210"}, // 7
      {"ExteriorOscillate_Clew", "Option1",          "OptionButton", "1",  "Caption", "Exterior Crystal",                  "111111", "2600", "0", "3000",  "Next download Use Exterior Crystal OSC",   ""}, // 8
      {"Exterior_Oscillate",     "Option1",          "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "Next download Use Exterior Crystal OSC",   "0211"}, // 9
      {"P10_P11_Clew",           "LabOption",        "Label",        "2",  "Caption", "P1.0, P1.1:",                       "111111", "1800", "0", "400",   "",                                         ""}, // 10
      {"Disregard_P10_P11_Clew", "Option2",          "OptionButton", "1",  "Caption", "Not Related",                       "111111", "1400", "0", "1500",  "P1.0, P1.1 are not related to download",   ""}, // 11
      {"Disregard_P10_P11",      "Option2",          "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "P1.0, P1.1 are not related to download",   "0801"}, // 12
      {"P10_P11_00_Down_Clew",   "Option2",          "OptionButton", "0",  "Caption", "Must Connect to ground",            "111111", "2600", "0", "3000",  "P1.0 and P1.1 Must Connect to ground",     ""}, // 13
      {"P10_P11_00_Download",    "Option2",          "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "P1.0 and P1.1 Must Connect to ground",     "0800"}, // 14
      {"Clear_EEPROM_Clew",      "LabOption",        "Label",        "3",  "Caption", "Clear Data Flash To 0:",            "111111", "4000", "0", "400",   "",                                         ""}, // 15
      {"Clear_EEPROM_00H_Clew",  "Option3",          "OptionButton", "0",  "Caption", "YES",                               "111111", "1200", "0", "3000",  "Next download Clear Data Flash To 0: YES", ""}, // 16
      {"Clear_EEPROM_00H",       "Option3",          "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "Next download Clear Data Flash To 0: YES", "0810"}, // 17
      {"Clear_EEPROM_SpiteClew", "Option3",          "OptionButton", "1",  "Caption", "NO",                                "111111", "1200", "0", "3800",  "Next download Clear Data Flash To 0: NO",  ""}, // 18
      {"Clear_EEPROM_Spite",     "Option3",          "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "Next download Clear Data Flash To 0: NO",  "0811"}, // 19
      {"Clew",                   "LabOption",        "Label",        "4",  "Caption", "--- This time download ---",        "111111", "5000", "0", "1400",  "",                                         ""}, // 20
      {"Clew",                   "Option4",          "OptionButton", "0",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 21
      {"Clew",                   "Option4",          "OptionButton", "0",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 22
      {"Clew",                   "Option4",          "OptionButton", "1",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 23
      {"Clew",                   "Option4",          "OptionButton", "1",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 24
      {"Clear_Unused_AP_Clew",   "LabOption",        "Label",        "5",  "Caption", "Didn't yet use of the application", "111111", "3800", "0", "0",     "",                                         ""}, // 25
      {"Clear_Unused_AP_Y_Clew", "Option5",          "OptionButton", "0",  "Caption", "Write 0",                           "111111", "1200", "0", "3000",  "",                                         ""}, // 26
      {"Clear_Unused_AP_YES",    "Option5",          "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "",                                         "1600"}, // 27
      {"Clear_Unused_AP_N_Clew", "Option5",          "OptionButton", "1",  "Caption", "Write FF",                          "111111", "1200", "0", "4200",  "",                                         ""}, // 28
      {"Clear_Unused_AP_NO",     "Option5",          "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "",                                         "1601"}, // 29
      {"Clew",                   "LabOption",        "Label",        "8",  "Caption", "--- During Next Power-Up ---",      "111111", "3000", "0", "1500",  "",                                         ""}, // 30
      {"Clew",                   "Option8",          "OptionButton", "0",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 31
      {"Clew",                   "Option8",          "OptionButton", "0",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 32
      {"Clew",                   "Option8",          "OptionButton", "1",  "Caption", "",                                  "000000", "",     "0", "90000", "",                                         ""}, // 33
      {"Clew",                   "Option8",          "OptionButton", "1",  "Value",   "",                                  "000000", "",     "",  "",      "",                                         ""}, // 34
      {"Unchangeable_WDT_Clew",  "LabOption",        "Label",        "9",  "Caption", "WDTCR will be write-protected",     "111111", "3800", "0", "400",   "",                                         ""}, // 35
      {"UnchangeableWDT_Y_Clew", "Option9",          "OptionButton", "0",  "Caption", "YES",                               "111111", "1200", "0", "4000",  "WDTCR will be write-protected:       YES", ""}, // 36
      {"Unchangeable_WDT_YES",   "Option9",          "OptionButton", "0",  "Value",   "0",                                 "101010", "",     "",  "",      "WDTCR will be write-protected:       YES", "0370"}, // 37
      {"UnchangeableWDT_N_Clew", "Option9",          "OptionButton", "1",  "Caption", "NO",                                "111111", "1200", "0", "4700",  "WDTCR will be write-protected:       NO",  ""}, // 38
      {"Unchangeable_WDT_NO",    "Option9",          "OptionButton", "1",  "Value",   "1",                                 "101010", "",     "",  "",      "WDTCR will be write-protected:       NO",  "0371"}, // 39
      {"Power_On_Run_WDT_Clew",  "LabOption",        "Label",        "10", "Caption", "Enable WDT Automatically",          "111111", "3800", "0", "400",   "",                                         ""}, // 40
      {"PowerOn_Run_WDT_Y_Clew", "Option10",         "OptionButton", "0",  "Caption", "YES",                               "111111", "1200", "0", "4000",  "Enable WDT Automatically:            YES", ""}, // 41
      {"Power_On_Run_WDT_YES",   "Option10",         "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "Enable WDT Automatically:            YES", "0350"}, // 42
      {"PowerOn_Run_WDT_N_Clew", "Option10",         "OptionButton", "1",  "Caption", "NO",                                "111111", "1200", "0", "4700",  "Enable WDT Automatically:            NO",  ""}, // 43
      {"Power_On_Run_WDT_NO",    "Option10",         "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "Enable WDT Automatically:            NO",  "0351"}, // 44
      {"Idle_Run_WDT_Clew",      "LabOption",        "Label",        "11", "Caption", "WDT stop count when in idle mode",  "111111", "3800", "0", "400",   "",                                         ""}, // 45
      {"Idle_Run_WDT_YES_Clew",  "Option11",         "OptionButton", "0",  "Caption", "YES",                               "111111", "1200", "0", "4000",  "WDT stop count when in idle mode:    YES", ""}, // 46
      {"Idle_Run_WDT_YES",       "Option11",         "OptionButton", "0",  "Value",   "0",                                 "111010", "",     "",  "",      "WDT stop count when in idle mode:    YES", "0330"}, // 47
      {"Idle_Run_WDT_NO_Clew",   "Option11",         "OptionButton", "1",  "Caption", "NO",                                "111111", "1200", "0", "4700",  "WDT stop count when in idle mode:    NO",  ""}, // 48
      {"Idle_Run_WDT_NO",        "Option11",         "OptionButton", "1",  "Value",   "1",                                 "111010", "",     "",  "",      "WDT stop count when in idle mode:    NO",  "0331"}, // 49
      {"WDT_Prescalar",          "comWDT_Prescalar", "ComboBox",     "",   "Text",    "256",                               "111010", "",     "",  "",      "Pre-scale value of Watchdog timer:",       ""}, // 50
};
// clang-format on

} // namespace

// The Chinese span holds 46 rows: row boxes 0 to 4 and 8 to 11 of five rows each, then one
// ComboBox row for WDT_Prescalar with an empty Idx and default 256. Box 3 is a note whose button
// rows are spacers. Box 4 holds the captions 写成00 and 写成FF; its rows have an empty Report_Text and
// Bit_Codes that begin with 16, where the other coded rows begin with 0. The Unchangeable_WDT
// value rows carry Flags 101010, where the other value rows carry 111010.
std::span<const OptionSourceRow> optionRowsSection34Chinese()
{
    // The span covers the array itself, so size() is 46; rows 46 to 55 are not part of it.
    return kChinese;
}

// The English span holds 51 rows: boxes 0 to 5 and 8 to 11, plus the ComboBox row. Box 0 is a
// heading with spacer buttons, so clock source, P1.0/P1.1 and data-flash clearing sit in boxes 1
// to 3 instead of 0 to 2. Box 4 is a second heading where the Chinese rows have a note, and the
// unused-space choice moves from box 4 to box 5. From box 8 on, both sets use the same boxes, keys
// and bit codes. Below box 8 the same Idx names different options in the two sets, so a lookup by
// Idx must pick the table by language first.
std::span<const OptionSourceRow> optionRowsSection34English()
{
    // Here too the span covers only the array, so size() is 51; rows 51 to 55 are not part of it.
    return kEnglish;
}

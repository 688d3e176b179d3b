// Rows of section 6, the option panel of family 7: eleven option groups in option bytes 0, 3, 4
// and 8, Chinese texts only. The data EEPROM group has three buttons (Option3(0) to (2)).

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Rows 0 to 52.
const OptionSourceRow kSection6[] = {
    //  Key                       Control_Name        Control_Type    Idx   Property   Default_Value                             Flags     Width   Top  Left    Report_Text                                    Bit_Code
      {"Clock_Source_Clew",      "LabOption",        "Label",        "0",  "Caption", "下次冷启动后时钟源为:",                  "111111", "2000", "0", "0",    "",                                            ""}, // 0
      {"InteriorOscillate_Clew", "Option0",          "OptionButton", "0",  "Caption", "内部RC振荡器",                           "111111", "1600", "0", "2300", "下次冷启动后使用 内部 RC 振荡器         YES", ""}, // 1
      {"Interior_Oscillate",     "Option0",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "下次冷启动后使用 内部 RC 振荡器         YES", "0310"}, // 2
      {"ExteriorOscillate_Clew", "Option0",          "OptionButton", "1",  "Caption", "外部晶体或时钟",                         "111111", "1600", "0", "3800", "下次冷启动后使用 内部 RC 振荡器         NO",  ""}, // 3
      {"Exterior_Oscillate",     "Option0",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "下次冷启动后使用 内部 RC 振荡器         NO",  "0311"}, // 4
      {"Half_Gain_Clew",         "LabOption",        "Label",        "1",  "Caption", "振荡放大器增益:",                        "111111", "2000", "0", "0",    "",                                            ""}, // 5
      {"Half_Gain_YES_Clew",     "Option1",          "OptionButton", "0",  "Caption", "1/2 gain",                               "111111", "1600", "0", "2300", "振荡放大器增益:                   1/2 gain",  ""}, // 6
      {"Half_Gain_YES",          "Option1",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "振荡放大器增益:                   1/2 gain",  "0360"}, // 7
      {"Half_Gain_NO_Clew",      "Option1",          "OptionButton", "1",  "Caption", "full gain",                              "111111", "1600", "0", "3800", "振荡放大器增益:                  full gain",  ""}, // 8
      {"Half_Gain_NO",           "Option1",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "振荡放大器增益:                  full gain",  "0361"}, // 9
      {"P10_P11_Clew",           "LabOption",        "Label",        "2",  "Caption", "下次冷启动P1.0,P1.1:",                   "111111", "1800", "0", "0",    "",                                            ""}, // 10
      {"Disregard_P10_P11_Clew", "Option2",          "OptionButton", "1",  "Caption", "与下载无关",                             "111111", "1200", "0", "1860", "下次下载时 P1.0, P1.1 与下载无关",            ""}, // 11
      {"Disregard_P10_P11",      "Option2",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "下次下载时 P1.0, P1.1 与下载无关",            "0801"}, // 12
      {"P10_P11_00_Down_Clew",   "Option2",          "OptionButton", "0",  "Caption", "等于0,0才可以下载程序",                  "111111", "3750", "0", "3170", "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   ""}, // 13
      {"P10_P11_00_Download",    "Option2",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "下次冷启动须 P1.0,P1.1=0,0 才可以下载程序",   "0800"}, // 14
      {"Clear_EEPROM_Clew",      "LabOption",        "Label",        "3",  "Caption", "下次下载时将数据 EEPROM 区",             "111111", "3800", "0", "0",    "",                                            ""}, // 15
      {"Clear_EEPROM_00H_Clew",  "Option3",          "OptionButton", "0",  "Caption", "清0(略耗时)",                            "111111", "1800", "0", "2450", "下次下载用户程序时将数据 EEPROM 区清 0",      ""}, // 16
      {"Clear_EEPROM_00H",       "Option3",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "下次下载用户程序时将数据 EEPROM 区清 0",      "0840"}, // 17
      {"Clear_EEPROM_FFH_Clew",  "Option3",          "OptionButton", "1",  "Caption", "擦成FF",                                 "111111", "1200", "0", "3750", "下次下载用户程序时将数据 EEPROM 区擦成 FF",   ""}, // 18
      {"Clear_EEPROM_FFH",       "Option3",          "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",     "下次下载用户程序时将数据 EEPROM 区擦成 FF",   "0810"}, // 19
      {"Clear_EEPROM_SpiteClew", "Option3",          "OptionButton", "2",  "Caption", "不管",                                   "111111", "1200", "0", "4700", "下次下载用户程序时不改变 EEPROM 区数据",      ""}, // 20
      {"Clear_EEPROM_Spite",     "Option3",          "OptionButton", "2",  "Value",   "1",                                      "111010", "",     "",  "",     "下次下载用户程序时不改变 EEPROM 区数据",      "0841"}, // 21
      {"Clear_Unused_AP_Clew",   "LabOption",        "Label",        "4",  "Caption", "本次下载时将用户程序区高端未用单元",     "111111", "3800", "0", "0",    "",                                            ""}, // 22
      {"Clear_Unused_AP_Y_Clew", "Option4",          "OptionButton", "0",  "Caption", "清0(略耗时)",                            "111111", "1800", "0", "3150", "",                                            ""}, // 23
      {"Clear_Unused_AP_YES",    "Option4",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "",                                            "0830"}, // 24
      {"Clear_Unused_AP_N_Clew", "Option4",          "OptionButton", "1",  "Caption", "擦成FF",                                 "111111", "1200", "0", "4500", "",                                            ""}, // 25
      {"Clear_Unused_AP_NO",     "Option4",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "",                                            "0831"}, // 26
      {"Unchangeable_WDT_Clew",  "LabOption",        "Label",        "8",  "Caption", "启动内部看门狗后禁止改看门狗分频数",     "111111", "3800", "0", "0",    "",                                            ""}, // 27
      {"UnchangeableWDT_Y_Clew", "Option8",          "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000", "启动内部看门狗后禁止改看门狗分频数      YES", ""}, // 28
      {"Unchangeable_WDT_YES",   "Option8",          "OptionButton", "0",  "Value",   "0",                                      "101010", "",     "",  "",     "启动内部看门狗后禁止改看门狗分频数      YES", "0470"}, // 29
      {"UnchangeableWDT_N_Clew", "Option8",          "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700", "启动内部看门狗后禁止改看门狗分频数      NO",  ""}, // 30
      {"Unchangeable_WDT_NO",    "Option8",          "OptionButton", "1",  "Value",   "1",                                      "101010", "",     "",  "",     "启动内部看门狗后禁止改看门狗分频数      NO",  "0471"}, // 31
      {"Power_On_Run_WDT_Clew",  "LabOption",        "Label",        "9",  "Caption", "下次上电时自动用有关参数启动内部看门狗", "111111", "3800", "0", "0",    "",                                            ""}, // 32
      {"PowerOn_Run_WDT_Y_Clew", "Option9",          "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000", "下次冷启动自动用有关参数启动内部看门狗  YES", ""}, // 33
      {"Power_On_Run_WDT_YES",   "Option9",          "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "下次冷启动自动用有关参数启动内部看门狗  YES", "0450"}, // 34
      {"PowerOn_Run_WDT_N_Clew", "Option9",          "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700", "下次冷启动自动用有关参数启动内部看门狗  NO",  ""}, // 35
      {"Power_On_Run_WDT_NO",    "Option9",          "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "下次冷启动自动用有关参数启动内部看门狗  NO",  "0451"}, // 36
      {"Idle_Run_WDT_Clew",      "LabOption",        "Label",        "10", "Caption", "下次Idle(空闲)状态时内部看门狗停止计数", "111111", "3800", "0", "0",    "",                                            ""}, // 37
      {"Idle_Run_WDT_YES_Clew",  "Option10",         "OptionButton", "0",  "Caption", "YES",                                    "111111", "1200", "0", "4000", "下次Idle(空闲)状态时内部看门狗停止计数  YES", ""}, // 38
      {"Idle_Run_WDT_YES",       "Option10",         "OptionButton", "0",  "Value",   "0",                                      "111010", "",     "",  "",     "下次Idle(空闲)状态时内部看门狗停止计数  YES", "0430"}, // 39
      {"Idle_Run_WDT_NO_Clew",   "Option10",         "OptionButton", "1",  "Caption", "NO",                                     "111111", "1200", "0", "4700", "下次Idle(空闲)状态时内部看门狗停止计数  NO",  ""}, // 40
      {"Idle_Run_WDT_NO",        "Option10",         "OptionButton", "1",  "Value",   "1",                                      "111010", "",     "",  "",     "下次Idle(空闲)状态时内部看门狗停止计数  NO",  "0431"}, // 41
      {"WDT_Prescalar",          "comWDT_Prescalar", "ComboBox",     "",   "Text",    "256",                                    "111010", "",     "",  "",     "下次冷启动后内部看门狗预分频数:",             ""}, // 42
      {"LowU_Unwrite_Clew",      "LabOption",        "Label",        "11", "Caption", "EEPROM 低压写保护:",                     "111111", "1800", "0", "1200", "",                                            ""}, // 43
      {"LowU_Unwrite_YES_Clew",  "Option11",         "OptionButton", "0",  "Caption", "YES",                                    "111111", "800",  "0", "3060", "EEPROM 低压写保护                       YES", ""}, // 44
      {"LowU_Unwrite_YES",       "Option11",         "OptionButton", "0",  "Value",   "1",                                      "111010", "",     "",  "",     "EEPROM 低压写保护                       YES", "0070"}, // 45
      {"LowU_Unwrite_NO_Clew",   "Option11",         "OptionButton", "1",  "Caption", "NO",                                     "111111", "800",  "0", "3970", "EEPROM 低压写保护                       NO",  ""}, // 46
      {"LowU_Unwrite_NO",        "Option11",         "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",     "EEPROM 低压写保护                       NO",  "0071"}, // 47
      {"Low_Voltage_Reset_Clew", "LabOption",        "Label",        "12", "Caption", "允许掉电复位:",                          "111111", "1800", "0", "1200", "",                                            ""}, // 48
      {"LowU_Reset_YES_Clew",    "Option12",         "OptionButton", "0",  "Caption", "YES",                                    "111111", "800",  "0", "3060", "允许掉电复位                            YES", ""}, // 49
      {"LowU_Reset_YES",         "Option12",         "OptionButton", "0",  "Value",   "1",                                      "111010", "",     "",  "",     "允许掉电复位                            YES", "0060"}, // 50
      {"LowU_Reset_NO_Clew",     "Option12",         "OptionButton", "1",  "Caption", "NO",                                     "111111", "800",  "0", "3970", "允许掉电复位                            NO",  ""}, // 51
      {"LowU_Reset_NO",          "Option12",         "OptionButton", "1",  "Value",   "0",                                      "111010", "",     "",  "",     "允许掉电复位                            NO",  "0061"}, // 52
};
// clang-format on

} // namespace

// Rows 0 to 52 of section 6. Span index k is table row k. fill_option_table_6_field and
// familySection both stop at row 52, so a row added past 52 is never stored or searched, and
// reordering rows changes the numbers findOptionRow returns. Labels (Control_Name "LabOption")
// carry in Idx the number of the group they head; label 3, for example, heads Option3. Each button
// has a Caption row holding its text, Width and Left, followed by a Value row with the same name
// and Idx. Only Value rows carry a Bit_Code. In every group exactly one Value row defaults to "1".
// Option2 lists index 1 before index 0.
std::span<const OptionSourceRow> optionRowsSection6()
{
    // The array has static storage, so the span stays valid after return, and its length, 53,
    // comes from the initializer. Read through cell(), the flags "111010" give Visible 1,
    // Enabled_Idle 1, Visible_Busy 1, Enabled_Busy 0, Visible_Locked 1 and Enabled_Locked 0. Rows
    // 29 and 31 ("101010") differ from this only in Enabled_Idle 0. Row 42, the ComboBox, sets
    // Text rather than Value and has an empty Idx and Bit_Code.
    return kSection6;
}

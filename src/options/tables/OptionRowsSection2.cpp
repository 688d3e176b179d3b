// Rows of section 2, the option panel of family 2 (series "C"): six options in option byte 1,
// in groups of five rows per row box (label, then caption and value row of each button). One set
// of rows serves both languages. Row boxes 2, 8 and 9 show a note only; spacer rows keep their
// buttons out of view.

#include "options/tables/OptionSourceRows.h"

namespace {

// clang-format off
// Rows 0 to 44.
const OptionSourceRow kSection2[] = {
    //  Key                       Control_Name Control_Type    Idx   Property   Default_Value                                            Flags     Width   Top  Left     Report_Text                                    Bit_Code
      {"Double_speed_Clew",      "LabOption", "Label",        "0",  "Caption", "Double speed / 双倍速:",                                "111111", "2000", "0", "0",     "",                                            ""}, // 0
      {"Double_speed_YES_Clew",  "Option0",   "OptionButton", "0",  "Caption", "6T/双倍速",                                             "111111", "1600", "0", "2300",  "Double speed / 双倍速:           6T/双倍速",  ""}, // 1
      {"Double_speed_YES",       "Option0",   "OptionButton", "0",  "Value",   "0",                                                     "111010", "",     "",  "",      "Double speed / 双倍速:           6T/双倍速",  "0100"}, // 2
      {"Double_speed_NO_Clew",   "Option0",   "OptionButton", "1",  "Caption", "12T/单倍速",                                            "111111", "1600", "0", "3800",  "Double speed / 双倍速:          12T/单倍速",  ""}, // 3
      {"Double_speed_NO",        "Option0",   "OptionButton", "1",  "Value",   "1",                                                     "111010", "",     "",  "",      "Double speed / 双倍速:          12T/单倍速",  "0101"}, // 4
      {"Half_Gain_Clew",         "LabOption", "Label",        "1",  "Caption", "振荡放大器增益:",                                       "111111", "2000", "0", "0",     "",                                            ""}, // 5
      {"Half_Gain_YES_Clew",     "Option1",   "OptionButton", "0",  "Caption", "1/2 gain",                                              "111111", "1600", "0", "2300",  "振荡放大器增益:                   1/2 gain",  ""}, // 6
      {"Half_Gain_YES",          "Option1",   "OptionButton", "0",  "Value",   "0",                                                     "111010", "",     "",  "",      "振荡放大器增益:                   1/2 gain",  "0140"}, // 7
      {"Half_Gain_NO_Clew",      "Option1",   "OptionButton", "1",  "Caption", "full gain",                                             "111111", "1600", "0", "3800",  "振荡放大器增益:                  full gain",  ""}, // 8
      {"Half_Gain_NO",           "Option1",   "OptionButton", "1",  "Value",   "1",                                                     "111010", "",     "",  "",      "振荡放大器增益:                  full gain",  "0141"}, // 9
      {"Clew",                   "LabOption", "Label",        "2",  "Caption", "如需低功耗,16MHz 以下振荡器增益可选 1/2 gain",          "111111", "4000", "0", "650",   "",                                            ""}, // 10
      {"Clew",                   "Option2",   "OptionButton", "0",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 11
      {"Clew",                   "Option2",   "OptionButton", "0",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 12
      {"Clew",                   "Option2",   "OptionButton", "1",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 13
      {"Clew",                   "Option2",   "OptionButton", "1",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 14
      {"P10_P11_Clew",           "LabOption", "Label",        "3",  "Caption", "下次冷启动P1.0,P1.1",                                   "111111", "1800", "0", "0",     "",                                            ""}, // 15
      {"Disregard_P10_P11_Clew", "Option3",   "OptionButton", "1",  "Caption", "与下载无关",                                            "111111", "1200", "0", "1800",  "下次下载时 P1.0, P1.1 与下载无关",            ""}, // 16
      {"Disregard_P10_P11",      "Option3",   "OptionButton", "1",  "Value",   "1",                                                     "111010", "",     "",  "",      "下次下载时 P1.0, P1.1 与下载无关",            "0121"}, // 17
      {"P10_P11_00_Down_Clew",   "Option3",   "OptionButton", "0",  "Caption", "等于0,0才可下载,快速启动",                              "111111", "3650", "0", "2980",  "下次冷启动须 P1.0,P1.1=0,0 才下载, 快速启动", ""}, // 18
      {"P10_P11_00_Download",    "Option3",   "OptionButton", "0",  "Value",   "0",                                                     "111010", "",     "",  "",      "下次冷启动须 P1.0,P1.1=0,0 才下载, 快速启动", "0120"}, // 19
      {"AUX_RAM_Enable_Clew",    "LabOption", "Label",        "4",  "Caption", "内部扩展AUX-RAM:",                                      "111111", "1800", "0", "0",     "",                                            ""}, // 20
      {"AUX_RAM_Enable_NO_Clew", "Option4",   "OptionButton", "0",  "Caption", "禁止访问",                                              "111111", "1200", "0", "1860",  "内部扩展AUX-RAM:                 禁止访问",   ""}, // 21
      {"AUX_RAM_Enable_NO",      "Option4",   "OptionButton", "0",  "Value",   "0",                                                     "111010", "",     "",  "",      "内部扩展AUX-RAM:                 禁止访问",   "0160"}, // 22
      {"AUX_RAM_Enable_Y_Clew",  "Option4",   "OptionButton", "1",  "Caption", "允许访问(强烈推荐)",                                    "111111", "3200", "0", "3170",  "内部扩展AUX-RAM:        允许访问(强烈推荐)",  ""}, // 23
      {"AUX_RAM_Enable_YES",     "Option4",   "OptionButton", "1",  "Value",   "1",                                                     "111010", "",     "",  "",      "内部扩展AUX-RAM:        允许访问(强烈推荐)",  "0161"}, // 24
      {"Clear_EEPROM_Clew",      "LabOption", "Label",        "5",  "Caption", "下次下载用户应用程序时将数据Flash区一并擦除",           "111111", "4800", "0", "0",     "",                                            ""}, // 25
      {"Clear_EEPROM_FFH_Clew",  "Option5",   "OptionButton", "0",  "Caption", "YES",                                                   "111111", "1200", "0", "4000",  "下次下载用户应用程序时将数据Flash区擦除:YES", ""}, // 26
      {"Clear_EEPROM_FFH",       "Option5",   "OptionButton", "0",  "Value",   "0",                                                     "111010", "",     "",  "",      "下次下载用户应用程序时将数据Flash区擦除:YES", "0130"}, // 27
      {"Clear_EEPROM_SpiteClew", "Option5",   "OptionButton", "1",  "Caption", "NO",                                                    "111111", "1200", "0", "4700",  "下次下载用户应用程序时将数据Flash区擦除: NO", ""}, // 28
      {"Clear_EEPROM_Spite",     "Option5",   "OptionButton", "1",  "Value",   "1",                                                     "111010", "",     "",  "",      "下次下载用户应用程序时将数据Flash区擦除: NO", "0131"}, // 29
      {"Clew",                   "LabOption", "Label",        "8",  "Caption", "以下功能仅针对 QMK25C84RC/RD+ 系列单片机新版本C版有效", "111111", "5500", "0", "200",   "",                                            ""}, // 30
      {"Clew",                   "Option8",   "OptionButton", "0",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 31
      {"Clew",                   "Option8",   "OptionButton", "0",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 32
      {"Clew",                   "Option8",   "OptionButton", "1",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 33
      {"Clew",                   "Option8",   "OptionButton", "1",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 34
      {"Clew",                   "LabOption", "Label",        "9",  "Caption", "2005年6月以后供货",                                     "111111", "4000", "0", "1800",  "",                                            ""}, // 35
      {"Clew",                   "Option9",   "OptionButton", "0",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 36
      {"Clew",                   "Option9",   "OptionButton", "0",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 37
      {"Clew",                   "Option9",   "OptionButton", "1",  "Caption", "",                                                      "000000", "",     "0", "90000", "",                                            ""}, // 38
      {"Clew",                   "Option9",   "OptionButton", "1",  "Value",   "",                                                      "000000", "",     "",  "",      "",                                            ""}, // 39
      {"Reset_Close_WDT_Clew",   "LabOption", "Label",        "10", "Caption", "用户软件启动内部看门狗后",                              "111111", "2500", "0", "0",     "",                                            ""}, // 40
      {"Reset_Close_WDT_N_Clew", "Option10",  "OptionButton", "1",  "Caption", "只有停电关看门狗",                                      "111111", "1800", "0", "2200",  "用户软件启动内部看门狗后:  只有停电关看门狗", ""}, // 41
      {"Reset_Close_WDT_NO",     "Option10",  "OptionButton", "1",  "Value",   "0",                                                     "111010", "",     "",  "",      "用户软件启动内部看门狗后:  只有停电关看门狗", "0170"}, // 42
      {"Reset_Close_WDT_Y_Clew", "Option10",  "OptionButton", "0",  "Caption", "复位关看门狗",                                          "111111", "3750", "0", "4000",  "用户软件启动内部看门狗后:     复位关看门狗",  ""}, // 43
      {"Reset_Close_WDT_YES",    "Option10",  "OptionButton", "0",  "Value",   "1",                                                     "111010", "",     "",  "",      "用户软件启动内部看门狗后:     复位关看门狗",  "0171"}, // 44
};
// clang-format on

} // namespace

// The span views the 45 rows of kSection2: nine row boxes of five rows each, with LabOption Idx 0
// to 5 and 8 to 10. The array is static, so the span stays valid for the whole run. In each box
// the label row comes first, then a caption row and a value row for each button. Boxes 3 and 10
// list the button with Idx 1 before the one with Idx 0, so row order does not follow Idx. Caption
// rows carry Width and Left. Value rows leave those empty and carry the Bit_Code, and each
// non-empty Bit_Code begins with 01.
std::span<const OptionSourceRow> optionRowsSection2()
{
    // The span covers the whole array, so its size is the row count, 45, with no empty trailing
    // rows.
    return kSection2;
}

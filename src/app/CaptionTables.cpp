/*
 * Fixed caption tables for the main window in two languages, handed out by accessors as spans over
 * static arrays, or as a reference, that stay valid for the whole program. A caption row ties a
 * control name, sometimes with an index in parentheses, to its design caption, an English caption
 * and a source that says how the English caption is taken. A tab row ties a key to its two
 * captions and the name of the page control shown under it. Callers read the tables; nothing here
 * changes them or looks up a control.
 */
#include "app/CaptionTables.h"

namespace CaptionTables {
namespace {

// clang-format off
const ToggleCaptions kChineseToggles = {
    "自动循环发送", "停止循环发送", "自动发送", "停止自动发送",
    "打开串口", "关闭串口", "收缩主窗体", "恢复主窗体",
};
// Eight captions in the same order as the Chinese set, in pairs of a state and its opposite: round
// send and stop, repeated send and stop, open and close the port, shrink and restore. An index
// that is right for one language is therefore right for the other.
const ToggleCaptions kEnglishToggles = {
    "Round Send", "Stop Round", "Repeet Send", "Stop Repeet",
    "Open COM", "Close COM", "Shrink", "Resume",
};

// The main English table. Most rows are From::Text, with the English column holding the caption
// itself. The rows with a null English column name a toggle source instead (Round_Send,
// Repeet_Send, Shrink, Open_COM), so their English caption is not stored here. The
// cheClearDataBuffer row is From::CopyOf, and its English column holds another control's name
// (cheClearAP_Buffer), not a caption. Several LabLock and Label rows keep an empty English string.
// That differs from the null of the toggle rows. Control names repeat with different indices, such
// as Label2(0) and Label2(7), and each one is a separate control.
const CaptionRow kEnglishRows[] = {
    // Step frames and the file area
    // control                          design caption, English caption, source
    {"Frame1",                          "Step1/步骤1: Select MCU Type  选择单片机型号", "Step1: Select MCU Type", From::Text},
    {"Frame5",                          "Step2/步骤2: Open File / 打开文件(文件范围内未用区域填00)", "Step2: Open File(fill 00 in unused field within file range)", From::Text},
    {"Frame3",                          "Step3/步骤3: Select COM Port,Max Baud/选择串行口,最高波特率", "Step3: Select Serial Port and Max and Min Baud Rate", From::Text},
    {"Frame2",                          "Step4/步骤4: Double Speed  设置双倍速, 缺省为普通速度", "Step4: Set Options", From::Text},
    {"Frame6",                          "Step5/步骤5: Download/下载  先点下载按钮再MCU上电复位-冷启动", "Step5: Download. Press Download button here, then Press Power On/Off button on the tool board ", From::Text},
    {"Label2(0)",                       "起始地址(HEX)", "Start(HEX)", From::Text},
    {"LabFileCheckSum",                 "校验和", "Check Sum", From::Text},
    {"cheClearAP_Buffer",               "打开文件前清0缓冲", "Clear Buffer to 0", From::Text},
    {"cheClearDataBuffer",              "打开文件前清0缓冲", "cheClearAP_Buffer", From::CopyOf},
    {"comLoadFile",                     "OpenFile/打开文件", "OpenFile", From::Text},
    {"comLoadDataFile",                 "打开数据文件", "OpenDataFile", From::Text},
    {"LabMaxBaud(0)",                   "最高波特率:", " Max Baud Rate:", From::Text},
    {"LabMaxBaud(1)",                   "请尝试提高最低波特率或使最高波特率=  最低波特率:", "Try to improve Min Baud or Max Baud = Min Baud:", From::Text},
    // Chip option check and auto-increment pages
    // control                          design caption, English caption, source
    {"LabLock(15)",                     "仅检测单片机内部选项、固件版本号，不会擦除、修改任何单元。", "", From::Text},
    {"LabLock(16)",                     "先点击检查按钮再给 MCU 上电复位-冷启动", "", From::Text},
    {"comReadChipLock",                 "Test Option / 检查 MCU 固件版本号及选项", "Test Option", From::Text},
    {"Label4(0)",                       "               改变以下参数后请重新打开文件", "Re-open the file after changed the following parameters", From::Text},
    {"frmAP_FileIncrease",              "程序文件自动增量", "AP Automatic increment", From::Text},
    {"frmDtat_FileIncrease",            "数据文件自动增量", "Data Automatic increment", From::Text},
    {"Label4(8)",                       "存放地址(HEX)", "Address(HEX) ", From::Text},
    {"Label4(1)",                       "字节数", "bytes", From::Text},
    {"Label4(3)",                       "增量", "increment length", From::Text},
    {"Label4(2)",                       "下一个值(10进制)", "NextValue(10 base)", From::Text},
    {"cheAuto_Increase",                "启用自动增量", "Enable", From::Text},
    {"Label4(7)",                       "下一个值存储格式:", "The format of next value: ", From::Text},
    {"optAuto_Increase(0)",             "16进制", "HEX", From::Text},
    {"optAuto_Increase(1)",             "十进制", "Decimal", From::Text},
    {"optAuto_Increase(2)",             "ASCII码", "ASCII", From::Text},
    {"Label4(12)",                      "存放地址(HEX)", "Address(HEX)", From::Text},
    {"Label4(6)",                       "字节数", "bytes", From::Text},
    {"Label4(5)",                       "增量", "increment length", From::Text},
    {"Label4(9)",                       "下一个值(10进制)", "next value (10 base)", From::Text},
    {"cheData_Auto_Increase",           "启用自动增量", "Enable", From::Text},
    {"Label4(4)",                       "下一个值存储格式:", "The format of next value: ", From::Text},
    {"optData_Auto_Increase(0)",        "16进制", "HEX", From::Text},
    {"optData_Auto_Increase(1)",        "十进制", "Decimal", From::Text},
    {"optData_Auto_Increase(2)",        "ASCII码", "ASCII", From::Text},
    // Project page
    // control                          design caption, English caption, source
    {"labBatchFileName",                "工程文件名:", "Project Nam", From::Text},
    {"comOpenBatchFile",                "打开工程文件", "Open Project", From::Text},
    {"comSaveBatchFile",                "保存工程文件", "Save Project", From::Text},
    {"comLockOptions",                  "锁定参数和选项", "Lock Parameters and Options", From::Text},
    {"comUnlockOptions",                "解除参数和选项锁定", "Modify Parameters and Options", From::Text},
    {"Label16",                         "工程文件保存了下载应用程序时需要的参数、选项和应用程序代码", "", From::Text},
    {"Label17",                         "此项功能便于多品种批量生产管理", "", From::Text},
    {"Command1",                        "使用说明", "User Help", From::Text},
    // Serial debug assistant
    // control                          design caption, English caption, source
    {"Frame24",                         "多字串发送区", "Send Strings", From::Text},
    {"Label18",                         "发送", "Send", From::Text},
    {"Label13",                         "字符串", "Strings", From::Text},
    {"comSpreadAutoSend",               "自动循环发送", nullptr, From::Round_Send},
    {"frmReceive",                      "接收区/键盘发送区", "Receive", From::Text},
    {"optReceiveHex(1)",                "十六进制显示", "HEX", From::Text},
    {"optReceiveHex(0)",                "字符格式显示", "String", From::Text},
    {"comDebugClear(0)",                "清接收区", "Clear Receive", From::Text},
    {"frmSend",                         "单字串发送区:", "Send a String", From::Text},
    {"optHexSend(1)",                   "十六进制发送", "HEX", From::Text},
    {"optHexSend(0)",                   "字符格式发送", "String", From::Text},
    {"comClearSend",                    "清发送区", "Clear Send Buffer", From::Text},
    {"comDebugSend",                    "发送字符/数据", "Send", From::Text},
    {"Label21",                         "毫秒", "mS", From::Text},
    {"comAutoSend",                     "自动发送", nullptr, From::Repeet_Send},
    {"frmOpenCloseCOM",                 "打开/关闭串口", "Open/Close COM", From::Text},
    {"labReceiveCount",                 "接收计数:0", "Receive:0", From::Text},
    {"labSendCount",                    "发送计数:0", "Send:0", From::Text},
    {"comClearCount",                   "清空计数", "Clear Count", From::Text},
    {"Label19",                         "自动发送周期", "   Interval", From::Text},
    {"che_AutoOpenPort",                "下载后打开串口", "After download open the COM", From::Text},
    {"LabMaxBaud(3)",                   "波特率", " Baud", From::Text},
    {"LabMaxBaud(4)",                   "校验位", "Verify", From::Text},
    {"LabMaxBaud(2)",                   "数据位", " Data", From::Text},
    {"LabMaxBaud(5)",                   "停止位", " Stop", From::Text},
    {"Label22",                         "  间隔", "Interval", From::Text},
    {"comDebugHelp(0)",                 "使用说明", "Help", From::Text},
    {"comMastWindow",                   "收缩主窗体", nullptr, From::Shrink},
    {"comOpenCOM(0)",                   "打开串口", nullptr, From::Open_COM},
    {"comOpenCOM(1)",                   "打开串口", nullptr, From::Open_COM},
    {"comOpenCOM(2)",                   "打开串口", nullptr, From::Open_COM},
    // User-code download page
    // control                          design caption, English caption, source
    {"Label2(7)",                       "波特率", "  Baud", From::Text},
    {"Label2(10)",                      "奇偶位", "Verify", From::Text},
    {"Label2(11)",                      "数据位", "  Data", From::Text},
    {"Label2(12)",                      "停止位", "  Stop", From::Text},
    {"comSendUserCode",                 "发送", "Send", From::Text},
    {"Frame8",                          "自定义下载是为了实现用户程序运行中,不停电下载,无需冷启动", "Self-defined download command, not need a cold start reset.", From::Text},
    {"Label2(16)",                      "自定义下载", "Command", From::Text},
    {"Label2(20)",                      "命令(HEX)", "(HEX)", From::Text},
    {"cekReloadFileWhileFileChange1",   "当目标代码发生变化后自动调入文件,并立即发送自定义下载命令", "Open file when file is changed and send the command.", From::Text},
    {"comHelp(0)",                      "帮助", "Help", From::Text},
    // Offline download board page
    // control                          design caption, English caption, source
    {"Frame18",                         "脱机下载板可代替计算机进行下载工作", "Off-Line download board is used to replace the PC.", From::Text},
    {"comTJXZ",                         "下载用户应用程序", "Download user code", From::Text},
    {"com_TJXZ_help",                   "详细帮助", "Help", From::Text},
    {"Read24C512",                      "R24", "R24", From::Text},
    {"labTJXZ(2)",                      "脱机下载板下载数限量:", "    Number of MCU", From::Text},
    {"labTJXZ(0)",                      "   用于批量生产或现场升级应用程序。使用时必须先将应用程序", "Firstly, download an use program and options into the board,", From::Text},
    {"labTJXZ(1)",                      "   和选项下载到脱机下载板,再由脱机下载板下载到目的单片机中。", "then download the program into a target MCU from the board.", From::Text},
    // ISP-demo page
    // control                          design caption, English caption, source
    {"Label2(31)",                      "波特率", "  Baud", From::Text},
    {"Label2(32)",                      "奇偶位", "Odd/Even", From::Text},
    {"Label2(33)",                      "数据位", "  Data", From::Text},
    {"Label2(34)",                      "停止位", " Stop", From::Text},
    {"Label2(22)",                      "ISP Demo下载程序通讯格式:", "   ISP Demo COM setings:", From::Text},
    {"Label2(24)",                      "           ------ 自定义下载 ------", "    ---- Self-defined download command ----", From::Text},
    {"che_Demo_DownLoad",               "发送自定义下载命令", "Send self-defined download command", From::Text},
    {"Label2(5)",                       "   通讯格式:", " setings:", From::Text},
    {"Label2(23)",                      "     命令:", "   command:", From::Text},
    {"com_Demo_DownLoad",               "下  载", "Download", From::Text},
    {"com_Demo_Re_DownLoad",            "重复下载", "Re-Download", From::Text},
    {"com_Demo_Stop",                   "停  止", "Stop", From::Text},
    // Store, hardware help, emulator and option pages
    // control                          design caption, English caption, source
    {"Label2(1)",                       "Start Address/起始地址", "        Start Address", From::Text},
    {"Label2(4)",                       "length/长度(HEX)", "    length(HEX)", From::Text},
    {"comStoreFile",                    "Save File/存文件", "Save File", From::Text},
    {"Label1(6)",                       "   About ISP Hardware.  下载完毕后不占用任何资源 ", " About ISP Hardware      Not occupy any resource", From::Text},
    {"comHelp(1)",                      "帮助", "Help", From::Text},
    {"comDownSoft_ICE",                 "Down SoftICE/下载 SoftICE", "Down SoftICE", From::Text},
    {"Label2(13)",                      " 只有 QMK25C/LV843RD、QMK25C/LV82RD 可设置成软仿真芯片", "Only QMK25C/LV843D, LV82RD can be set to simulated IC", From::Text},
    {"Label2(2)",                       "　 把 MCU 设置成软仿真芯片, 只能用 Keil C 仿真(不推荐)。", "The IC can only be simulated by Keil C (not recommended).", From::Text},
    {"Label20",                         "上电自动启动内部看门狗时的预分频数", "Pre-scale value of Watchdog timer", From::Text},
};

// A second English table for the frame area. Frame1, Frame5, Frame3 and Frame6 appear here and
// also in the main table with different English text, so the caption a control ends up with
// depends on which table the caller applies, and in what order. All rows are From::Text.
const CaptionRow kFrameEnglishRows[] = {
    // control                          design caption, English caption, source
    {"Frame1",                          "Step1/步骤1: Select MCU Type  选择单片机型号", "Step 1: Select MCU Type.", From::Text},
    {"Frame5",                          "Step2/步骤2: Open File / 打开文件(文件范围内未用区域填00)", "Step 2: Open File.", From::Text},
    {"Frame3",                          "Step3/步骤3: Select COM Port,Max Baud/选择串行口,最高波特率", "Step 3: Select COM Port, Max Baud.", From::Text},
    {"Label7",                          "MCU: 5V, Clock < 24MHz; 3V, Clock < 16MHz 可选 1/2 增益", "MCU: 5V, Clock < 24MHz; 3V, Clock < 16MHz select 1/2 gain.", From::Text},
    {"Frame6",                          "Step5/步骤5: Download/下载  先点下载按钮再MCU上电复位-冷启动", "Step 5: Click the download button then give the MCU power.", From::Text},
    {"comDownload(0)",                  "Download/下载", "Download", From::Text},
    {"comDownload(1)",                  "Re-Download/重复下载", "Re-Download", From::Text},
    {"comStop_Download",                "Stop/停止", "Stop", From::Text},
    {"LabUpdataVersion",                "请随时关注新版本", "Please pay attention to new versions.", From::Text},
    {"labWrite_OK_Count",               "下载成功计数:", "OK Count", From::Text},
    {"Label2(25)",                      "下载成功提示音:", "Download OK beep:", From::Text},
    {"Label6",                          "重复下载间隔(秒)", "Re-Download after(S)", From::Text},
    {"cekReloadFile",                   "每次下载前重新调入文件", "Before download re-open the document automatically", From::Text},
    {"cekReloadFileWhileFileChange",    "文件变化时自动调入并下载", "automatically  download while file change", From::Text},
    {"txtBufferAddress(0)",             "地址", "Address", From::Text},
    {"txtBufferAddress(2)",             "地址", "Address", From::Text},
};

// Rows that carry only the design caption. The English column is null here even though the source
// is From::Text, so a null English column does not by itself mean a toggle caption. Frame16's
// design caption is empty. Several controls share one design caption, for example the three
// comDebugClear entries.
const CaptionRow kDesignOnlyRows[] = {
    // control                          design caption
    {"Frame7",                          "File Buffer: ", nullptr, From::Text},
    {"frmDataFlash",                    "Data File: ", nullptr, From::Text},
    {"Command3",                        "选择型号", nullptr, From::Text},
    {"comClear_OK_Count",               "清零", nullptr, From::Text},
    {"Frame16",                         "", nullptr, From::Text},
    {"optBeepYes",                      "有提示音", nullptr, From::Text},
    {"optBeepNo",                       "无提示音", nullptr, From::Text},
    {"opt_485_pin(0)",                  "无485", nullptr, From::Text},
    {"opt_485_pin(1)",                  "用1个I/O口控制", nullptr, From::Text},
    {"Lab_485_pin",                     "485收发控制:", nullptr, From::Text},
    {"Lab__485_logic",                  "控制逻辑:", nullptr, From::Text},
    {"opt_485_logic(0)",                "高电平发送,低接收", nullptr, From::Text},
    {"opt_485_logic(1)",                "高接收,低发送", nullptr, From::Text},
    {"opt_External_WDT(0)",             "无", nullptr, From::Text},
    {"opt_External_WDT(1)",             "用1个I/O口喂狗", nullptr, From::Text},
    {"Label9",                          "外部看门狗:", nullptr, From::Text},
    {"LabLock(0)",                      "Only test MCU Option and Firmware Version.", nullptr, From::Text},
    {"opt_ISP_DEMO_WDT(0)",             "无", nullptr, From::Text},
    {"opt_ISP_DEMO_WDT(1)",             "用1个I/O口喂狗", nullptr, From::Text},
    {"comDebugHelp(1)",                 "帮助", nullptr, From::Text},
    {"comDebugHelp(2)",                 "帮助", nullptr, From::Text},
    {"comDebugContinue(1)",             "发送继续运行命令", nullptr, From::Text},
    {"comDebugContinue(2)",             "发送继续运行命令", nullptr, From::Text},
    {"comDebugClear(1)",                "清接收区", nullptr, From::Text},
    {"comDebugClear(2)",                "清接收区", nullptr, From::Text},
    {"Label10",                         "HEX", nullptr, From::Text},
    {"Label23",                         "mS", nullptr, From::Text},
    {"picCOM_Setings",                  "COM", nullptr, From::Text},
};

// Nine tabs for the tool pages. Each page name is the control shown under its tab, and some of
// those, such as Frame8 and Frame18, also have caption rows above. Array order is the only order
// kept, so a caller that builds the tab strip from this table gets the tabs in this order.
const TabRow kToolTabs[] = {
    // key               design caption  English caption      page
    {"options",          "选项",         "options",           "Frame12"},
    {"user_code",        "自定义下载",   "User Code",         "Frame8"},
    {"TJXZ",             "脱机下载",     "Off-Line Download", "Frame18"},
    {"CheckMCUoption",   "检查MCU选项",  "Check MCU Option",  "Frame4"},
    {"AUTO_INCREASE",    "自动增量",     "Auto Increase",     "fraAuto_Increase"},
    {"ISP_DEMO",         "ISP DEMO",     "ISP DEMO",          "Frame11"},
    {"store_buffer",     "存储文件",     "Store Buffer",      "Frame9"},
    {"Hardware_Help",    "硬件帮助",     "Hardware Help",     "fraAboutHardWare"},
    {"softICE",          "仿真芯片",     "ICE MCU",           "Frame10"},
};

// Four tabs for the buffer area, in the same column layout as the tool tabs. Frame7 and
// frmDataFlash are also rows in the design-only table.
const TabRow kBufferTabs[] = {
    // key               design caption  English caption      page
    {"tab_file",         "文件缓冲区",   "FileBuffer",        "Frame7"},
    {"EEPROM_File",      "数据文件",     "DataFile",          "frmDataFlash"},
    {"Debug_COM",        "串口调试助手", "SerialDebug",       "fraDebug"},
    {"Batch_quantity",   "工程文件",     "ProjectFile",       "fra_Batch_quantity"},
};
// clang-format on

} // namespace

// Only 0 selects the Chinese set. Any other value, including 2 or -1, gives the English set. The
// reference is to a static object, so it stays valid after the call.
const ToggleCaptions &toggle_captions(int englishMode)
{
    return englishMode == 0 ? kChineseToggles : kEnglishToggles;
}

// The span covers the whole main English table, and its size is the array's length, fixed when the
// program is built. A caller that checks the source must handle all three kinds seen in the table:
// text, copy-of and toggle.
std::span<const CaptionRow> english_caption_rows()
{
    return kEnglishRows;
}

// Returns the frame-area table whole. Four of its control names are also in the main table, so
// applying both tables gives each of those controls two English captions, one after the other.
std::span<const CaptionRow> frame_english_rows()
{
    return kFrameEnglishRows;
}

// Returns the design-only rows. Their English column is null, so a caller that reads that column
// must test it before use.
std::span<const CaptionRow> design_only_rows()
{
    return kDesignOnlyRows;
}

// The span's size is 9, one entry per tool tab.
std::span<const TabRow> tool_tabs()
{
    return kToolTabs;
}

// The span's size is 4, one entry per buffer tab.
std::span<const TabRow> buffer_tabs()
{
    return kBufferTabs;
}

// Returns a pointer to a string literal that lives as long as the program. The caller must not
// free it, and every call returns the same text.
const char *window_title(int /*englishMode*/)
{
    // The contact details that may stand between the file name and the version are left out,
    // so both languages read the same.
    return "QMK-ISP.exe  Ver:1.00";
}

} // namespace CaptionTables

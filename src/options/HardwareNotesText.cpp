/*
 * Holds the cold-start download notes as two static arrays of pre-broken lines, one for each
 * language, and hands them out as spans over those arrays. The arrays have static storage, so the
 * spans stay valid for the whole program and callers may keep them. HardwareNotes walks a span by
 * index, decodes each entry as UTF-8 and adds the line break itself. Entries therefore carry no
 * break of their own, and an empty entry becomes a blank line. Each array is read on its own, and
 * nothing pairs English and Chinese entries by index.
 */
#include "options/HardwareNotesText.h"

namespace HardwareNotesText {
namespace {

// clang-format off
const char *const kEnglish[] = {
    "The default factory configuration is described as ",
    "following.  P1.0 and P1.1 are not related to download.",
    "They are connected to computer RS-232 through the ",
    "RS-232 of the QMK-ISP tool, to download user code into",
    "the internal application code space of the MCU.",
    "",
    "If the P3.0/RXD of the MCU is connected to other RS-232",
    "or RS-485 circuit, please choose the 'Connect to ground'",
    "option in 'Cold Start P1.0 and P1.1 next time'.",
    "After a cold start reset, the ISP detection program ",
    "is running firstly. The program checks whether the ",
    "P1.0 and P1.1 are needed to be equal 0.",
    "",
    "If a user has been set the 'Connect to ground' option",
    "in 'Cold Start P1.0 and P1.1 next time', and if the ",
    "P1.0 and P1.1 are not equal 0 after a cold start reset,",
    "the ISP detection program is ended immediately, and",
    "reset by software to user application code field, ",
    "to execute the user code.",
    "",
    "If a user has been set the 'Connect to ground' option ",
    "in 'Cold Start P1.0 and P1.1 next time', and if the ",
    "P1.0 and P1.1 are equal 0, then the MCU will check ",
    "whether there is a legal command stream for download",
    "on the P3.0/RxD port. If there is a legal stream on ",
    "the port, then download the user code; if not, then ",
    "the ISP detection program is ended immediately, and ",
    "reset by software to user application code field, to",
    "execute the user code.",
    "",
    "If many corrupted codes are sent to P3.0/RxD after a ",
    "cold start reset, although the ISP detection program ",
    "can judge the illegal command correctly, but the ",
    "corrupted code will delay the time which is from ISP",
    "detection program to user application code. Users may",
    "misunderstand that the reset time is too long.",
    "",
    "The benefit to set the P1.0 and P1.1 to 0 is to ",
    "shorten the running time under 50?s from the ISP ",
    "detection program state to user application program",
    "state. The time can be ignored, since the time ",
    "difference is measured in ms in R/C reset circuit. ",
    "      1ms = 1000us",
    "",
    "For most users, please choose the default factory ",
    "configuration which is 'Not related to download' ",
    "option in 'Cold Start P1.0, P1.1 next time'",
};

// Entries are UTF-8 text, with leading spaces used as paragraph indents. They must stay UTF-8
// encoded, because the reader decodes each one with QString::fromUtf8.
const char *const kChinese[] = {
    "    单片机出厂时的缺省设置是“P1.0,P1.1”与下载无关，",
    "P3.0/RxD, P3.1/TxD 通过 RS-232 转换器连接到电脑的普通",
    "RS-232 串口就可以下载/编程用户应用程序到单片机内部用户",
    "应用程序区了。",
    "    如果单片机在正常工作时 P3.0/RxD 外接的是 RS-485/",
    "RS-232 等通信电路, 推荐选择步骤4中:",
    "    下次冷启动“P1.0,P1.1”等于“0,0”才可以下载程序",
    "",
    "    单片机冷启动后(先没有电,后上电)首先运行的是单片机",
    "系统 ISP 监控程序。系统 ISP 监控程序首先判断是否需要",
    "“P1.0,P1.1”等于“0,0”才可以继续执行系统 ISP 监控程",
    "序。",
    "    如果用户设置了下次冷启动后“P1.0,P1.1”等于“0,0”",
    "才可以下载程序，而下次冷启动后“P1.0,P1.1”不同时为",
    "“0,0”，则单片机立即结束运行系统 ISP 监控程序，软复",
    "位到用户应用程序区执行用户应用程序。",
    "    如果用户设置了下次冷启动后“P1.0,P1.1”等于“0,0”",
    "才可以下载程序，冷启动后如“P1.0,P1.1”同时为“0,0”，",
    "则单片机会去判断 P3.0/RxD 口有无合法下载命令流(有几百",
    "个字节)。如果有合法下载命令流，则下载用户应用程序。如",
    "果没有合法下载命令流，则单片机立即结束运行单片机系统 ",
    "ISP 监控程序，软复位到用户应用程序区执行用户应用程序。",
    "    如果冷启动后 P3.0/RxD 口有很多“乱码”进入P3.0串",
    "口，虽然系统 ISP 监控程序能正确地判断是不合法的命令，",
    "但是较多的“乱码”会使单片机从“运行系统 ISP 监控程序",
    "状态”变为“运行用户应用程序状态”的时间拉长，造成用",
    "户误认为是复位时间过长。",
    "    设置下次冷启动后“P1.0,P1.1”等于“0,0”才可以下载",
    "用户应用程序的好处是:",
    "    将单片机从“运行系统 ISP 监控程序状态”变为“运行",
    "用户应用程序状态”的时间缩短到 50 微秒以内，此时间可",
    "忽略不计，因为 R/C 阻容复位电路的时间误差是毫秒级的。",
    "",
    "    1 毫秒 = 1000 微秒。",
    "",
    "    大部分用户选择单片机出厂时的缺省设置",
    "        ——“P1.0,P1.1”与下载无关就可以了。",
};
// clang-format on

} // namespace

// The array converts to a span of its full length, so adding or removing an entry needs no count
// kept anywhere else.
std::span<const char *const> english_lines()
{
    return kEnglish;
}

// Same as english_lines, for the Chinese array.
std::span<const char *const> chinese_lines()
{
    return kChinese;
}

} // namespace HardwareNotesText

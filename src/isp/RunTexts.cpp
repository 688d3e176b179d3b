/*
 * Builds the texts a download run writes to its log and boxes. Most functions take English_Mode:
 * nonzero gives the English text, and zero gives a bilingual or Chinese form. No function keeps
 * state; each returns a string or lines for the caller to show. raised_count also reads the
 * success counter's text and returns the next value in two forms.
 */
#include "isp/RunTexts.h"

namespace RunTexts {

namespace {

bool en(vb::Integer English_Mode)
{
    return English_Mode != 0;
}

} // namespace

QString please_open_file(vb::Integer m)
{
    // The leading and trailing blanks belong to the text.
    return en(m) ? QStringLiteral("    Please open file.   ") : QStringLiteral("    Please open file./请打开文件。    ");
}

QString stop_line(vb::Integer m)
{
    return en(m) ? QStringLiteral("Operation is stop. ") : QStringLiteral("Operation is stop. / 操作被停止.");
}

QStringList erase_failed_lines(vb::Integer m, const QString &t)
{
    // Both languages give two lines, and only the first carries the end time t.
    if (en(m))
        return {QStringLiteral("Erase application is failed. (End: ") + t + QStringLiteral(")"),
                QStringLiteral("Try to use the lower baud.")};
    return {QStringLiteral("Erase application is failed. / 擦除失败 (End: ") + t + QStringLiteral(")"),
            QStringLiteral("Try to use the lower baud. / 请尝试用稍低的波特率下载。")};
}

QString handshake_failed_line(vb::Integer m, const QString &t)
{
    // The mode picks only the prefix; the time and the closing parenthesis are shared.
    return (en(m) ? QStringLiteral("Handshake is failed. (End: ") : QStringLiteral("Handshake is failed. / 握手失败 (End: ")) + t
           + QStringLiteral(")");
}

QString connecting_line(vb::Integer m)
{
    return en(m) ? QStringLiteral("We are trying to connect to your MCU ... ")
                 : QStringLiteral("Chinese:正在尝试与 MCU/单片机 握手连接 ... ");
}

QString baud_line(vb::Integer m, vb::Long newbaud)
{
    // The baud is printed as a plain integer, so 115200 reads "Now baud is: 115200 bps." in
    // English.
    return (en(m) ? QStringLiteral("Now baud is: ") : QStringLiteral("Now baud is: / 当前波特率为: ")) + QString::number(newbaud)
           + QStringLiteral(" bps.");
}

QString range_message(double Board_Capacity)
{
    // This text is English only. The capacity is shown in kilobytes, so 65536 reads as 64K.
    return QStringLiteral("The max length of program and data for this MCU is ") + vb::Str(Board_Capacity / 1024)
           + QStringLiteral("K, The part that overflows won't download.");
}

QStringList range_lines()
{
    // The Chinese line sits between two blank lines; this list has no English form.
    return {QString(), QStringLiteral("程序文件超出此 MCU 固件下载范围, 超出部分不下载。 "), QString()};
}

QStringList result_lines(vb::Integer m, const QString &T, const QString &eraseTime)
{
    // English gives three lines with the total time inside the Verify line and no erase time. The
    // Chinese form puts the time on a line of its own and adds the erase line only when eraseTime
    // is not empty.
    if (en(m))
        return {QStringLiteral("Program OK"), QStringLiteral("Verify  OK ( Total: ") + T + QStringLiteral(" )"),
                QStringLiteral("Have already encrypt.")};
    QStringList lines = {QStringLiteral("Program OK / 下载 OK"), QStringLiteral("Verify  OK / 校验 OK ")};
    if (!eraseTime.isEmpty())
        lines << QStringLiteral("erase times/擦除时间 :  ") + eraseTime;
    lines << QStringLiteral("program times/下载时间: ") + T << QStringLiteral("Have already encrypt. / 已加密");
    return lines;
}

QStringList countdown_lines(vb::Integer m, int c)
{
    const QString n = QString::number(c);
    // The seconds left appear at the end of the countdown line. The Chinese form adds a blank line
    // and a second countdown line.
    QStringList lines = {QString(), en(m) ? QStringLiteral("Program succeed.") : QStringLiteral("Program succeed. / 下载成功."),
                         QString(), QStringLiteral("After a few seconds re-connect will continue.  ") + n};
    if (!en(m))
        lines << QString() << QStringLiteral("Chinese:几秒钟后将继续下载下一个 MCU...  ") + n;
    return lines;
}

QStringList advice_lines(bool Demo_Mode, vb::Integer m)
{
    // The demo list and the Chinese form of the normal list both end with this blank line and the
    // Chinese reminder.
    static const QStringList tail = {QString(), QStringLiteral(" 仍在连接中, 请给 MCU 上电...")};
    // Demo mode returns the Chinese list whatever English_Mode says.
    if (Demo_Mode)
        return QStringList{QStringLiteral("连接失败，请尝试以下操作："),
                           QStringLiteral(" 1.重新选择 RS-232 串口, 接好电缆，打开电源。"),
                           QStringLiteral(" 2.检查波特率、奇偶位、数据位、停止位是否正确。"),
                           QStringLiteral(" 3.因 PLCC、PQFP 转换座引线过长而引起时钟不振荡，请调整参数。"),
                           QStringLiteral(" 4.可能要升级电脑端的 QMK ISP.exe 软件。"),
                           QStringLiteral(" 5.若仍然不成功，可能 MCU/单片机内无 ISP 系统引导码，"),
                           QStringLiteral("   或需退回升级，或 MCU 已损坏。"),
                           QStringLiteral(" 6.若使用 USB 转 RS-232 串口线下载，可能会遇到不兼容"),
                           QStringLiteral("   的问题，可以让我们帮助购买兼容的 USB 转 RS-232 "),
                           QStringLiteral("   串口线")}
               + tail;
    QStringList lines = {QStringLiteral("Connection is failure. You can try:"),
                         QStringLiteral(" 1.Give your MCU Power On Reset."),
                         QStringLiteral(" 2.Stop operation, then re-select COM Port."),
                         QStringLiteral(" 3.Because PLCC-DIP/PQFP-DIP Socket trace too long."),
                         QStringLiteral(" 4.Update the QMK ISP.exe version."),
                         QStringLiteral(" 5.If still error, your MCU Firmware is error"),
                         QStringLiteral("   or null.")};
    // English mode returns only these seven lines, without the tail.
    if (en(m))
        return lines;
    lines << QStringLiteral("Chinese:连接失败，请尝试以下操作：") << QStringLiteral(" 1.在单片机停电状态下，点下载按钮，再给单片机上电")
          << QStringLiteral(" 2.停止下载，重新选择 RS-232 串口, 接好电缆") << QStringLiteral(" 3.可能需要先将 P1.0/P1.1 短接到地")
          << QStringLiteral(" 4.可能外部时钟未接") << QStringLiteral(" 5.因 PLCC、PQFP 转换座引线过长而引起时钟不振荡，请")
          << QStringLiteral("   调整参数") << QStringLiteral(" 6.可能要升级电脑端的 QMK ISP.exe 软件")
          << QStringLiteral(" 7.若仍然不成功，可能 MCU/单片机内无 ISP 系统引导码，") << QStringLiteral("   或需退回升级，或 MCU 已损坏")
          << QStringLiteral(" 8.若使用 USB 转 RS-232 串口线下载，可能会遇到不兼容")
          << QStringLiteral("   的问题，可以让我们帮助购买兼容的 USB 转 RS-232 ") << QStringLiteral("   串口线");
    return lines + tail;
}

Count raised_count(const QString &counterText)
{
    // The counter text is read as a number and raised by one. text keeps vb::Str's form and stored
    // is that text trimmed; for example, " 41" gives " 42" and "42".
    const QString text = vb::Str(vb::Val(counterText) + 1);
    return {text, vb::Trim(text)};
}

QString count_question(vb::Integer m)
{
    // Unlike the other texts, the non-English question is Chinese alone.
    return en(m) ? QStringLiteral("Do you want reset the count of successful download(Y/N)? ")
                 : QStringLiteral("您要把下载成功计数清0吗(Y/N)? ");
}

} // namespace RunTexts

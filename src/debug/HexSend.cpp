/*
 * Turns the terminal's hex send text into bytes, and builds the message boxes for text that fails.
 * parse works on the trimmed text, rejects the first character outside blank and hex digit, then
 * cuts the rest into one- or two-digit groups, giving up once kMaxBytes bytes are already built.
 * Both messages come in the language englishMode picks.
 */
#include "debug/HexSend.h"

#include "base/vb.h"
#include "buffers/HexText.h"

namespace HexSend {
namespace {

bool passes(QChar c)
{
    const char16_t u = c.unicode();
    // Only the space counts as a blank; a tab is a bad character.
    return u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

} // namespace

Result parse(const QString &text)
{
    Result r;
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return r;
    // Each character as typed: the upper case of some characters is longer than the character
    // (ß gives SS), which would move every later position.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (passes(t[i]))
            continue;
        r.kind = Result::BadCharacter;
        // Counted from 1 in the trimmed text, blanks included. Example: " 12 G4" trims to "12 G4",
        // so G is reported at position 4.
        r.position = static_cast<int>(i + 1);
        // A surrogate pair is reported whole, not as half a character.
        r.character = t[i].isHighSurrogate() && i + 1 < t.size() ? t.mid(i, 2) : QString(t[i]);
        return r;
    }
    // Groups: a non-blank character and the one after it. The text holds only blanks and
    // digits, and it was trimmed, so each group starts at a digit.
    QByteArray bytes;
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        // The check runs before each append, so exactly kMaxBytes groups pass, and one group more
        // gives TooLong.
        if (bytes.size() == kMaxBytes) {
            r.kind = Result::TooLong;
            return r;
        }
        int value = HexText::digitValue(t[i]);
        // A digit followed by a blank or the end is a byte alone. Example: "1 23 4" gives 01 23
        // 04, and "123" gives 12 03.
        if (i + 1 < n && t[i + 1] != u' ')
            value = value * 16 + HexText::digitValue(t[i + 1]);
        bytes.append(static_cast<char>(value));
        // Steps past the group's second character, whether it was a digit or a blank.
        i += 2;
        while (i < n && t[i] == u' ')
            ++i;
    }
    r.kind = Result::Bytes;
    r.bytes = bytes;
    return r;
}

Message badCharacterMessage(int englishMode, int position, const QString &character)
{
    const QString p = QString::number(position);
    if (englishMode == 0)
        return {QStringLiteral("串口调试助手:十六进制发送"),
                QStringLiteral("           第 ") + p + QStringLiteral(" 个字符有误: ") + character
                    + QStringLiteral("  (计数包括空格数)\r\n\r\n请输入 HEX 格式数据: 0-9, A-F, a-f, 每 2 个字符之间隔 1 个空格，\r\n\r\n"
                                     "                如果自动发送已打开串口将会被关闭。")};
    return {QString(), QStringLiteral("The ") + p + QStringLiteral(" character list contain mistake: ") + character
                           + QStringLiteral("  (Count to include the blank space number)\r\n\r\n"
                                            "Please input the format data of HEX:0-9, A-F, a-f, 2 character lists and 1 blank "
                                            "space of the partition.\r\n\r\nIf the 'Repeet Send' be activating, the COM will be closed.")};
}

Message tooLongMessage(int englishMode)
{
    // The message states the limit from kMaxBytes, so both stay in step.
    const QString limit = QString::number(kMaxBytes);
    if (englishMode == 0)
        return {QStringLiteral("串口调试助手:十六进制发送"),
                QStringLiteral("十六进制数据太长: 一次最多发送 ") + limit + QStringLiteral(" 个字节。\r\n\r\n如果自动发送已打开串口将会被关闭。")};
    return {QString(), QStringLiteral("The HEX data is too long: one send carries at most ") + limit
                           + QStringLiteral(" bytes.\r\n\r\nIf the 'Repeet Send' be activating, the COM will be closed.")};
}

} // namespace HexSend

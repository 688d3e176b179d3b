// The terminal's text rules: hex text, periods, the round-robin choice, the receive display's
// text work, the usage text.

#include "debug/HexSend.h"
#include "debug/ReceiveDisplay.h"
#include "debug/TerminalRules.h"
#include "debug/UsageText.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds n blank-terminated two-digit lower-case hex groups, wrapping at 256; groups(3) gives "00
// 01 02 ".
QString groups(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("%1 ").arg(i % 256, 2, 16, QLatin1Char('0'));
    return s;
}

} // namespace

TEST(HexSend, GroupsCheckedAsTypedAndCutIntoBytes)
{
    struct Case {
        QString text;
        HexSend::Result::Kind kind;
        QByteArray bytes;
        int position;
        QString character;
    };
    using R = HexSend::Result;
    // Positions count from 1 and include blanks: in "12 G4" the G is character 4. Text is cut into
    // two-digit bytes whether or not blanks separate them, and a lone digit is a byte of its own:
    // "123" gives 12 03.
    const Case cases[] = {
        {"12 34 5", R::Bytes, QByteArray::fromHex("123405"), 0, {}},
        {"1234", R::Bytes, QByteArray::fromHex("1234"), 0, {}},
        {"123", R::Bytes, QByteArray::fromHex("1203"), 0, {}},
        {"1 2", R::Bytes, QByteArray::fromHex("0102"), 0, {}},
        {"  ab cd  ", R::Bytes, QByteArray::fromHex("abcd"), 0, {}},
        {"12 34 AB CD FF", R::Bytes, QByteArray::fromHex("1234abcdff"), 0, {}},
        {"12 G4", R::BadCharacter, {}, 4, "G"},
        {"   ", R::Empty, {}, 0, {}},
        {"", R::Empty, {}, 0, {}},
        // Upper-casing ß gives SS: the position must still be that of ß as typed.
        {QString::fromUtf8("ß1 2"), R::BadCharacter, {}, 1, QString::fromUtf8("ß")},
        {QString::fromUtf8("1 ßG"), R::BadCharacter, {}, 3, QString::fromUtf8("ß")},
        // Only blanks are trimmed: a tab is a character like any other.
        {"\t12", R::BadCharacter, {}, 1, "\t"},
        {"12\t", R::BadCharacter, {}, 3, "\t"},
        {groups(4097), R::Bytes, {}, 0, {}},
        {groups(4098), R::TooLong, {}, 0, {}},
    };
    for (const Case &c : cases) {
        const R r = HexSend::parse(c.text);
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(r.kind, c.kind);
        // Byte checks run only where expected bytes are given; the long case leaves them empty and
        // is checked on its own below.
        if (c.kind == R::Bytes && !c.bytes.isEmpty()) {
            EXPECT_EQ(r.bytes, c.bytes);
        }
        if (c.kind == R::BadCharacter) {
            EXPECT_EQ(r.position, c.position);
            EXPECT_EQ(r.character, c.character);
        }
    }
    // 4097 groups is the largest text accepted; one more group gives TooLong.
    EXPECT_EQ(HexSend::parse(groups(4097)).bytes.size(), 4097);
}

TEST(HexSend, MessagesNameThePositionAndTheLimit)
{
    // Language 0 gives the Chinese text with a title, 1 the English text with an empty title; 4 is
    // the 1-based position of the bad character.
    const auto zh = HexSend::badCharacterMessage(0, 4, QStringLiteral("G"));
    EXPECT_EQ(zh.title, QStringLiteral("串口调试助手:十六进制发送"));
    EXPECT_TRUE(zh.text.startsWith(QStringLiteral("           第 4 个字符有误: G  (计数包括空格数)\r\n\r\n")));
    const auto en = HexSend::badCharacterMessage(1, 4, QStringLiteral("G"));
    EXPECT_TRUE(en.title.isEmpty());
    EXPECT_TRUE(en.text.startsWith(QStringLiteral("The 4 character list contain mistake: G  (Count")));
    // The too-long message names the 4097 limit in both languages.
    for (int english : {0, 1})
        EXPECT_TRUE(HexSend::tooLongMessage(english).text.contains(QStringLiteral("4097")));
}

TEST(TerminalRules, PeriodsRoundHalvesToEvenAndStayInTheTimersRange)
{
    struct Case {
        const char *text;
        std::optional<int> start;
        int changed;
    };
    // Half-way values round to even (1.5 and 2.5 both give 2), and anything above 65535 (70000,
    // 1e9) gives 65535. For zero, negative or non-numeric text, startPeriod gives nothing and
    // changedPeriod gives 0. 0.9 differs: startPeriod refuses it, while changedPeriod rounds it to
    // 1.
    const Case cases[] = {
        {"0", std::nullopt, 0},   {"abc", std::nullopt, 0}, {"0.9", std::nullopt, 1}, {"1.5", 2, 2},
        {"2.5", 2, 2},            {"70000", 65535, 65535},  {"-5", std::nullopt, 0},  {"1000", 1000, 1000},
        {"65535", 65535, 65535}, {"1e9", 65535, 65535},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TerminalRules::startPeriod(QString::fromLatin1(c.text)), c.start) << c.text;
        EXPECT_EQ(TerminalRules::changedPeriod(QString::fromLatin1(c.text)), c.changed) << c.text;
    }
}

TEST(TerminalRules, RoundRobinGoesOnFromTheLastEntrySent)
{
    // Only 2 of the 25 entries are ticked, at indices 2 and 9.
    std::array<bool, 25> entries{};
    entries[2] = entries[9] = true; // captions 3 and 10
    int index = 0;
    std::vector<int> sent;
    // Each tick sends the first ticked entry at or after index, and the next search starts one
    // past the entry sent, wrapping at the end: from 0 it finds 2, from 3 it finds 9, and from 10
    // it wraps to 2.
    for (int tick = 0; tick < 4; ++tick) {
        const int i = TerminalRules::nextSpreadEntry(index, entries);
        sent.push_back(i);
        index = TerminalRules::indexAfterSend(i);
    }
    EXPECT_EQ(sent, (std::vector<int>{2, 9, 2, 9}));
    // The operator sends entry 10 by hand: the next tick sends entry 3.
    index = TerminalRules::indexAfterSend(9);
    EXPECT_EQ(TerminalRules::nextSpreadEntry(index, entries), 2);
    // The last entry sent by hand wraps the start to 0; an index out of range starts at 0.
    EXPECT_EQ(TerminalRules::indexAfterSend(24), 0);
    // A negative start is treated as 0, so the search finds entry 2.
    index = -7;
    EXPECT_EQ(TerminalRules::nextSpreadEntry(index, entries), 2);
    std::array<bool, 25> none{};
    index = 5;
    // With no entry ticked the choice is -1, meaning nothing is sent.
    EXPECT_EQ(TerminalRules::nextSpreadEntry(index, none), -1);
}

TEST(TerminalRules, SettingsStringAndCounterTexts)
{
    // The baud text is trimmed, and parity is reduced to its first letter.
    EXPECT_EQ(TerminalRules::settingsString(" 115200 ", "None", "8", "1"), QStringLiteral("115200,N,8,1"));
    EXPECT_EQ(TerminalRules::settingsString("9600", "Even", "7", "2"), QStringLiteral("9600,E,7,2"));
    EXPECT_EQ(TerminalRules::sendCountText(0, 12), QStringLiteral("发送计数:12"));
    EXPECT_EQ(TerminalRules::sendCountText(1, 12), QStringLiteral("Send:12"));
    EXPECT_EQ(TerminalRules::receiveCountText(7), QStringLiteral("接收计数:7"));
    // The cleared Chinese send text has a space before the 0; the running counter has none.
    EXPECT_EQ(TerminalRules::clearedSendCountText(0), QStringLiteral("发送计数: 0"));
    EXPECT_EQ(TerminalRules::clearedReceiveCountText(1), QStringLiteral("Receive:0"));
}

TEST(ReceiveDisplay, HexPairsRingDrainAndBoxCut)
{
    EXPECT_EQ(ReceiveDisplay::hexText(QByteArray::fromHex("05a041")), QStringLiteral("05 A0 41 "));
    EXPECT_EQ(ReceiveDisplay::hexText(QByteArray::fromHex("0a")), QStringLiteral("0A "));

    auto d = std::make_unique<DebugState>();
    // Bytes that wrap the ring's end come out in order and leave it empty.
    d->Ring_Read_Index = kTerminalRingSlots - 2;
    d->Ring_Write_Index = 2;
    d->Terminal_Ring[kTerminalRingSlots - 2] = 1;
    d->Terminal_Ring[kTerminalRingSlots - 1] = 2;
    d->Terminal_Ring[0] = 3;
    d->Terminal_Ring[1] = 4;
    EXPECT_EQ(ReceiveDisplay::waiting(*d), 4);
    EXPECT_EQ(ReceiveDisplay::drain(*d), QByteArray::fromHex("01020304"));
    EXPECT_EQ(ReceiveDisplay::waiting(*d), 0);
    EXPECT_TRUE(ReceiveDisplay::drain(*d).isEmpty());
    // A read index outside the ring drains nothing and is moved to the write index.
    d->Ring_Read_Index = -3; // never read outside the ring
    EXPECT_TRUE(ReceiveDisplay::drain(*d).isEmpty());
    EXPECT_EQ(d->Ring_Read_Index, d->Ring_Write_Index);

    // 65000 characters are left as they are; 65001 are cut to the last 30720, so the newest
    // character, b, is kept.
    EXPECT_FALSE(ReceiveDisplay::cut(QString(65000, u'x')));
    QString long1 = QString(65000, u'a') + u'b';
    const auto cut = ReceiveDisplay::cut(long1);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 30720);
    EXPECT_TRUE(cut->endsWith(u'b'));
}

TEST(UsageText, FortyTwoLinesEachEndingInCrLf)
{
    const QString t = UsageText::text();
    const QStringList lines = t.split(QStringLiteral("\r\n"));
    // 42 lines, each ending in CR LF, split into 43 parts, the last of them empty.
    ASSERT_EQ(lines.size(), 43); // the text ends with CR LF
    EXPECT_TRUE(lines[42].isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("    串口调试助手使用说明"));
    // Sub-items are indented with two ideographic spaces (U+3000).
    EXPECT_EQ(lines[8], QString::fromUtf8("\u3000\u3000a) 设置串口参数"));
    EXPECT_TRUE(lines[19].endsWith(QString::fromUtf8("\u300012 34 AB CD FF")));
    EXPECT_TRUE(lines[41].startsWith(QStringLiteral("    若您想")));
}

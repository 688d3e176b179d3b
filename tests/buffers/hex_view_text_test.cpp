// The hex view text, the serial number's highlight in it, and the editor's caret rules.

#include "buffers/HexEdit.h"
#include "buffers/HexViewText.h"

#include <gtest/gtest.h>

namespace {
QByteArray zeros() { return QByteArray(0x12001, '\0'); }
}

TEST(HexViewText, LayoutAndWindow)
{
    QByteArray buf = zeros();
    buf[0x1234] = 0x0A;
    auto r = HexViewText::render(buf, 0x1234, 0x12000, 62, 0xFFFF, 8);
    ASSERT_TRUE(r.text.startsWith(QStringLiteral("\r\n\r\n 001230   00 00 00 00 0A 00")));
    EXPECT_EQ(r.text.size(), 4 + 62 * 60);
    EXPECT_EQ(r.text.mid(4 + 22, 2), QStringLiteral("0A"));
    EXPECT_EQ(r.text.mid(4 + 60 * 61, 10), QStringLiteral(" 001600   "));
    EXPECT_FALSE(r.selStart.has_value());

    // Start-up window: 62 lines from 000000 to 0003D0 (or fewer for a lower box).
    auto first = HexViewText::render(zeros(), 0, 991, 62, 0xFFFF, 8);
    EXPECT_EQ(first.text.count(QStringLiteral("\r\n")), 2 + 62);
    EXPECT_TRUE(first.text.endsWith(QStringLiteral(" 0003D0   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \r\n")));
    EXPECT_EQ(HexViewText::render(zeros(), 0, 991, 10, 0xFFFF, 8).text.count(QStringLiteral("\r\n")), 2 + 10);

    // The last line of a window ending inside a line holds fewer bytes.
    auto part = HexViewText::render(zeros(), 0, 0x13, 62, 0xFFFF, 8);
    EXPECT_TRUE(part.text.endsWith(QStringLiteral(" 000010   00 00 00 00 \r\n")));
    // Past the buffer nothing is rendered.
    auto past = HexViewText::render(zeros(), 0x12000, 0x20000, 62, 0xFFFF, 8);
    EXPECT_EQ(past.text, QStringLiteral("\r\n\r\n 012000   00 \r\n"));

    EXPECT_EQ(HexViewText::linesForHeight(62 * 194), 62);
    EXPECT_EQ(HexViewText::linesForHeight(97), 0);
    EXPECT_EQ(HexViewText::linesForHeight(291), 2);
}

TEST(HexViewText, SerialNumberHighlight)
{
    struct Case {
        vb::Long address;
        int bytes;
        vb::Long selStart, selLength;
    };
    const Case cases[] = {
        {0x100F, 2, 4 + 10 + 3 * 14, 5},          // no line crossing
        {0x1010, 2, 4 + 10 + 3 * 15, 5 + 12},     // runs into the next line
        {0x1025, 3, 4 + 60 * 2 + 10 + 3 * 3, 8},
    };
    for (const auto &c : cases) {
        auto r = HexViewText::render(zeros(), 0x1000, 0x12000, 62, c.address, static_cast<vb::Integer>(c.bytes));
        ASSERT_TRUE(r.selStart.has_value());
        EXPECT_EQ(*r.selStart, c.selStart);
        EXPECT_EQ(r.selLength, c.selLength);
    }
    // The number's first byte at address 0: the byte before it is never rendered.
    EXPECT_FALSE(HexViewText::render(zeros(), 0, 0x3FF, 62, 1, 2).selStart.has_value());
}

TEST(HexEdit, SelectsTheNextDigit)
{
    const QString text = HexViewText::render(zeros(), 0, 0x3FF, 3, 0xFFFF, 8).text;
    const int line1 = 4 + 60;
    struct Case {
        int caret, selected;
    };
    const Case cases[] = {
        {0, 14},                       // the first digit of the first byte
        {line1 + 3, line1 + 10},       // inside the address
        {line1 + 10, line1 + 10},      // before a group
        {line1 + 11, line1 + 11},      // between its digits
        {line1 + 12, line1 + 13},      // in the gap
    };
    for (const auto &c : cases) {
        auto s = HexEdit::selectDigit(text, c.caret);
        ASSERT_TRUE(s.has_value()) << c.caret;
        EXPECT_EQ(*s, c.selected) << c.caret;
    }
    // After the second digit of a line's last byte comes the first digit of the next line.
    EXPECT_EQ(HexEdit::selectDigit(text, line1 + 10 + 3 * 15 + 2), line1 + 60 + 10);
    // Past the last group nothing is selected.
    EXPECT_FALSE(HexEdit::selectDigit(text, static_cast<int>(text.size()) - 2).has_value());
}

TEST(HexEdit, TypedDigitTarget)
{
    QByteArray buf = zeros();
    buf[0x10] = 0x0B;
    buf[0x1F] = 0x0C;
    QString text = HexViewText::render(buf, 0, 0x3FF, 62, 0xFFFF, 8).text;
    // "a" typed on the first digit of address 0x10 (line 000010): the group reads A B.
    const int first = 4 + 60 + 10;
    text[first] = u'A';
    auto t = HexEdit::targetOf(text, first + 1);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->index, 0x10);
    EXPECT_EQ(t->value, 0xAB);
    // Second digit of the last byte of a later line.
    const int last = 4 + 60 * 5 + 10 + 3 * 15 + 1;
    text[last] = u'F';
    t = HexEdit::targetOf(text, last + 1);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->index, 0x5F);
    EXPECT_EQ(t->value, 0x0F);
    // Every byte of the first line and of a later line maps to its own index.
    for (int line : {0, 7}) {
        for (int k = 0; k < 16; ++k) {
            for (int d = 0; d < 2; ++d) {
                auto tt = HexEdit::targetOf(text, 4 + 60 * line + 10 + 3 * k + d + 1);
                ASSERT_TRUE(tt.has_value());
                EXPECT_EQ(tt->index, line * 16 + k);
            }
        }
    }
    EXPECT_FALSE(HexEdit::targetOf(text, 3).has_value());
    EXPECT_FALSE(HexEdit::targetOf(QStringLiteral("garbage text"), 5).has_value());
}

/*
 * Checks the vb helpers that follow BASIC conversion rules: Val, CInt and CLng, the Hex and Str
 * text forms, the parsers for stored numbers and the clamped text slices.
 */
#include "base/vb.h"

#include <gtest/gtest.h>

using namespace vb;

// Val skips spaces anywhere ("1 2 3" is 123) and stops at the first other character; &H with up to
// four digits is a signed 16-bit value, so &HFFFF is −1, but a leading zero widens it and &H0FFFF
// is 65535.
TEST(Vb, ValReadsTheLeadingNumber)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"12G4", 12},       {"", 0},           {"abc", 0},        {"  42", 42},     {"1 2 3", 123},
        {"-7.5x", -7.5},    {".5", 0.5},       {"1e3", 1000},     {"1D2", 100},     {"3E", 3},
        {"&HFFFF", -1},     {"&H8000", -32768}, {"&H7FFF", 32767}, {"&H0FFFF", 65535}, {"&H08000", 32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&hff", 255},     {"&H", 0},        {"&O17", 15},
        {"+5", 5},          {"\t9\n", 9},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// CInt rounds halves to even and yields nullopt outside −32768..32767, so 32767.5 rounds to 32768
// and fails; CLng does the same for 32-bit values.
TEST(Vb, CIntRoundsHalvesToEvenAndChecksRange)
{
    struct Case {
        double in;
        std::optional<Integer> out;
    };
    const Case cases[] = {{0.5, 0},     {1.5, 2},     {2.5, 2},       {-0.5, 0},       {-1.5, -2},
                          {2.4999, 2},  {2.5001, 3},  {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768},
                          {-32768.6, std::nullopt}, {1e10, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(2147483647.5), std::nullopt);
    EXPECT_EQ(CLng(-2.5), -2);
}

// Hex shows negatives as 32-bit two's complement and HexInteger as 16-bit; HexPad pads but never
// cuts. Str gives non-negative numbers a leading space and drops the zero before the point.
TEST(Vb, HexAndStrForms)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(HexInteger(-1), "FFFF");
    EXPECT_EQ(HexInteger(-32768), "8000");
    EXPECT_EQ(HexPad(0x3FF, 4), "03FF");
    EXPECT_EQ(HexPad(0x12345, 4), "12345");
    EXPECT_EQ(Str(qint64(12)), " 12");
    EXPECT_EQ(Str(qint64(-12)), "-12");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.25), "-.25");
    EXPECT_EQ(Str(1.5), " 1.5");
    EXPECT_EQ(CStrBool(True), "True");
    EXPECT_EQ(CStrBool(False), "False");
}

// hexWithLeadingZero trims, reads hex up to the first non-hex character and yields nullopt beyond
// 32 bits; parseInteger refuses text with no leading number or a value beyond 16 bits, which
// parseLong accepts.
TEST(Vb, HexWithLeadingZeroAndStoredNumbers)
{
    EXPECT_EQ(hexWithLeadingZero("FFFF"), 65535);
    EXPECT_EQ(hexWithLeadingZero("8000"), 32768);
    EXPECT_EQ(hexWithLeadingZero(" 100 "), 256);
    EXPECT_EQ(hexWithLeadingZero(""), 0);
    EXPECT_EQ(hexWithLeadingZero("12G"), 0x12);
    EXPECT_EQ(hexWithLeadingZero("FFFFFFFFF"), std::nullopt);

    EXPECT_EQ(parseInteger("2000"), 2000);
    EXPECT_EQ(parseInteger("12G4"), 12);
    EXPECT_EQ(parseInteger("abc"), std::nullopt);
    EXPECT_EQ(parseInteger(""), std::nullopt);
    EXPECT_EQ(parseInteger("40000"), std::nullopt);
    EXPECT_EQ(parseLong("40000"), 40000);
}

// Slices clamp to the text, and Mid is 1-based, so Mid("abcdef", 2, 3) is "bcd".
TEST(Vb, TextSlicesClampToTheText)
{
    EXPECT_EQ(Right("abc", 5), "abc");
    EXPECT_EQ(Right("abc", 0), "");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(Mid("abc", 2), "bc");
}

// Default and mask option bytes per family, and the bit codes and masks they are changed with.

#include "options/OptionBytes.h"

#include <gtest/gtest.h>

TEST(OptionBytes, DefaultsAndMasksPerFamily)
{
    // One byte whose masks differ from the 255/255 that every other byte gets from the family
    // default step.
    struct Special {
        int byte;
        vb::Integer And_Mask, Or_Mask;
    };
    struct Case {
        vb::Integer family;
        std::vector<Special> special; // every other byte: 255 / 255
    };
    const Case cases[] = {
        {0, {{16, 255, 252}}},
        {1, {{16, 255, 252}}},
        {2, {{1, 253, 32}, {16, 255, 252}}},
        {3, {{2, 255, 253}, {3, 255, 80}, {8, 247, 240}}},
        {5, {{2, 255, 253}, {3, 255, 80}, {8, 247, 240}}},
        {6, {{0, 255, 191}, {2, 255, 53}, {3, 255, 80}, {8, 247, 240}}},
        {7, {{0, 255, 63}, {3, 255, 189}, {4, 255, 80}, {8, 255, 240}}},
    };
    for (const auto &c : cases) {
        OptionByteTable t;
        // A leftover value in byte 1 shows that the default step overwrites Byte_Value instead of
        // combining with it.
        t.bytes[1].Byte_Value = 0x12; // left by an earlier composition
        for (OptionByteEntry &e : t.bytes)
            e.Unused = 0x5A; // column 3 is never written: it must come out as it went in
        ASSERT_TRUE(set_family_default_option_bytes(t, McuFamily(c.family)));
        for (int b = 0; b < kOptionByteCount; ++b) {
            // Expected starts at 255/255 and is replaced by the case's special entry for this
            // byte; for example, family 2 byte 1 expects And 253 and Or 32.
            Special expected{b, 255, 255};
            for (const auto &s : c.special) {
                if (s.byte == b)
                    expected = s;
            }
            const OptionByteEntry &e = t.bytes[static_cast<std::size_t>(b)];
            EXPECT_EQ(e.And_Mask, expected.And_Mask) << "family " << c.family << " byte " << b;
            EXPECT_EQ(e.Or_Mask, expected.Or_Mask) << "family " << c.family << " byte " << b;
            EXPECT_EQ(e.Byte_Value, e.And_Mask) << "family " << c.family << " byte " << b; // start value 255
            EXPECT_EQ(e.Unused, 0x5A) << "family " << c.family << " byte " << b;
        }
    }
}

TEST(OptionBytes, EveryStepRewritesAllBytes)
{
    OptionByteTable t;
    set_default_option_bytes_2(t);
    EXPECT_EQ(t.bytes[1].Byte_Value, 253);
    set_default_option_bytes_5(t);
    EXPECT_EQ(t.bytes[1].Byte_Value, 255);
    EXPECT_EQ(t.bytes[8].Byte_Value, 247);
    // Setting byte 8 to 0 and repeating the step puts it back to 247, so the copy equals t again.
    OptionByteTable again = t;
    again.bytes[8].Byte_Value = 0; // a composer's change
    set_default_option_bytes_5(again);
    EXPECT_EQ(again, t);

    // Codes 8 and -1 are refused with false and leave the table as it was, as the next check
    // shows.
    EXPECT_FALSE(set_family_default_option_bytes(t, McuFamily(8)));
    EXPECT_FALSE(set_family_default_option_bytes(t, McuFamily(-1)));
    EXPECT_EQ(again, t);

    fill_option_byte_column_6(t, 3); // no such column: nothing written
    EXPECT_EQ(again, t);
}

TEST(BitCodes, PartsAndBounds)
{
    struct Case {
        const char *text;
        std::optional<BitCode> code;
    };
    // A code is four digits: a two-digit byte number up to 16, a bit number up to 8 and a value of
    // 0 or 1. Other lengths, letters, blanks, byte 17 and bit 9 are refused.
    const Case cases[] = {
        {"0131", BitCode{1, 3, 1}}, {"1600", BitCode{16, 0, 0}}, {"0810", BitCode{8, 1, 0}}, {"0081", BitCode{0, 8, 1}},
        {"1700", std::nullopt},     {"0190", std::nullopt},      {"", std::nullopt},         {"013", std::nullopt},
        {"01310", std::nullopt},    {"01a1", std::nullopt},      {" 131", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = parseBitCode(QString::fromLatin1(c.text));
        ASSERT_EQ(got.has_value(), c.code.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->Byte_No, c.code->Byte_No) << c.text;
            EXPECT_EQ(got->Bit_No, c.code->Bit_No) << c.text;
            EXPECT_EQ(got->Bit_Value, c.code->Bit_Value) << c.text;
        }
    }
}

TEST(BitCodes, MasksSetClearAndTest)
{
    MaskTable bit{}, clear{};
    fill_bit_masks(bit, clear);
    // Bit masks are 1 shifted by the index for bits 0 to 7, and clear masks are their one-byte
    // complements; index 8 holds 0 in both.
    EXPECT_EQ(bit, (MaskTable{1, 2, 4, 8, 16, 32, 64, 128, 0}));
    EXPECT_EQ(clear, (MaskTable{254, 253, 251, 247, 239, 223, 191, 127, 0}));
    const MaskTables masks{bit, clear};

    // A value-1 choice ORs in the bit mask (0x00 | 8 = 0x08), and a value-0 choice ANDs with the
    // clear mask (0xFF & 247 = 0xF7).
    EXPECT_EQ(applyChoice({1, 3, 1}, 0x00, masks), 0x08);
    EXPECT_EQ(applyChoice({1, 3, 0}, 0xFF, masks), 0xF7);
    // A choice holds when its masked bit matches its value: 8 & 8 is set for value 1, and 0xFE & 1
    // is clear for value 0.
    EXPECT_TRUE(choiceHolds({1, 3, 1}, 8, bit));
    EXPECT_FALSE(choiceHolds({1, 3, 1}, 0, bit));
    EXPECT_TRUE(choiceHolds({1, 0, 0}, 0xFE, bit));
    EXPECT_FALSE(choiceHolds({1, 0, 0}, 0xFF, bit));
    // Bit 8 selects mask 0: a value-0 choice always holds, a value-1 choice never does.
    EXPECT_TRUE(choiceHolds({1, 8, 0}, 0xFF, bit));
    EXPECT_FALSE(choiceHolds({1, 8, 1}, 0xFF, bit));
}

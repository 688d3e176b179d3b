// The 30 option keys: which family holds which, their states in a set of bytes, and the
// decode of the chip's bytes into Chip_Option_State.

#include "OptionFixture.h"

#include <gtest/gtest.h>

using optiontest::startedState;

// For each family, count how many of the 30 keys `is_option_in_table` finds in that family's table
// section, and check that the listed keys are missing there. Both languages must give the same
// count, since the loop over `language` checks the same cases.
TEST(OptionKeys, KeysEachFamilyHolds)
{
    struct Case {
        vb::Integer family;
        int keys; // of the 30 option keys
        std::vector<const char *> absent;
    };
    const Case cases[] = {
        {0, 2, {"Interior_Oscillate", "WDT_Prescalar"}},
        {1, 0, {"Double_speed_YES"}},
        {2, 12, {"Interior_Oscillate", "WDT_Prescalar"}},
        {3, 15, {"AUX_RAM_Enable_YES", "LowU_Reset_YES"}},
        {6, 17, {"AUX_RAM_Enable_YES", "LowU_Reset_YES", "Clear_Unused_AP_YES"}},
        {7, 22, {"Double_speed_YES", "AUX_RAM_Enable_NO", "Reset_Close_WDT_YES", "EN810_200mS_NO"}},
    };
    // Each language builds its own started state, so the counts are checked once against the
    // Chinese tables and once against the English ones.
    for (vb::Integer language : {0, 1}) {
        const OptionState s = startedState(language);
        for (const auto &c : cases) {
            // `get_option_table_index` maps a family to its section. A family that shares a
            // section with another family would also share its key count.
            const vb::Integer section = get_option_table_index(McuFamily(c.family));
            int found = 0;
            for (const char *key : optionKeys())
                found += is_option_in_table(s.Option_Table, section, QString::fromLatin1(key)) ? 1 : 0;
            EXPECT_EQ(found, c.keys) << "family " << c.family << " lang " << language;
            for (const char *key : c.absent)
                EXPECT_FALSE(is_option_in_table(s.Option_Table, section, QString::fromLatin1(key))) << key;
        }
    }
    // The 30 keys are numbered 0 to 29 in the order `optionKeys` gives. A name that is not one of
    // them, here a caption-style key, gives -1.
    EXPECT_EQ(optionKeyIndex(u"Double_speed_YES"_qs), 0);
    EXPECT_EQ(optionKeyIndex(u"WDT_Prescalar"_qs), 27);
    EXPECT_EQ(optionKeyIndex(u"EN810_200mS_NO"_qs), 29);
    EXPECT_EQ(optionKeyIndex(u"Double_speed_Clew"_qs), -1);
}

// Each case writes one byte and expects the same state string from both the chip reader and the
// panel reader. An empty string means the family has no row for that key.
TEST(OptionKeys, StateOfOneKey)
{
    struct Case {
        vb::Integer family;
        const char *key;
        int byteNo;
        vb::Integer byte;
        const char *state;
    };
    // The bit's sense differs by family. In family 0, Double_speed_YES is "1" when bit 3 is set
    // (8) and "0" when it is clear. In family 2 it is "1" for 0xFE (bit 0 clear) and "0" for 0xFF.
    // The key match is case-sensitive ("double_speed_yes" gives ""), and family 9 has no section
    // at all.
    const Case cases[] = {
        {0, "Double_speed_YES", 1, 8, "1"},      {0, "Double_speed_YES", 1, 0, "0"},
        {0, "Double_speed_NO", 1, 8, "0"},       {0, "Double_speed_NO", 1, 0, "1"},
        {2, "Double_speed_YES", 1, 0xFE, "1"},   {2, "Double_speed_YES", 1, 0xFF, "0"},
        {2, "Double_speed_NO", 1, 0xFF, "1"},    {3, "Clear_Unused_AP_YES", 16, 0xFE, "1"},
        {7, "LowU_Reset_YES", 0, 0xBF, "1"},     {7, "LowU_Reset_NO", 0, 0xBF, "0"},
        {1, "Double_speed_YES", 1, 8, ""},       {3, "AUX_RAM_Enable_YES", 1, 0xFF, ""},
        {6, "LowU_Reset_YES", 0, 0xFF, ""},      {6, "WDT_Prescalar", 3, 0xFF, ""},
        {2, "double_speed_yes", 1, 0, ""},       {9, "Double_speed_YES", 1, 0, ""},
    };
    // A fresh state per case keeps an earlier case's byte from leaking into the next one.
    for (const auto &c : cases) {
        OptionState s = startedState();
        // The chip array and the composed column both get the byte, so the two readers see the
        // same input.
        s.Chip_Option_Bytes[static_cast<std::size_t>(c.byteNo)] = c.byte;
        s.Option_Bytes.bytes[static_cast<std::size_t>(c.byteNo)].Byte_Value = c.byte;
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(get_chip_option_state(s, McuFamily(c.family), key), QLatin1String(c.state)) << c.family << " " << c.key;
        EXPECT_EQ(get_panel_option_state(s, McuFamily(c.family), key), QLatin1String(c.state)) << c.family << " " << c.key;
    }
}

// Row 22 of section S5 holds a padded value. `get_option_value` returns it trimmed, and only for
// family 6. Family 1 and family 7 read other sections and get an empty string.
TEST(OptionKeys, ValueOfOneKey)
{
    OptionState s = startedState();
    s.Option_Table.setCell(OptionField::Current_Value, 22, OptionSection::S5, u"  True "_qs); // EN810_200mS_YES (Chinese)
    EXPECT_EQ(get_option_value(s.Option_Table, McuFamily(6), u"EN810_200mS_YES"_qs), u"True"_qs);
    EXPECT_EQ(get_option_value(s.Option_Table, McuFamily(6), u"EN810_200mS_NO"_qs), QString());
    EXPECT_EQ(get_option_value(s.Option_Table, McuFamily(1), u"EN810_200mS_YES"_qs), QString());
    EXPECT_EQ(get_option_value(s.Option_Table, McuFamily(7), u"EN810_200mS_YES"_qs), QString());
}

TEST(OptionKeys, DecodeOfTheChipsBytes)
{
    // Family 6 chip: internal RC (byte 2 bit 1 = 0), low gain (bit 6 = 0), extra delay (bit 7 = 0);
    // watchdog starts at power-on (byte 3 bit 5 = 0); P1.0/P1.1 must be 0,0 (byte 8 bit 0 = 0).
    OptionState s = startedState();
    // 0x3D has bits 1, 6 and 7 clear, which gives Interior_Oscillate, Half_Gain_YES and the
    // extra-delay state.
    s.Chip_Option_Bytes[2] = 0x3D;
    // 0xDF clears only bit 5, so Power_On_Run_WDT_YES reads "1".
    s.Chip_Option_Bytes[3] = 0xDF;
    // 0xFE clears bit 0, so P10_P11_00_Download is "1" and Disregard_P10_P11 is "0".
    s.Chip_Option_Bytes[8] = 0xFE;
    // The decode writes the family's default over this value; the check below expects 247 (0xF7).
    s.Option_Bytes.bytes[8].Byte_Value = 0x12; // composed earlier
    decode_chip_options(s, McuFamily(6));

    // Only known keys are passed here, so `optionKeyIndex` never returns -1 inside this lambda.
    const auto state = [&](const char *key) { return s.Chip_Option_State[static_cast<std::size_t>(optionKeyIndex(QString::fromLatin1(key)))]; };
    EXPECT_EQ(state("Interior_Oscillate"), u"1"_qs);
    EXPECT_EQ(state("Exterior_Oscillate"), u"0"_qs);
    EXPECT_EQ(state("Half_Gain_YES"), u"1"_qs);
    EXPECT_EQ(state("Power_On_Run_WDT_YES"), u"1"_qs);
    EXPECT_EQ(state("P10_P11_00_Download"), u"1"_qs);
    EXPECT_EQ(state("Disregard_P10_P11"), u"0"_qs);
    EXPECT_EQ(state("Clear_EEPROM_Spite"), u"1"_qs);
    EXPECT_EQ(state("WDT_Prescalar"), QString());
    EXPECT_EQ(state("Double_speed_YES"), QString());
    EXPECT_EQ(state("EN810_200mS_YES"), QString()); // keys 29 and 30 carry the row's value: empty here
    // The decode leaves the family's defaults in the composed column.
    EXPECT_EQ(s.Option_Bytes.bytes[8].Byte_Value, 247);

    // Family 1: no default step, every state empty.
    OptionState f1 = startedState();
    // Family 1 has no default step, so this composed byte must survive the decode unchanged.
    f1.Option_Bytes.bytes[1].Byte_Value = 0x12;
    // Filling every state with "x" shows that the decode clears all 30 states rather than leaving
    // them untouched.
    f1.Chip_Option_State.fill(u"x"_qs);
    decode_chip_options(f1, McuFamily(1));
    EXPECT_EQ(f1.Option_Bytes.bytes[1].Byte_Value, 0x12);
    for (const QString &st : f1.Chip_Option_State)
        EXPECT_EQ(st, QString());
}

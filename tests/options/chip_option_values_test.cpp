// The chip's option bytes into the value column for the chip option reports, with the
// prescaler line.

#include "OptionFixture.h"

#include "options/ChipOptionValues.h"

#include <gtest/gtest.h>

using optiontest::startedState;

namespace {

QString valueOf(const OptionState &s, McuFamily family, const char *key)
{
    return get_option_value(s.Option_Table, family, QString::fromLatin1(key));
}

QString prescalerLine(const OptionState &s, McuFamily family)
{
    const auto fs = familySection(family);
    const auto r = findOptionRow(s.Option_Table, family, u"WDT_Prescalar"_qs);
    return s.Option_Table.cell(OptionField::Report_Text, *r, fs->section);
}

} // namespace

TEST(ChipOptionValues, RowsGetOneOrZeroByTheChipsBits)
{
    OptionState s = startedState();
    s.Chip_Option_Bytes[1] = 0x00;
    load_chip_option_values_2(s, McuFamily(2), 0);
    // An option byte of 0: every value-0 row holds "1", every value-1 row "0".
    EXPECT_EQ(valueOf(s, McuFamily(2), "Double_speed_YES"), u"1"_qs);
    EXPECT_EQ(valueOf(s, McuFamily(2), "Double_speed_NO"), u"0"_qs);
    EXPECT_EQ(valueOf(s, McuFamily(2), "AUX_RAM_Enable_NO"), u"1"_qs);
    EXPECT_EQ(valueOf(s, McuFamily(2), "Reset_Close_WDT_YES"), u"0"_qs);
    // Rows without a code keep the empty value of the reset.
    EXPECT_EQ(s.Option_Table.cell(OptionField::Current_Value, 1, OptionSection::S2), QString());

    s.Chip_Option_Bytes[1] = 0x01;
    load_chip_option_values_2(s, McuFamily(2), 0);
    EXPECT_EQ(valueOf(s, McuFamily(2), "Double_speed_YES"), u"0"_qs);
    EXPECT_EQ(valueOf(s, McuFamily(2), "Double_speed_NO"), u"1"_qs);

    // Section 0 decodes bit 3 of byte 1; the section-1 decoder only empties the column.
    s.Chip_Option_Bytes[1] = 0x08;
    load_chip_option_values_0(s, McuFamily(0), 0);
    EXPECT_EQ(valueOf(s, McuFamily(0), "Double_speed_YES"), u"1"_qs);
    OptionState before = s;
    load_chip_option_values_1(s, McuFamily(1), 0);
    EXPECT_EQ(s.Option_Table, before.Option_Table);
}

TEST(ChipOptionValues, PrescalerLine)
{
    struct Case {
        vb::Integer family;
        vb::Integer english;
        vb::Integer prescalerByte; // byte 3, byte 4 for family 7 (bit 5: watchdog not started)
        const char *line;
    };
    const Case cases[] = {
        {3, 1, 0xDF, "Pre-scale time of WDT:               256"},
        {3, 1, 0xC0, "Pre-scale time of WDT:               2"},
        {5, 1, 0xF8, "Pre-scale time of WDT(did not start): 2"},
        {6, 1, 0xFF, "Pre-scale time of WDT(did not start): 256"},
        {6, 0, 0xDC, "冷启动后内部看门狗预分频数:            32"},
        {7, 0, 0xFB, "冷启动后内部看门狗预分频数(未启动):     16"},
        {7, 1, 0xD1, "Pre-scale time of WDT:               4"},
    };
    for (const auto &c : cases) {
        OptionState s = startedState(c.english);
        const int p = c.family == 7 ? 4 : 3;
        s.Chip_Option_Bytes[static_cast<std::size_t>(p)] = c.prescalerByte;
        s.Chip_Option_Bytes[static_cast<std::size_t>(7 - p)] = 0xDF; // the other byte must not count
        const auto decode = [&] {
            if (c.family == 6)
                load_chip_option_values_5(s, McuFamily(6), c.english);
            else if (c.family == 7)
                load_chip_option_values_6(s, McuFamily(7), c.english);
            else
                load_chip_option_values_4(s, McuFamily(c.family), c.english);
        };
        decode();
        EXPECT_EQ(prescalerLine(s, McuFamily(c.family)), QString::fromUtf8(c.line)) << c.family << " " << c.line;
        EXPECT_EQ(valueOf(s, McuFamily(c.family), "WDT_Prescalar"), u"1"_qs);

        // A second decode of the same bytes gives the same rows; a reset keeps the line.
        const OptionTable first = s.Option_Table;
        decode();
        EXPECT_EQ(s.Option_Table, first);
        reset_option_values(s.Option_Table, McuFamily(c.family), c.english);
        EXPECT_EQ(prescalerLine(s, McuFamily(c.family)), QString::fromUtf8(c.line));
    }
    // The four labels keep their trailing blanks.
    EXPECT_EQ(prescalerReportLine(7, true, 1).size(), 37 + 3);
    EXPECT_EQ(prescalerReportLine(7, false, 1).size(), 38 + 3);
    EXPECT_EQ(prescalerReportLine(7, true, 0).size(), 26 + 3);
    EXPECT_EQ(prescalerReportLine(7, false, 0).size(), 24 + 3);
}

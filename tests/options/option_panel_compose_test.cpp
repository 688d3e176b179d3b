// The panel read into the composer on the real window: the bytes composed from buttons the
// operator clicks, the value column the reader leaves, and chip bytes put back on the panel.

#include "OptionPanelWindow.h"

#include "options/ChipOptionValues.h"

#include <QComboBox>
#include <map>

using paneltest::PanelWindow;

namespace {

// 17 bytes: 0xFF except where listed.
std::vector<int> bytes(std::map<int, int> except)
{
    std::vector<int> b(kOptionByteCount, 0xFF);
    for (const auto &[n, v] : except)
        b[static_cast<std::size_t>(n)] = v;
    return b;
}

std::vector<int> composed(const OptionState &s)
{
    std::vector<int> b;
    for (const auto &e : s.Option_Bytes.bytes)
        b.push_back(e.Byte_Value);
    return b;
}

} // namespace

// Bytes worked out by hand: the family's default bytes (Byte_Value = And_Mask: 0xFF, but byte 1
// 0xFD for family 2 and byte 8 0xF7 for families 3 to 6), then each chosen row's bit, then the
// prescaler code in bits 0 to 2 of byte 3 (family 7: byte 4).
TEST_F(PanelWindow, ComposedBytesPerFamily)
{
    struct Case {
        const char *what;
        vb::Integer family;
        std::vector<const char *> choose; // clicked in this order after the layout
        int prescalerIndex;               // -1: no entry selected
        std::vector<int> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"0 defaults",  0, {}, 7, bytes({{1, 0xF7}})},                    // 12T clears bit 3 of byte 1
        {"0 6T",        0, {"Double_speed_YES"}, 7, bytes({})},
        {"1",           1, {}, 7, bytes({})},                              // no rows: the default bytes
        {"2 defaults",  2, {}, 7, bytes({{1, 0xFD}})},                     // every default keeps its bit of byte 1
        {"2 others",    2, {"Double_speed_YES", "Half_Gain_YES", "P10_P11_00_Download", "AUX_RAM_Enable_NO",
                            "Clear_EEPROM_FFH", "Reset_Close_WDT_NO"}, 7, bytes({{1, 0x20}})},
        {"4 defaults",  4, {}, 7, bytes({{8, 0xF7}})},
        {"4 others",    4, {"Interior_Oscillate", "P10_P11_00_Download", "Clear_EEPROM_00H", "Clear_Unused_AP_YES",
                            "Unchangeable_WDT_YES", "Power_On_Run_WDT_YES", "Idle_Run_WDT_YES"}, 0,
                            bytes({{2, 0xFD}, {3, 0x50}, {8, 0xF4}, {16, 0xFE}})},
        {"4 no prescaler", 4, {"Power_On_Run_WDT_YES"}, -1, bytes({{3, 0xDF}, {8, 0xF7}})},
        {"6 defaults",  6, {}, 7, bytes({{2, 0x7D}, {3, 0xF7}, {8, 0xF7}})},
        {"6 others",    6, {"Exterior_Oscillate", "Half_Gain_YES", "P10_P11_00_Download", "Clear_EEPROM_00H",
                            "EN810_200mS_NO", "Unchangeable_WDT_YES", "Power_On_Run_WDT_YES", "Idle_Run_WDT_NO"}, 0,
                            bytes({{2, 0xBF}, {3, 0x58}, {8, 0xF4}})},
        {"7 defaults",  7, {}, 7, bytes({{0, 0x3F}})},
        {"7 others",    7, {"Interior_Oscillate", "Half_Gain_YES", "P10_P11_00_Download", "Clear_EEPROM_00H",
                            "Clear_Unused_AP_YES", "Unchangeable_WDT_YES", "Power_On_Run_WDT_YES", "Idle_Run_WDT_YES",
                            "LowU_Unwrite_NO", "LowU_Reset_NO"}, 0,
                            bytes({{3, 0xBD}, {4, 0x50}, {8, 0xE6}})},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        layOut(k.family, 16384);
        for (const char *key : k.choose)
            choose(QString::fromLatin1(key));
        c().comWDT_Prescalar->setCurrentIndex(k.prescalerIndex);
        panel().compose_option_bytes();
        EXPECT_EQ(composed(f().options), k.expected);
    }
}

TEST_F(PanelWindow, ReaderLeavesTheChoicesInTheValueColumn)
{
    layOut(4, 16384);
    choose(QStringLiteral("Interior_Oscillate"));
    auto value = [&](const char *key) { return rowOf(QString::fromLatin1(key))->Current_Value; };
    for (int round = 0; round < 2; ++round) { // a second read gives the same
        panel().read_option_panel();
        EXPECT_EQ(value("Interior_Oscillate"), "True");
        EXPECT_EQ(value("Exterior_Oscillate"), "False");
        EXPECT_EQ(value("Clock_Source_Clew"), "");   // a caption row
        EXPECT_EQ(value("WDT_Prescalar"), "7");
    }
    c().comWDT_Prescalar->setCurrentIndex(0);
    panel().read_option_panel();
    EXPECT_EQ(value("WDT_Prescalar"), "0");
    c().comWDT_Prescalar->setCurrentIndex(-1);
    panel().read_option_panel();
    EXPECT_EQ(value("WDT_Prescalar"), "-1");

    layOut(2, 0); // no prescaler row in family 2
    panel().read_option_panel();
    EXPECT_EQ(rowOf(QStringLiteral("Double_speed_NO"))->Current_Value, "True");
    EXPECT_EQ(rowOf(QStringLiteral("WDT_Prescalar")), nullptr);
}

// The chip's bytes decoded, each "1" row's button selected and the chip's prescaler chosen:
// composing gives the chip's bytes back on every bit that a row names.
TEST_F(PanelWindow, ChipBytesRoundTripThroughThePanel)
{
    struct Case {
        vb::Integer family;
        void (*decode)(OptionState &, McuFamily, vb::Integer);
        int prescalerByte;
    };
    const Case cases[] = {
        {2, load_chip_option_values_2, -1},
        {4, load_chip_option_values_4, 3},
        {6, load_chip_option_values_5, 3},
        {7, load_chip_option_values_6, 4},
    };
    for (const std::array<int, 3> &pattern : {std::array<int, 3>{0xA5, 0x5A, 0x3C}, std::array<int, 3>{0x5A, 0xA5, 0xC3}}) {
        for (const Case &k : cases) {
            SCOPED_TRACE(testing::Message() << "family " << k.family << " pattern " << pattern[0]);
            layOut(k.family, 16384);
            OptionState &s = f().options;
            for (int n = 0; n < kOptionByteCount; ++n)
                s.Chip_Option_Bytes[static_cast<std::size_t>(n)] = pattern[static_cast<std::size_t>(n % 3)];
            k.decode(s, McuFamily(k.family), 0);
            const auto fs = *familySection(McuFamily(k.family));
            std::vector<BitCode> named; // each coded row's bit
            QStringList chosen;         // the rows the chip's bytes set (a click's enabling pass
                                        // empties the value column, so they are taken first)
            for (int r = 0; r <= fs.lastRow; ++r) {
                const OptionRow &row = *s.Option_Table.row(fs.section, r);
                if (row.Bit_Code.isEmpty())
                    continue;
                const BitCode code = *parseBitCode(row.Bit_Code);
                // Family 7's three data-EEPROM buttons share two bits: left out.
                if (code.Bit_No > 7 || (k.family == 7 && code.Byte_No == 8 && (code.Bit_No == 1 || code.Bit_No == 4)))
                    continue;
                named.push_back(code);
                if (row.Current_Value == QLatin1String("1"))
                    chosen << row.Key;
            }
            for (const QString &key : chosen)
                choose(key);
            if (k.prescalerByte >= 0)
                c().comWDT_Prescalar->setCurrentIndex(s.Chip_Option_Bytes[static_cast<std::size_t>(k.prescalerByte)] & 7);
            const ChipOptionBytes chip = s.Chip_Option_Bytes;
            panel().compose_option_bytes();
            for (const BitCode &code : named) {
                const int mask = 1 << code.Bit_No;
                EXPECT_EQ(s.Option_Bytes.bytes[static_cast<std::size_t>(code.Byte_No)].Byte_Value & mask,
                          chip[static_cast<std::size_t>(code.Byte_No)] & mask)
                    << "byte " << code.Byte_No << " bit " << code.Bit_No;
            }
            if (k.prescalerByte >= 0) {
                EXPECT_EQ(s.Option_Bytes.bytes[static_cast<std::size_t>(k.prescalerByte)].Byte_Value & 7,
                          chip[static_cast<std::size_t>(k.prescalerByte)] & 7);
            }
        }
    }
}

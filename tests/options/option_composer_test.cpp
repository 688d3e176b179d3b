// Composing the option bytes from the panel's choices, and reading them back: what the panel
// chose is what the chip's bytes decode to, for every family and both languages.

#include "OptionFixture.h"

#include <gtest/gtest.h>

using optiontest::FakePanel;
using optiontest::optionGroups;
using optiontest::startedState;

namespace {

QString stateOf(const OptionKeyStates &states, const QString &key)
{
    return states[static_cast<std::size_t>(optionKeyIndex(key))];
}

} // namespace

// For each family: the default choices, then in every group the first button that is not the
// default. The bytes composed from them are written to the chip and read back; every option key
// of the family reads back as chosen.
TEST(OptionComposer, ComposeThenDecodeGivesThePanelsChoices)
{
    for (vb::Integer language : {0, 1}) {
        for (vb::Integer family : {0, 2, 3, 4, 5, 6, 7}) {
            for (bool others : {false, true}) {
                OptionState s = startedState(language);
                FakePanel panel(s, McuFamily(family), language);
                panel.selectDefaults();
                const auto groups = optionGroups(s.Option_Table, McuFamily(family));
                if (others) {
                    for (const QStringList &keys : groups) {
                        for (const QString &k : keys) {
                            if (!panel.selected.contains(k)) {
                                for (const QString &o : keys)
                                    panel.selected.remove(o);
                                panel.selected.insert(k);
                                break;
                            }
                        }
                    }
                }
                panel.prescaler = others ? u"16"_qs : u"256"_qs;
                compose_option_bytes(s, McuFamily(family), panel);
                const OptionByteTable composed = s.Option_Bytes;

                for (int n = 0; n < kOptionByteCount; ++n)
                    s.Chip_Option_Bytes[static_cast<std::size_t>(n)] = composed.bytes[static_cast<std::size_t>(n)].Byte_Value;
                decode_chip_options(s, McuFamily(family));

                const auto where = testing::Message() << "family " << family << " lang " << language << " others " << others;
                int checked = 0;
                for (const QStringList &keys : groups) {
                    for (const QString &k : keys) {
                        if (optionKeyIndex(k) >= 28)
                            continue; // EN810 keys carry the row's value, checked below
                        const QString expected = panel.selected.contains(k) ? u"1"_qs : u"0"_qs;
                        // Family 7's data EEPROM group has three buttons on two bits: "erase to FF"
                        // clears bit 1 and leaves bit 4 at its default, so "leave alone" holds too.
                        if (family == 7 && k == u"Clear_EEPROM_Spite" && panel.selected.contains(u"Clear_EEPROM_FFH"_qs)) {
                            EXPECT_EQ(stateOf(s.Chip_Option_State, k), u"1"_qs) << where;
                            continue;
                        }
                        EXPECT_EQ(stateOf(s.Chip_Option_State, k), expected) << where << " " << k.toStdString();
                        EXPECT_EQ(stateOf(s.Panel_Option_State, k), expected) << where << " " << k.toStdString();
                        ++checked;
                    }
                }
                EXPECT_GT(checked, 0) << where;
                if (family >= 3) {
                    const int prescalerByte = family == 7 ? 4 : 3;
                    EXPECT_EQ(composed.bytes[prescalerByte].Byte_Value & 7, others ? 3 : 7) << where;
                }
                if (family == 6) {
                    const QString yes = panel.selected.contains(u"EN810_200mS_YES"_qs) ? u"True"_qs : u"False"_qs;
                    EXPECT_EQ(stateOf(s.Panel_Option_State, u"EN810_200mS_YES"_qs), yes) << where;
                }
            }
        }
    }
}

TEST(OptionComposer, SingleChoices)
{
    struct Case {
        vb::Integer family;
        const char *key;
        int byteNo;
        vb::Integer expected;
    };
    const Case cases[] = {
        {0, "Double_speed_YES", 1, 0xFF},         // bit 3 set
        {0, "Double_speed_NO", 1, 0xF7},          // bit 3 cleared
        {2, "Double_speed_YES", 1, 0xFC},         // bit 0 cleared (default 0xFD)
        {2, "Double_speed_NO", 1, 0xFD},          // bit 0 set
        {3, "Clear_Unused_AP_YES", 16, 0xFE},     // bit 0 of byte 16 cleared
        {7, "LowU_Unwrite_NO", 0, 0xFF},
        {7, "LowU_Unwrite_YES", 0, 0x7F},
        // One choice of each clock, watchdog and reset group: the byte and the bit it forces.
        {2, "Reset_Close_WDT_NO", 1, 0x7D},       // bit 7 cleared
        {2, "Half_Gain_YES", 1, 0xED},            // bit 4 cleared
        {2, "P10_P11_00_Download", 1, 0xF9},      // bit 2 cleared
        {4, "Interior_Oscillate", 2, 0xFD},       // bit 1 cleared
        {4, "Unchangeable_WDT_YES", 3, 0x7F},
        {5, "Idle_Run_WDT_YES", 3, 0xF7},
        {5, "P10_P11_00_Download", 8, 0xF6},      // bit 0 cleared (default 0xF7)
        {6, "EN810_200mS_YES", 2, 0x7F},
        {6, "Half_Gain_YES", 2, 0xBF},
        {6, "Interior_Oscillate", 2, 0xFD},
        {6, "Unchangeable_WDT_YES", 3, 0x7F},
        {7, "Interior_Oscillate", 3, 0xFD},       // family 7: clock and gain in byte 3,
        {7, "Half_Gain_YES", 3, 0xBF},
        {7, "Unchangeable_WDT_YES", 4, 0x7F},     // the watchdog in byte 4
        {7, "Power_On_Run_WDT_YES", 4, 0xDF},
        {7, "Idle_Run_WDT_YES", 4, 0xF7},
        {7, "LowU_Reset_YES", 0, 0xBF},
        {7, "Clear_EEPROM_00H", 8, 0xEF},         // bit 4, while "erase to FF" clears bit 1
        {7, "Clear_EEPROM_FFH", 8, 0xFD},
    };
    for (const auto &c : cases) {
        OptionState s = startedState();
        FakePanel panel(s, McuFamily(c.family));
        panel.selected = {QString::fromLatin1(c.key)};
        compose_option_bytes(s, McuFamily(c.family), panel);
        EXPECT_EQ(s.Option_Bytes.bytes[static_cast<std::size_t>(c.byteNo)].Byte_Value, c.expected) << c.family << " " << c.key;
        // The EN810 keys carry the row's value ("True") instead of a bit state.
        const QString state = optionKeyIndex(QString::fromLatin1(c.key)) >= 28 ? u"True"_qs : u"1"_qs;
        EXPECT_EQ(stateOf(s.Panel_Option_State, QString::fromLatin1(c.key)), state) << c.key;
    }
}

TEST(OptionComposer, PrescalerTextToCode)
{
    struct Case {
        std::optional<QString> text;
        int code;
    };
    const Case cases[] = {
        {u"2"_qs, 0}, {u"4"_qs, 1}, {u"8"_qs, 2}, {u"16"_qs, 3}, {u"32"_qs, 4}, {u"64"_qs, 5}, {u"128"_qs, 6},
        {u"256"_qs, 7}, {u"512"_qs, 7}, {u" 2"_qs, 7}, {QString(), 7}, {std::nullopt, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(prescaler_code(c.text), c.code) << (c.text ? c.text->toStdString() : "none");

    // The code goes into bits 0 to 2 of byte 3 (byte 4 for family 7); bits 3 to 7 stay.
    for (vb::Integer family : {3, 6, 7}) {
        OptionState s = startedState();
        FakePanel panel(s, McuFamily(family));
        panel.selected = {u"Power_On_Run_WDT_YES"_qs}; // clears bit 5 of the same byte
        panel.prescaler = u"2"_qs;
        compose_option_bytes(s, McuFamily(family), panel);
        const int p = family == 7 ? 4 : 3;
        EXPECT_EQ(s.Option_Bytes.bytes[p].Byte_Value, 0xD8) << family;
        EXPECT_EQ(s.Option_Bytes.bytes[7 - p].Byte_Value, 0xFF) << family; // the other of bytes 3 and 4
    }
    // Families 0 to 2 have no prescaler.
    OptionState s = startedState();
    FakePanel panel(s, McuFamily(2));
    panel.selectDefaults();
    panel.prescaler = u"2"_qs;
    compose_option_bytes(s, McuFamily(2), panel);
    EXPECT_EQ(s.Option_Bytes.bytes[3].Byte_Value, 0xFF);
}

TEST(OptionComposer, FamilyOneAndUnknownFamilies)
{
    OptionState s = startedState();
    FakePanel panel(s, McuFamily(1));
    panel.selected = {u"Double_speed_YES"_qs};
    compose_option_bytes(s, McuFamily(1), panel);
    OptionByteTable family0;
    set_default_option_bytes_0(family0);
    EXPECT_EQ(s.Option_Bytes, family0);
    for (const QString &st : s.Panel_Option_State)
        EXPECT_EQ(st, QString());

    // A code outside 0..7 reads the panel and composes nothing.
    OptionState u = startedState();
    u.Option_Bytes.bytes[0].Byte_Value = 0x12;
    u.Panel_Option_State.fill(u"x"_qs);
    FakePanel none(u, McuFamily(8));
    compose_option_bytes(u, McuFamily(8), none);
    EXPECT_EQ(none.reads, 1);
    EXPECT_EQ(u.Option_Bytes.bytes[0].Byte_Value, 0x12);
    EXPECT_EQ(u.Panel_Option_State[0], u"x"_qs);
}

TEST(OptionComposer, ComposingTwiceGivesTheSameBytes)
{
    OptionState s = startedState(1);
    FakePanel panel(s, McuFamily(6), 1);
    panel.selectDefaults();
    panel.prescaler = u"64"_qs;
    compose_option_bytes(s, McuFamily(6), panel);
    const OptionByteTable first = s.Option_Bytes;
    const OptionKeyStates states = s.Panel_Option_State;
    compose_option_bytes(s, McuFamily(6), panel);
    EXPECT_EQ(s.Option_Bytes, first);
    EXPECT_EQ(s.Panel_Option_State, states);
}

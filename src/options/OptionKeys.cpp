/*
 * Maps a fixed list of option keys to per-key states, taken either from the chip's bytes or from
 * the bytes the panel composed. decodeStates walks the key list in order. Keys before
 * kFirstValueKey get "1" or "0" by testing the row's bit code against a byte array. Later keys get
 * the row's trimmed current value. An empty string marks a key for which the family has no usable
 * row. The two decode entry points differ only in the byte source and the state array they fill.
 */
#include "options/OptionKeys.h"

#include "options/OptionState.h"

namespace {

// Keys 29 and 30 take their row's current value instead of a bit state.
constexpr int kFirstValueKey = 28;

// Copies the Byte_Value column into a plain array, so the panel bytes can be passed where a span
// of kOptionByteCount integers is expected.
std::array<vb::Integer, kOptionByteCount> composedBytes(const OptionByteTable &t)
{
    std::array<vb::Integer, kOptionByteCount> bytes{};
    for (int n = 0; n < kOptionByteCount; ++n)
        bytes[static_cast<std::size_t>(n)] = t.bytes[static_cast<std::size_t>(n)].Byte_Value;
    return bytes;
}

void decodeStates(const OptionState &s, McuFamily family, std::span<const vb::Integer, kOptionByteCount> bytes,
                  OptionKeyStates &states)
{
    for (int k = 0; k < kOptionKeyCount; ++k) {
        const QString key = QString::fromLatin1(optionKeys()[static_cast<std::size_t>(k)]);
        // With kFirstValueKey at 28, index 27 (WDT_Prescalar) still takes a bit state, and indexes
        // 28 and 29 (the EN810 keys) take row values.
        states[static_cast<std::size_t>(k)] = k < kFirstValueKey ? get_option_state(s.Option_Table, family, bytes, s.Bit_Mask, key)
                                                                 : get_option_value(s.Option_Table, family, key);
    }
}

} // namespace

const std::array<const char *, kOptionKeyCount> &optionKeys()
{
    static const std::array<const char *, kOptionKeyCount> keys = {
        "Double_speed_YES",     "Double_speed_NO",     "Interior_Oscillate",   "Exterior_Oscillate",
        "Half_Gain_YES",        "Half_Gain_NO",        "Disregard_P10_P11",    "P10_P11_00_Download",
        "AUX_RAM_Enable_NO",    "AUX_RAM_Enable_YES",  "Reset_Close_WDT_NO",   "Reset_Close_WDT_YES",
        "Clear_EEPROM_00H",     "Clear_EEPROM_FFH",    "Clear_EEPROM_Spite",   "Clear_Unused_AP_YES",
        "Clear_Unused_AP_NO",   "Unchangeable_WDT_YES", "Unchangeable_WDT_NO", "Power_On_Run_WDT_YES",
        "Power_On_Run_WDT_NO",  "Idle_Run_WDT_YES",    "Idle_Run_WDT_NO",      "LowU_Unwrite_YES",
        "LowU_Unwrite_NO",      "LowU_Reset_YES",      "LowU_Reset_NO",        "WDT_Prescalar",
        "EN810_200mS_YES",      "EN810_200mS_NO",
    };
    return keys;
}

// Exact, case-sensitive linear search; returns -1 for a key that is not in the list.
int optionKeyIndex(const QString &key)
{
    for (int k = 0; k < kOptionKeyCount; ++k) {
        if (key == QLatin1String(optionKeys()[static_cast<std::size_t>(k)]))
            return k;
    }
    return -1;
}

QString get_option_state(const OptionTable &table, McuFamily family, std::span<const vb::Integer, kOptionByteCount> bytes,
                         const MaskTable &Bit_Mask, const QString &key)
{
    const auto fs = familySection(family);
    const auto r = findOptionRow(table, family, key);
    if (!fs || !r)
        return QString();
    const auto code = parseBitCode(table.row(fs->section, *r)->Bit_Code);
    // A row whose bit code does not parse yields an empty string, the same as a missing section or
    // row.
    if (!code)
        return QString();
    return choiceHolds(*code, bytes[static_cast<std::size_t>(code->Byte_No)], Bit_Mask) ? QStringLiteral("1")
                                                                                        : QStringLiteral("0");
}

QString get_chip_option_state(const OptionState &s, McuFamily family, const QString &key)
{
    return get_option_state(s.Option_Table, family, s.Chip_Option_Bytes, s.Bit_Mask, key);
}

QString get_panel_option_state(const OptionState &s, McuFamily family, const QString &key)
{
    return get_option_state(s.Option_Table, family, composedBytes(s.Option_Bytes), s.Bit_Mask, key);
}

QString get_option_value(const OptionTable &table, McuFamily family, const QString &key)
{
    const auto fs = familySection(family);
    const auto r = findOptionRow(table, family, key);
    if (!fs || !r)
        return QString();
    return vb::Trim(table.row(fs->section, *r)->Current_Value);
}

void decode_chip_options(OptionState &s, McuFamily family)
{
    // Every family except 1 first resets Option_Bytes to its defaults. The decoding itself reads
    // only Chip_Option_Bytes, so the reset affects later panel reads, not this result.
    if (family.code != 1)
        set_family_default_option_bytes(s.Option_Bytes, family);
    decodeStates(s, family, s.Chip_Option_Bytes, s.Chip_Option_State);
}

void decode_panel_options(OptionState &s, McuFamily family)
{
    decodeStates(s, family, composedBytes(s.Option_Bytes), s.Panel_Option_State);
}

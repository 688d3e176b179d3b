#pragma once
// The 30 option keys in their fixed order, their states in a set of option bytes, and the
// look-ups of one key in the selected family's option section.

#include "options/BitCode.h"
#include "options/tables/OptionSections.h"

#include <QString>

#include <array>
#include <span>

constexpr int kOptionKeyCount = 30;
using OptionKeyStates = std::array<QString, kOptionKeyCount>;

// "Double_speed_YES" to "EN810_200mS_NO"; element k - 1 is key k.
const std::array<const char *, kOptionKeyCount> &optionKeys();
// The position 0..29 of a key in that order; -1 for any other text.
int optionKeyIndex(const QString &key);

// The state of a key in the given option bytes: "1" when the choice of its row's bit code holds,
// "0" when not, "" when the family's rows lack the key or its row has no usable bit code.
QString get_option_state(const OptionTable &table, McuFamily family, std::span<const vb::Integer, kOptionByteCount> bytes,
                         const MaskTable &Bit_Mask, const QString &key);

// The same, read from the chip's bytes and from the composed Byte_Value column.
struct OptionState;
QString get_chip_option_state(const OptionState &s, McuFamily family, const QString &key);
QString get_panel_option_state(const OptionState &s, McuFamily family, const QString &key);

// Current_Value of the key's row, trimmed of blanks; "" when the family's rows lack the key.
QString get_option_value(const OptionTable &table, McuFamily family, const QString &key);

// Loads the family's default bytes (none for family 1), then fills Chip_Option_State from
// Chip_Option_Bytes: keys 1 to 28 by their bit codes, keys 29 and 30 by their rows' values.
void decode_chip_options(OptionState &s, McuFamily family);
// Fills Panel_Option_State from the composed Byte_Value column the same way.
void decode_panel_options(OptionState &s, McuFamily family);

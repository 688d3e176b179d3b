#pragma once
// Option bit codes and the bit masks. A code is four digits: the option byte (two digits), the
// bit number and the bit value that selects the row's choice ("0131": byte 1, bit 3, set).

#include "base/vb.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

constexpr int kOptionByteCount = 17;

// Bit_Mask(b) = 2^b and Clear_Mask(b) = 255 - 2^b for b = 0..7; index 8 holds 0 in both.
using MaskTable = std::array<std::uint8_t, 9>;
struct MaskTables {
    const MaskTable &Bit_Mask;
    const MaskTable &Clear_Mask;
};

// The values start-up puts into Bit_Mask and Clear_Mask.
void fill_bit_masks(MaskTable &Bit_Mask, MaskTable &Clear_Mask);

struct BitCode {
    int Byte_No;   // 0..16
    int Bit_No;    // 0..8 (8 selects the masks' element 8, which is 0)
    int Bit_Value; // 0: the choice holds when the bit is clear; any other digit: when it is set
};

// The parts of a code; nullopt for "" and for any text that is not four digits or names a byte
// above 16 or a bit above 8, so no caller can index past the option bytes or the masks.
std::optional<BitCode> parseBitCode(const QString &text);

// True when the code's choice holds in the byte (the bit has the code's value).
bool choiceHolds(const BitCode &code, vb::Integer byte, const MaskTable &Bit_Mask);

// The byte with the code's bit forced to the code's value (Or with Bit_Mask, And with Clear_Mask).
vb::Integer applyChoice(const BitCode &code, vb::Integer byte, const MaskTables &masks);

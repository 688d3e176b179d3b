/*
 * Builds the single-bit masks, then parses the four-digit option codes and tests or forces one bit
 * of a byte with them.
 */
#include "options/BitCode.h"

void fill_bit_masks(MaskTable &Bit_Mask, MaskTable &Clear_Mask)
{
    for (int b = 0; b < 8; ++b) {
        Bit_Mask[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(1u << b);
        Clear_Mask[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(255u - (1u << b));
    }
    // Element 8 makes a bit-8 code never see its bit set. Applying one sets nothing, and clearing
    // with it yields 0.
    Bit_Mask[8] = 0;
    Clear_Mask[8] = 0;
}

std::optional<BitCode> parseBitCode(const QString &text)
{
    if (text.size() != 4)
        return std::nullopt;
    for (QChar c : text) {
        // Only ASCII digits pass, so each digit below is 0..9 and "0131" parses to byte 1, bit 3,
        // value 1.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const auto digit = [&](int i) { return text.at(i).unicode() - u'0'; };
    const BitCode code{digit(0) * 10 + digit(1), digit(2), digit(3)};
    if (code.Byte_No >= kOptionByteCount || code.Bit_No > 8)
        return std::nullopt;
    return code;
}

bool choiceHolds(const BitCode &code, vb::Integer byte, const MaskTable &Bit_Mask)
{
    const bool set = (Bit_Mask[static_cast<std::size_t>(code.Bit_No)] & byte) > 0;
    // Digits are never negative, so only a value of 0 means the choice needs the bit clear.
    return code.Bit_Value <= 0 ? !set : set;
}

vb::Integer applyChoice(const BitCode &code, vb::Integer byte, const MaskTables &masks)
{
    const auto b = static_cast<std::size_t>(code.Bit_No);
    if (code.Bit_Value <= 0)
        return static_cast<vb::Integer>(byte & masks.Clear_Mask[b]);
    return static_cast<vb::Integer>(byte | masks.Bit_Mask[b]);
}

#pragma once
// Form-level fields of the option tables, option bytes and option panel.

#include <array>
#include <cstdint>

struct OptionState {
    // Bit_Mask(b) = 2^b, Clear_Mask(b) = 255 - 2^b, set by Form_Load.
    std::array<std::uint8_t, 8> Bit_Mask{};
    std::array<std::uint8_t, 8> Clear_Mask{};
};

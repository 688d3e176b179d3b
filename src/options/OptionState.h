#pragma once
// Form-level fields of the option tables, option bytes and option panel.

#include "options/BitCode.h"
#include "options/OptionBytes.h"
#include "options/OptionKeys.h"
#include "options/tables/OptionTable.h"

#include <array>
#include <cstdint>

// The chip's 17 option bytes (element n = option byte n), each 0..255.
using ChipOptionBytes = std::array<vb::Integer, kOptionByteCount>;

struct OptionState {
    // The option description tables, filled once at start-up (fill_option_tables).
    OptionTable Option_Table;
    // The composed option bytes with the family's masks; all 0 until the first default step.
    OptionByteTable Option_Bytes;
    // Bit_Mask(b) = 2^b, Clear_Mask(b) = 255 - 2^b for b = 0..7, set by Form_Load; index 8 stays 0.
    MaskTable Bit_Mask{};
    MaskTable Clear_Mask{};
    // The connected chip's option bytes. Element 16 is not read from the chip: the callers set
    // it to the composed byte 16 before each decode.
    ChipOptionBytes Chip_Option_Bytes{};
    // The states of the 30 option keys in the composed bytes and in the chip's bytes.
    OptionKeyStates Panel_Option_State{};
    OptionKeyStates Chip_Option_State{};
    // Diagnostic switch for the ISPOR register printout; nothing sets it.
    vb::Integer Show_ISPOR = vb::False;

    MaskTables masks() const { return {Bit_Mask, Clear_Mask}; }
};

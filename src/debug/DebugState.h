#pragma once
// Form-level fields of the serial debug assistant and the SFR view.

#include "base/vb.h"

#include <array>
#include <cstdint>

// Terminal_Ring holds indexes 0 to 20480; slots 0 to 20479 are used.
inline constexpr int kTerminalRingSlots = 20480;

struct DebugState {
    int Ring_Read_Index = 0;
    int Ring_Write_Index = 0;
    // Written by the debug receive route, read by the terminal's display tick.
    std::array<std::uint8_t, kTerminalRingSlots + 1> Terminal_Ring{};
    vb::Long Terminal_Receive_Count = 0;
    vb::Integer Debug_Retry_Count = 0;
    vb::Long Terminal_Send_Count = 0;  // what the port accepted from the terminal
    vb::Integer Spread_Send_Index = 0; // where the next round-robin search starts, 0 to 24
};

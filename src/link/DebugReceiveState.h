#pragma once
// Form-level fields the debug receive route writes: the terminal's ring (read by the debug
// assistant's display tick), the count of received bytes and the monitor's retry count. They are
// reached as f.debug, through DebugState.

#include "base/vb.h"

#include <array>
#include <cstdint>

// Terminal_Ring holds indexes 0 to 20480; slots 0 to 20479 are used.
inline constexpr int kTerminalRingSlots = 20480;

struct DebugReceiveState {
    int Ring_Read_Index = 0;
    int Ring_Write_Index = 0;
    std::array<std::uint8_t, kTerminalRingSlots + 1> Terminal_Ring{};
    vb::Long Terminal_Receive_Count = 0;
    vb::Integer Debug_Retry_Count = 0;
};

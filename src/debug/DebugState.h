#pragma once
// Form-level fields of the serial debug assistant and the SFR view. The fields the debug receive
// route writes are declared with the link, in DebugReceiveState.

#include "base/vb.h"
#include "link/DebugReceiveState.h"

struct DebugState : DebugReceiveState {
    vb::Long Terminal_Send_Count = 0;  // what the port accepted from the terminal
    vb::Integer Spread_Send_Index = 0; // where the next round-robin search starts, 0 to 24
};

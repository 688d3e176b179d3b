#pragma once
// Form-level fields of the serial debug assistant and the SFR view.

struct DebugState {
    int Ring_Read_Index = 0;
    int Ring_Write_Index = 0;
};

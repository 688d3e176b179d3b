#pragma once
// Form-level fields of the offline board, the ISP demo and the other targets.

#include "app/vb.h"

struct TargetState {
    vb::Integer Demo_Stop = vb::False;
    vb::Long Board_Capacity = 0; // bytes the offline board's image holds
};

#pragma once
// Form-level fields of the serial link.

#include "app/vb.h"

struct LinkState {
    vb::Integer Sync_Hunt_Active = vb::False;
};

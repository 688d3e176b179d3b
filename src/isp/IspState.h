#pragma once
// Form-level fields of the download engine.

#include "app/vb.h"

#include <QString>

struct IspState {
    vb::Integer Stop_Download = vb::False;
    vb::Integer Connect_OK = vb::False;
    QString Chip_Model;
};

#pragma once
// Form-level fields of the download engine.

#include "app/vb.h"

#include <QString>

struct IspState {
    vb::Integer Stop_Download = vb::False;
    vb::Integer Connect_OK = vb::False;
    QString Chip_Model;
    // The boot loader's version ("3.6") and series letter from the handshake; the chip option
    // reports show them in their heading.
    QString Firmware_Version;
    QString Firmware_Letter;
};

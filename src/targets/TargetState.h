#pragma once
// Form-level fields of the offline board, the ISP demo and the other targets.

#include "base/vb.h"

#include <QByteArray>
#include <QString>

struct TargetState {
    vb::Integer Demo_Stop = vb::False;
    vb::Long Board_Capacity = 0; // bytes the offline board's image holds
    QString Board_Firmware;      // two hex digits of the board's version reply ("0" before one)
    QString Board_Version;
    vb::Integer Board_Extended = vb::False;
    QByteArray Offline_Image = QByteArray(0x10000 + 1, '\0'); // the board image, 0 to 0x10000
};

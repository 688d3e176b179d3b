#pragma once
// DeviceRecord: one model's parameters, 21 members in this order, each filled
// from one column of a device table row by the look-ups (DeviceLookup.h). ISP_Range_Start has no
// column: only show_ISP_range sets it.

#include "base/vb.h"

#include <QString>

struct DeviceRecord {
    vb::Integer Family = 0;          // c0: family code 0..7 = the block
    QString Chip_ID;                 // c1: 2 (blocks 0, 1) or 4 (blocks 2..7) upper-case hex digits
    vb::Long AP_Start = 0;           // c2: first address of the code area (0 in every row)
    vb::Long AP_End = 0;             // c3: last address of the code area
    vb::Long AP_End_Alt = 0;         // c4: a second end address (block 2 only); read by nothing
    vb::Long Data_Start = 0;         // c5: first address of the data area
    vb::Long Data_End = 0;           // c6: last address of the data area (below Data_Start: none)
    vb::Long Reserved_Start = 0;     // c7: first address of the top reserved (boot loader) area
    vb::Long ISP_Range_Start = 0;    // no column: set by show_ISP_range for Selected_MCU
    vb::Long Reserved_End = 0;       // c8: last address of the reserved area (top of the map)
    vb::Integer AP_Up_To_ISP = vb::False; // c10: True when its number is not 0
    QString Model_Name;              // c9
    QString Alt_Chip_ID;             // c11: the twin row's ID (block 4 only)
    QString ICE_ROM_File;            // c12: emulator firmware image (block 0 only)
    vb::Integer In_Device_Tree = vb::False;    // c13
    vb::Integer Protocol_GH = vb::False;       // c14
    vb::Integer Parity_On = vb::False;         // c15
    vb::Integer Parity_Even = vb::False;       // c16
    vb::Integer Sum_16 = vb::False;            // c17
    vb::Integer Fixed_Options = vb::False;     // c18
    vb::Integer High_ISP_Boundary = vb::False; // c19

    bool operator==(const DeviceRecord &) const = default;
};

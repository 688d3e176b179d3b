#pragma once
// One serial-number ("auto-increment") setting: where the number stands in its buffer, how many
// bytes it takes, the next value and the step, its storage format, and whether it is in force.

#include "base/vb.h"

#include <QString>

struct AutoIncreaseRecord {
    QString Record_Name;        // "AP_AUTO_INCREASE" (code) or "Data_Auto_Increase" (data)
    vb::Long Address = 0;       // buffer index of the number's last (least significant) byte
    vb::Integer Byte_Count = 0; // bytes of the number
    QString Next_Value;         // decimal digits, the trimmed text of the next-value box
    vb::Integer Increment = 0;
    vb::Integer Range_Checked = vb::False; // passed the range check and is in force
    vb::Long Sel_Start = 0;     // highlight of the number in the hex view text
    vb::Long Sel_Length = 0;
    vb::Integer Format = 0;     // 0 hexadecimal, 1 packed BCD, 2 ASCII digits

    bool isCode() const { return Record_Name.toUpper() == QLatin1String("AP_AUTO_INCREASE"); }
};

// The four texts and the format choice of one panel group, as read_auto_increase_controls sees them.
struct AutoIncreasePanel {
    QString address;   // box (0)
    QString length;    // box (1)
    QString nextValue; // box (2)
    QString increase;  // box (3)
    int format = -1;   // index of the selected option, -1 when none is selected
};

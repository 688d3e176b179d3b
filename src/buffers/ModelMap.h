#pragma once
// The selected model's memory map as the file loaders and the serial-number range check read it.
// The device database owns the model record; its caller copies these members over, together with
// what the window shows of it (the model name box and the shown end of the code range).

#include "base/vb.h"
#include "devices/DeviceRecord.h"

#include <QString>

struct ModelMap {
    vb::Integer Family = 0;
    vb::Long AP_End = 0;
    vb::Long Data_Start = 0;
    vb::Long Data_End = 0;
    vb::Long Reserved_Start = 0;
    vb::Long ISP_Range_Start = 0;
    vb::Long Reserved_End = 0;
    vb::Integer AP_Up_To_ISP = vb::False;
    QString Model_Name; // the text of txtDevice
    vb::Long Shown_End = 0; // S: the shown end of the code range (txtISP_reange(1))
};

namespace ModelMaps {
// S from the shown range text: trimmed, left-padded with "0", the last four characters read as an
// unsigned hex number (reading stops at the first character that is not a hex digit).
vb::Long shownRangeEnd(const QString &text);
// The map of a model record, with the model box's text and the shown end of the code range.
ModelMap fromRecord(const DeviceRecord &dev, const QString &modelText, const QString &shownRangeEndText);
} // namespace ModelMaps

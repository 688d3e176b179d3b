#pragma once
// The download range of the code image: where the code area ends, where the data area that
// follows it lies for the detected chip's series, and how the image relates to both.

#include "base/vb.h"

#include <QString>

struct APRangeRecord {
    QString Range_Name;
    vb::Long AP_First = 0;
    vb::Long AP_Last = 0;
    vb::Long File_First = 0;
    vb::Long File_Last = 0;
    QString Spare_Name;
    vb::Long Data_First = 0;
    vb::Long Data_Last = 0;
    vb::Long Spare_Long_1 = 0;
    vb::Long Spare_Long_2 = 0;
    vb::Long AP_Send_End = 0;
    vb::Long AP_End_Copy = 0;
    vb::Integer Short_File = vb::False;
    vb::Long Over_First = 0;
    vb::Long Over_Last = 0;
    vb::Integer Runs_Past_AP = vb::False;
    vb::Long Free_First = 0;
    vb::Long Free_Last = 0;
    vb::Integer Spare_Flag = vb::False;
};

// What the range reads of the detected model.
struct DetectedMap {
    vb::Long AP_End = 0;
    vb::Long Data_Start = 0;
    vb::Long Data_End = 0;
};

namespace DownloadRange {

void clear_AP_FILE_range(APRangeRecord &range);

// Fills `range`; returns True when the image is too large for the chip's old boot loader.
// `lastIndex` is AP_File.Last_Index; `clearUnusedState` is the panel state of Clear_Unused_AP_YES.
bool compute_AP_download_range(APRangeRecord &range, const DetectedMap &D, const QString &Firmware_Letter,
                               const QString &Firmware_Version, vb::Long lastIndex, const QString &clearUnusedState);

} // namespace DownloadRange

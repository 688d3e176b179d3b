#pragma once
// The erase command 0x84: its short (15/16 bytes) and long (141/142 bytes) frames and the erase
// range that series D to H carry in it.

#include "base/vb.h"
#include "buffers/DownloadRange.h"

#include <QByteArray>
#include <QString>

namespace EraseFrame {

// Long frame for series "G" or version 5.7 and later.
bool uses_long_frame(const QString &Firmware_Letter, const QString &Firmware_Version);

// True for the letters "D" to "H", which carry the range.
bool carries_range(const QString &Firmware_Letter);

// get_erase_range: first and last address of the erase for series D to H (0x10000 for others).
// `chipOption8` is Chip_Option_Bytes(8); its bit 1 chooses the range's end.
struct Range {
    vb::Long first = 0;
    vb::Long last = 0;
};
Range get_erase_range(const APRangeRecord &AP_Range, const QString &Firmware_Letter, vb::Integer chipOption8,
                      bool High_ISP_Boundary, vb::Long AP_End);

// The whole frame; frameSum gets the sum of the covered bytes modulo 65536.
QByteArray build_erase_frame(vb::Integer blockCount, const QString &Firmware_Letter, const QString &Firmware_Version,
                             Range range, bool sum16, vb::Long &frameSum);

// Elapsed seconds as "mm:ss", each part the last two digits.
QString erase_time_text(qint64 seconds);

} // namespace EraseFrame

#pragma once
// The programming phase's arithmetic: which image and address ranges a family programs, the
// family limits, the MCU-block rounding and size limit of program_range, the progress range, and
// the cut of an MCU block into frames.

#include "base/vb.h"
#include "buffers/FileRecord.h"
#include "devices/DeviceRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace ProgramPlan {

// Last address families 3 to 6 may program without a data file, by the version's value.
vb::Long family_limit(vb::Integer family, double versionValue, vb::Long AP_End, bool High_ISP_Boundary);

// One call of program_range.
struct Span {
    bool split = true;
    vb::Long from = 0;
    vb::Long to = 0;
    vb::Long limit = -1; // the last address the range may reach (-1: no limit)
    bool operator==(const Span &) const = default;
};
struct Plan {
    bool combined = false; // the image is the combined code and data image
    std::vector<Span> spans;
};
// program_chip's choice of image and ranges. With a data file whose area starts above AP_End + 1
// the code area and the data area are two ranges: nothing is sent into the gap between them.
Plan plan_program(const DeviceRecord &Selected_MCU, const FileRecord &AP_File, const FileRecord &Data_File,
                  double versionValue, vb::Integer MCU_Block_Size, vb::Integer Block_Size);

// The combined image: code 0 .. AP_End, data 0 .. Data_File.Last_Index from Data_Start on, 0x00
// elsewhere; large enough to hold both.
QByteArray combined_image(const DeviceRecord &Selected_MCU, const FileRecord &AP_File, const FileRecord &Data_File);

// program_range's range: `to` rounded up to the end of its MCU block, the end raised to 639.
struct Range {
    vb::Long start = 0;
    vb::Long end = 0;
};
// A limit of 0 or more caps the end.
Range round_range(vb::Long from, vb::Long to, vb::Integer MCU_Block_Size, vb::Long limit = -1);

// The progress bar's Min and Max (in 256-byte units when an address exceeds 32767) and the value
// after the block that ends at blockEnd.
struct Progress {
    int min = 0;
    int max = 1;
};
Progress progress_range(vb::Long from, vb::Long to);
int progress_value(vb::Long start, vb::Long end, vb::Long blockEnd);

// The size limit of older firmware (QMK25LE843AD, QMK25LE843X9 and family 2): the end cut to
// Data_End + 1024 - reserved when the chip reserves more than 1024 bytes; nullopt when no cut.
std::optional<vb::Long> size_limited_end(const QString &Chip_Model, vb::Integer family, vb::Integer reservedBytes,
                                         bool demoMode, vb::Long end, vb::Long Data_End);

// "####.000" + "K" of (blockEnd - start + 1) / 1024.
QString kbyte_caption(vb::Long start, vb::Long blockEnd);

// send_block_range: the frames of one MCU block (from .. to), each (address, count, repeat).
struct Frame {
    vb::Long address = 0;
    vb::Integer count = 0;
    bool repeat = false;
    bool operator==(const Frame &) const = default;
};
std::vector<Frame> block_frames(bool split, vb::Long from, vb::Long to, bool repeat, vb::Integer Block_Size);

} // namespace ProgramPlan

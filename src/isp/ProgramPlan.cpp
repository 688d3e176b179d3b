/*
 * Turns the selected device, the code file and the optional data file into the address ranges the
 * programming phase sends, plus the arithmetic each range needs. plan_program picks the spans, and
 * when it marks the plan combined the image to send is combined_image's. round_range widens a span
 * to whole MCU blocks, and size_limited_end may cut its end. block_frames splits one MCU block
 * into frames. The progress functions and kbyte_caption report how far a range has got.
 */
#include "isp/ProgramPlan.h"

#include <algorithm>
#include <cmath>

namespace ProgramPlan {

vb::Long family_limit(vb::Integer family, double versionValue, vb::Long AP_End, bool High_ISP_Boundary)
{
    // Only a version value above 5.0 counts as newer; 5.0 itself takes the older limits.
    const bool newer = versionValue > 5.0;
    switch (family) {
    case 3:
        return newer ? 24063 : 5119;
    case 4:
        return newer ? (AP_End < 15360 ? 24063 : 28671) : 12287;
    case 5:
        return newer ? (High_ISP_Boundary ? 30719 : 28671) : 12287;
    case 6:
        return newer ? (High_ISP_Boundary ? 6143 : 5119) : 12287;
    default:
        return 0;
    }
}

Plan plan_program(const DeviceRecord &m, const FileRecord &AP_File, const FileRecord &Data_File, double versionValue,
                  vb::Integer MCU_Block_Size, vb::Integer Block_Size)
{
    Plan p;
    const vb::Integer family = m.Family;
    if (family >= 3 && family <= 6 && Data_File.In_Use) {
        if (Data_File.Last_Index > 0) {
            p.combined = true;
            // When the data follows the code directly, the plan is one span from 0. For example,
            // AP_End 8191 with Last_Index 511 gives 0 .. 8703.
            if (m.Data_Start <= m.AP_End + 1) {
                p.spans.push_back({true, 0, m.AP_End + Data_File.Last_Index + 1});
            } else {
                // Neither range may be rounded into the gap.
                const vb::Long dataLast = m.Data_Start + Data_File.Last_Index;
                // For example, AP_End 8191, Data_Start 16384 and Last_Index 255 give code 0 ..
                // 8191 capped at 8191, and data 16384 .. 16639 capped at the larger of Data_End
                // and 16639.
                p.spans.push_back({true, 0, m.AP_End, m.AP_End});
                p.spans.push_back({true, m.Data_Start, dataLast, std::max(m.Data_End, dataLast)});
            }
        } else {
            // A data file in use but with Last_Index 0 or less falls back to the code file alone,
            // still from address 0, and the plan stays not combined.
            p.spans.push_back({true, 0, AP_File.Last_Index + 1});
        }
    } else if (family >= 3 && family <= 6) {
        const vb::Long limit = family_limit(family, versionValue, m.AP_End, m.High_ISP_Boundary != 0);
        // The start is clamped into 0 .. limit, and the end is raised to at least 1023 and then
        // capped at limit. For example, family 3 on older firmware with a file of 0 .. 400
        // programs 0 .. 1023.
        const vb::Long start = std::min(std::max<vb::Long>(AP_File.First_Index, 0), limit);
        const vb::Long end = std::min(std::max<vb::Long>(AP_File.Last_Index, 1023), limit);
        p.spans.push_back({true, start, end});
    } else if (family == 7) {
        // Family 7 is cut at Data_End, and its span carries no limit for the rounding.
        p.spans.push_back({true, std::max<vb::Long>(AP_File.First_Index, 0), std::min(AP_File.Last_Index, m.Data_End)});
    } else {
        // Other families split a block into frames only when the MCU block is larger than the
        // run's block size.
        p.spans.push_back({MCU_Block_Size > Block_Size, AP_File.First_Index, AP_File.Last_Index});
    }
    return p;
}

QByteArray combined_image(const DeviceRecord &m, const FileRecord &AP_File, const FileRecord &Data_File)
{
    // A negative Last_Index, AP_End or Data_Start counts as 0, so every size and offset stays
    // non-negative.
    const vb::Long last = std::max<vb::Long>(0, Data_File.Last_Index);
    const qint64 apEnd = std::max<vb::Long>(m.AP_End, 0);
    const qint64 dataTop = std::max<qint64>(m.Data_Start, 0) + last;
    // For example, AP_End 8191, Data_Start 16384 and last 255 give max(8446, 16639) + 513 = 17152
    // bytes, all zero to begin with.
    QByteArray image(static_cast<qsizetype>(std::max(apEnd + last, dataTop) + 512 + 1), '\0');
    // Each copy stops at its buffer's length, so a short file leaves zeros after it. The data is
    // copied last, so it overwrites code wherever the two overlap.
    const qsizetype code = std::min<qsizetype>(apEnd + 1, AP_File.Buffer.size());
    std::copy_n(AP_File.Buffer.constData(), code, image.data());
    const qsizetype data = std::min<qsizetype>(last + 1, Data_File.Buffer.size());
    std::copy_n(Data_File.Buffer.constData(), data, image.data() + std::max<vb::Long>(m.Data_Start, 0));
    return image;
}

Range round_range(vb::Long from, vb::Long to, vb::Integer MCU_Block_Size, vb::Long limit)
{
    const vb::Long M = MCU_Block_Size > 0 ? MCU_Block_Size : 128;
    Range r;
    r.start = from;
    // to rounds up to the last byte of its block: with M 512, a to of 700 or 1023 gives 1023, and
    // 1024 gives 1535.
    r.end = (to / M + 1) * M - 1;
    // The 639 floor comes before the limit, so a limit below 639 still wins.
    if (r.end < 639)
        r.end = 639;
    if (limit >= 0 && r.end > limit)
        r.end = limit;
    return r;
}

Progress progress_range(vb::Long from, vb::Long to)
{
    // Past 32767 the bar works in 256-byte units: 0 .. 65535 gives min 0 and max 256.
    if (from > 32767 || to > 32767)
        return {static_cast<int>(std::floor(from / 256.0)), static_cast<int>(std::floor(to / 256.0)) + 1};
    return {from, to + 1};
}

int progress_value(vb::Long start, vb::Long end, vb::Long blockEnd)
{
    // This uses the same test as progress_range; for example, blockEnd 65535 gives 65536 / 256 =
    // 256.
    if (start > 32767 || end > 32767)
        return static_cast<int>(vb::roundHalfEven((blockEnd + 1) / 256.0));
    return blockEnd + 1;
}

std::optional<vb::Long> size_limited_end(const QString &Chip_Model, vb::Integer family, vb::Integer reservedBytes,
                                         bool demoMode, vb::Long end, vb::Long Data_End)
{
    const bool applies = Chip_Model == QLatin1String("QMK25LE843AD") || Chip_Model == QLatin1String("QMK25LE843X9") || family == 2;
    // There is no cut for another model, for a chip that reserves 1024 bytes or fewer, or in demo
    // mode. For example, Data_End 63487 with 2048 reserved gives a cut at 62463.
    if (!applies || reservedBytes <= 1024 || demoMode)
        return std::nullopt;
    const vb::Long cut = Data_End + 1024 - reservedBytes;
    if (end <= cut)
        return std::nullopt;
    return cut;
}

QString kbyte_caption(vb::Long start, vb::Long blockEnd)
{
    QString text = QString::number((blockEnd - start + 1) / 1024.0, 'f', 3);
    // A leading "0." loses its zero, so 512 bytes read ".500K" while 2048 bytes read "2.000K".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text + QLatin1Char('K');
}

std::vector<Frame> block_frames(bool split, vb::Long from, vb::Long to, bool repeat, vb::Integer Block_Size)
{
    std::vector<Frame> frames;
    if (!split) {
        // Unsplit, the whole block is a single frame with count to - from + 1.
        frames.push_back({from, static_cast<vb::Integer>(to - from + 1), repeat});
        return frames;
    }
    const vb::Long size = Block_Size > 0 ? Block_Size : 128;
    bool first = true;
    while (from <= to) {
        // The last frame takes only what remains, and only the first frame keeps the repeat flag.
        // For example, 0 .. 299 with size 128 gives counts 128, 128 and 44.
        const vb::Long n = from + size - 1 >= to ? to - from + 1 : size;
        frames.push_back({from, static_cast<vb::Integer>(n), repeat && first});
        first = false;
        from = static_cast<vb::Long>(std::floor(static_cast<double>(from + size) / size)) * size;
    }
    return frames;
}

} // namespace ProgramPlan

/*
 * Builds the boot loader's erase command 0x84. get_erase_range picks the first and last address
 * from the download range record; build_erase_frame packs the block count and that range into the
 * parameters and hands them to IspCommand::build, which adds the header, the check and the end
 * byte. uses_long_frame chooses the frame's length, and carries_range decides whether the range or
 * a fixed filler is written. erase_time_text formats how long the erase took.
 */
#include "isp/EraseFrame.h"

#include "isp/FirmwareVersion.h"
#include "isp/IspCommand.h"

namespace EraseFrame {

bool uses_long_frame(const QString &Firmware_Letter, const QString &Firmware_Version)
{
    // version_number is the value times ten, rounded, so "5.7" gives 57 and qualifies; any "G"
    // chip takes the long frame whatever its version.
    return Firmware_Letter == QLatin1String("G") || FirmwareVersion::version_number(Firmware_Version) >= 57;
}

bool carries_range(const QString &Firmware_Letter)
{
    // QString compares by character order, so among single letters only D, E, F, G and H pass.
    return Firmware_Letter >= QLatin1String("D") && Firmware_Letter <= QLatin1String("H");
}

Range get_erase_range(const APRangeRecord &r, const QString &Firmware_Letter, vb::Integer chipOption8,
                      bool High_ISP_Boundary, vb::Long AP_End)
{
    Range out;
    static const char *const kLetters[] = {"D", "E", "F", "G", "H"};
    bool listed = false;
    for (const char *l : kLetters)
        listed = listed || Firmware_Letter == QLatin1String(l);
    // Letters outside the list get 0x10000 for both ends, without the record being read.
    if (!listed)
        return {0x10000, 0x10000};
    // Bit 1 (value 2) of chip option byte 8 makes Data_First the end instead of Data_Last in the
    // first two cases.
    const bool toFirst = (chipOption8 & 2) != 0;
    if (r.Short_File) {
        out.first = r.AP_Send_End;
        out.last = toFirst ? r.Data_First : r.Data_Last;
    } else if (r.Runs_Past_AP) {
        out.first = r.Over_Last + 1;
        out.last = toFirst ? out.first : r.Data_Last;
    } else {
        out.first = out.last = r.Data_First;
    }
    // A high ISP boundary replaces the end: AP_End when it is 16384 or less, otherwise the start
    // itself.
    if (High_ISP_Boundary)
        out.last = AP_End > 16384 ? out.first : AP_End;
    // Clamps: the start lies at most one past Data_Last, and the end never before the start.
    // Example: a short file with AP_Send_End 0x3000 and Data_Last 0x2FFF gives first 0x3000, and
    // its end 0x2FFF is raised to 0x3000.
    if (out.first > r.Data_Last)
        out.first = r.Data_Last + 1;
    if (out.last < out.first)
        out.last = out.first;
    return out;
}

QByteArray build_erase_frame(vb::Integer blockCount, const QString &Firmware_Letter, const QString &Firmware_Version,
                             Range range, bool sum16, vb::Long &frameSum)
{
    // The parameters from offset 6: block count, range (or six 0x33), then in the long frame
    // eleven 0x00 and the filler counting down from 0x80 at offset 24 to 0x0E at offset 138.
    const bool longFrame = uses_long_frame(Firmware_Letter, Firmware_Version);
    // The parameters span frame offsets 6 to 12 (7 bytes) or 6 to 138 (133 bytes); put subtracts 6
    // to index them and keeps the value's low 8 bits.
    QByteArray parameters((longFrame ? 138 : 12) - 5, '\0');
    auto put = [&parameters](int offset, vb::Long v) { parameters[offset - 6] = static_cast<char>(v & 0xFF); };
    put(6, blockCount);
    if (carries_range(Firmware_Letter)) {
        const vb::Long values[] = {range.first, range.last};
        for (int k = 0; k < 2; ++k) {
            // Each address goes out as three bytes, high byte first: 0x012345 becomes 01 23 45 at
            // offsets 7 to 9, and the end follows at offsets 10 to 12.
            put(7 + 3 * k, values[k] / 65536);
            put(8 + 3 * k, values[k] / 256);
            put(9 + 3 * k, values[k]);
        }
    } else {
        for (int at = 7; at <= 12; ++at)
            put(at, 0x33);
    }
    if (longFrame)
        for (int at = 24; at <= 138; ++at)
            put(at, 152 - at);
    const QByteArray frame = IspCommand::build(0x84, parameters, sum16, frameSum);
    frameSum %= 65536;
    return frame;
}

QString erase_time_text(qint64 seconds)
{
    // Only the last two digits are kept: 125 s gives "02:05", and 6000 s gives "00:00" because its
    // 100 minutes lose their leading digit.
    auto two = [](qint64 v) { return vb::Right(QStringLiteral("00") + QString::number(v), 2); };
    return two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

} // namespace EraseFrame

#include "isp/EraseFrame.h"

#include "isp/FirmwareVersion.h"

namespace EraseFrame {

bool uses_long_frame(const QString &Firmware_Letter, const QString &Firmware_Version)
{
    return Firmware_Letter == QLatin1String("G") || FirmwareVersion::version_number(Firmware_Version) >= 57;
}

bool carries_range(const QString &Firmware_Letter)
{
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
    if (!listed)
        return {0x10000, 0x10000};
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
    if (High_ISP_Boundary)
        out.last = AP_End > 16384 ? out.first : AP_End;
    if (out.first > r.Data_Last)
        out.first = r.Data_Last + 1;
    if (out.last < out.first)
        out.last = out.first;
    return out;
}

QByteArray build_erase_frame(vb::Integer blockCount, const QString &Firmware_Letter, const QString &Firmware_Version,
                             Range range, bool sum16, vb::Long &frameSum)
{
    const bool longFrame = uses_long_frame(Firmware_Letter, Firmware_Version);
    const int lastCovered = longFrame ? 138 : 12;
    QByteArray frame(lastCovered + 1, '\0');
    auto put = [&frame](int at, vb::Long v) { frame[at] = static_cast<char>(v & 0xFF); };
    put(0, 0x46);
    put(1, 0xB9);
    put(2, 0x6A);
    put(3, 0x00);
    put(4, (longFrame ? 139 : 13) + (sum16 ? 1 : 0));
    put(5, 0x84);
    put(6, blockCount);
    if (carries_range(Firmware_Letter)) {
        const vb::Long values[] = {range.first, range.last};
        for (int k = 0; k < 2; ++k) {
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
    vb::Long sum = 0;
    for (int at = 2; at <= lastCovered; ++at)
        sum += static_cast<std::uint8_t>(frame[at]);
    frameSum = sum % 65536;
    if (sum16)
        frame.append(static_cast<char>(frameSum / 256));
    frame.append(static_cast<char>(frameSum % 256));
    frame.append(char(0x16));
    return frame;
}

QString erase_time_text(qint64 seconds)
{
    auto two = [](qint64 v) { return vb::Right(QStringLiteral("00") + QString::number(v), 2); };
    return two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

} // namespace EraseFrame

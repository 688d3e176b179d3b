/*
 * Turns the boot loader's version byte into "d.d" text, and derives the boot area's reserved size
 * and the header-hunt mode from that text through version_number.
 */
#include "isp/FirmwareVersion.h"

#include <cmath>

namespace FirmwareVersion {

QString format_firmware_version(vb::Integer version)
{
    // The low byte becomes two hex digits split by a dot: 0x5A gives "5.A". A zero byte gives
    // "0.0", which is returned as empty.
    const QString h = vb::Right(QStringLiteral("00") + vb::Hex(version & 0xFF), 2);
    const QString text = h.left(1) + QLatin1Char('.') + h.right(1);
    return text == QLatin1String("0.0") ? QString() : text;
}

int version_number(const QString &Firmware_Version)
{
    return static_cast<int>(std::floor(vb::Val(Firmware_Version) * 10 + 0.5));
}

vb::Integer reserved_bytes_by_version(const QString &Firmware_Version)
{
    const int i = version_number(Firmware_Version);
    if ((i >= 19 && i <= 24) || i == 26)
        return 1024;
    return 2048;
}

std::optional<bool> byte_sync_by_version(const QString &Firmware_Version)
{
    const int i = version_number(Firmware_Version);
    if (i < 0 || i > 39)
        return std::nullopt;
    return false;
}

} // namespace FirmwareVersion

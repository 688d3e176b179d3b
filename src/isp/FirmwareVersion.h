#pragma once
// The boot loader's version byte as text and the sizes that older firmware implies.

#include "base/vb.h"

#include <QString>

#include <optional>

namespace FirmwareVersion {

// "2.6" for 0x26, "5.A" for 0x5A, "" for 0.
QString format_firmware_version(vb::Integer version);

// The whole part of (the version's numeric value x 10 + 0.5): "3.2" gives 32, "" gives 0.
int version_number(const QString &Firmware_Version);

// The reserved size of the boot area by version: 1024 for "1.9" to "2.4" and "2.6", else 2048
// (also past the table's last index, 39).
vb::Integer reserved_bytes_by_version(const QString &Firmware_Version);

// The header-hunt mode by version: off for every version the table holds; nullopt past its last
// index (39), where the mode is left as it is.
std::optional<bool> byte_sync_by_version(const QString &Firmware_Version);

} // namespace FirmwareVersion

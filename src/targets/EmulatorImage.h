#pragma once
// The emulator (SoftICE) image: 8051 monitor code built from the common ROM, the model's ROM and
// two routine tables held as hex text, one variant for "QMK843_9776.ROM" and one for any other.
//   0x0000-0x0002  02 22 00 (LJMP 2200H), then 0xFF to 0x007F
//   0x2000-0x217F  common ROM bytes 0..383
//   0x2180-0x22EF  routine table 1 (23 rows of 16 bytes), 0x22F0-0x22FF 0xFF
//   0x2300-0x32FF  model ROM bytes 0..4095
//   0x3300-0x335F  routine table 2 (6 rows), then 0xFF to 0x3400

#include <QByteArray>
#include <QString>

namespace EmulatorImage {

inline constexpr int kCommonBytes = 384;
inline constexpr int kModelBytes = 4096;
inline constexpr int kImageEnd = 0x3400; // the image covers 0x0000-0x3400

enum class Error { None, CommonShort, ModelShort };

struct Result {
    Error error = Error::None;
    QByteArray image; // kImageEnd + 1 bytes; empty on an error
};

// Takes exactly the used bytes of each ROM; a ROM shorter than its used part is refused.
Result build(const QByteArray &commonRom, const QByteArray &modelRom, const QString &ICE_ROM_Name);

} // namespace EmulatorImage

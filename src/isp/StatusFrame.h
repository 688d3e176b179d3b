#pragma once
// The chip's status frame, as the receiver keeps it from its 0x68 byte on:
//   0 68, 1 length high (not read), 2 L, 3 reply code, 4..19 eight clock counts (high first),
//   20 firmware version, 21 series letter, 22 status byte, 23/24 chip ID, 25 feature byte,
//   26..31 option bytes of series D to I, check (1 or 2 bytes), 16.
// Every read stays inside the L bytes handed in; the option bytes are taken only from before the
// check.

#include "base/vb.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace StatusFrame {

// The frame's byte i, or nullopt when i lies outside it.
std::optional<int> byteAt(QByteArrayView frame, int i);

// The number of bytes before the check: L - 2 with a one-byte check, L - 3 with two.
int bytesBeforeCheck(QByteArrayView frame, bool sum16);

// The clock in Hz from the eight counts and the start baud's text. Counts that do not lie before
// the check count 0.
// nullopt when the product leaves the 32-bit range (the clock then keeps its value).
std::optional<float> measure_clock(QByteArrayView frame, bool sum16, const QString &Start_Baud);

// The chip ID as the frame gives it: high byte from L >= 25, low byte from L > 25 with a high
// byte of 0xE0 or more, and the ID to look up (empty at L = 25: kept, not looked up).
struct ChipId {
    QString high;
    std::optional<QString> low;
    QString lookUp; // "" when no look-up is made
};
std::optional<ChipId> chip_id(QByteArrayView frame);

// Chip_Option_Bytes element <- frame byte, by series letter and Fixed_Options.
struct OptionSource {
    int element;
    int frameIndex;
};
std::vector<OptionSource> series_option_sources(const QString &letter, bool fixedOptions);

// The series' option bytes when every one of them lies before the check; nullopt otherwise (so no
// stale byte of an earlier frame is ever taken for the chip's).
std::optional<std::vector<std::pair<int, int>>> series_option_bytes(QByteArrayView frame, bool sum16,
                                                                     const QString &letter, bool fixedOptions);

// The feature byte (L >= 28 and version byte above 0x25).
struct Feature {
    bool byteSync = false;     // bit 7: hunt the header byte by byte
    int reservedBytes = 0;     // bits 1..0: 1024, 1536, 2048, 2560; 0 for four models
    int internalOscillator = 0; // the byte And 32
};
std::optional<Feature> feature(QByteArrayView frame, const QString &txtDeviceText);

} // namespace StatusFrame

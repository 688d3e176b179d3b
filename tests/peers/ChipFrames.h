#pragma once
// What a chip's boot loader puts into its frames and reads out of the tool's, as pure functions
// (no I/O): the clock counts of its status frame, the status and read-info bodies with the
// option bytes laid out by series and family, the baud its serial timer makes of a reload pair,
// the option bytes a write-options frame carries per family, the erase frame's expected form.
// Written from the protocol as the chip sees it; ChipPeer drives them.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace ChipFrames {

// The chip's option bytes, indexed as the tool numbers them (option bytes 0 to 16).
using OptionBytes = std::array<quint8, 17>;

// ---- Status frame -------------------------------------------------------------------------
// The eight counts the chip measured on the sync pairs. The tool sums them (S), takes
// A = S * k / 8 rounded half to even with k = start baud / 1200, and reads the clock as
// (A + 6) * F with F = 2072, 2066, 2063, 2061 for 9600, 4800, 2400 and other start bauds. The
// counts here make A the nearest whole number to clock / F - 6, spread evenly over the eight.
std::array<quint16, 8> clockCounts(double clockHz, int startBaud);
// The clock the tool reads back from counts taken at a start baud (the same formula).
double clockFromCounts(const std::array<quint16, 8> &counts, int startBaud);

// Everything after the reply code of a full status frame: indexes 4 to 31 of the frame counted
// from its 0x68 (counts, version, series letter, status byte, chip ID (2), feature byte, six
// option bytes). The status byte is option byte 1 for series C, else option byte 0; bytes 26 to
// 31 carry option bytes (2, 3, 8, 10, 11, 0) for series D to H and for series I with fixed
// options, (0, 3, 4, 8, 10, 11) for series I without. chipId: 2 or 4 hex digits (the second ID
// byte is 0 for a one-byte ID).
struct StatusContent {
    std::array<quint16, 8> counts{};
    quint8 version = 0;
    char series = 'A';
    QString chipId;
    quint8 feature = 0;
    bool fixedOptions = false;
    OptionBytes options{};
};
QByteArray statusBody(const StatusContent &c);

// ---- Read-info answer ---------------------------------------------------------------------
// Data bytes of the read-info answer, indexes 4 to 18 from its 0x68: bytes 4 to 10 are 0,
// byte 11 the version, 12 the series letter, 13 to 18 the option bytes by family:
//   family 2: 13 = byte 1;   families 3 to 6: 13..18 = bytes 2, 3, 8, 10, 11, 0;
//   family 7: 13..18 = bytes 0, 3, 4, 8, 10, 11;   families 0, 1: 13 = byte 0.
QByteArray readInfoBody(int family, quint8 version, char series, const OptionBytes &options);

// ---- Baud ---------------------------------------------------------------------------------
// The baud the chip's serial timer runs at for a reload pair (H, L) from the tool:
//   families 0 to 2: count = 65536 - (H * 256 + L), baud = clock / 32 / count;
//   families 3 to 7: H selects the divider (0xC0: 16, 0x40: 32, 0x80: 192, 0x00: 384),
//   count = 256 - L, baud = clock / divider / count.
// 0 for a pair no timer can run (count 0, or an H no divider answers to).
double baudFromReload(int family, quint8 H, quint8 L, double clockHz);
// The standard baud (1200 .. 115200, the twelve the tool may choose) nearest to `actual` when it
// lies within `tolerancePercent` of it, else `actual` rounded (a speed no PC port runs at).
int lineBaud(double actual, double tolerancePercent);

// The tool's pause after sending a baud test (0x8F) or commit (0x8E), before it switches its own
// port; the chip answers after it.
int postSendPauseMs(int family, int startBaud, bool commit);

// ---- Option write -------------------------------------------------------------------------
// The option bytes a write-options frame (0x8D) sets, by family, from its parameters (the bytes
// after the command, before the check). Family 0: byte 0 = the one parameter. Family 2: byte 1,
// then the reload pair, then byte 8. Families 3 to 6: bytes 2, 3, 8, 10, then byte 0 (family 6)
// or byte 11 (3 to 5), then the clock. Family 7: bytes 0, 3, 4, 8, 10, 11, then the clock (or
// FF FF FF FF). Nothing for family 1, other families or a parameter count that does not fit.
struct OptionWrite {
    OptionBytes options{};                // the chip's bytes after the write
    std::optional<std::array<quint8, 2>> reloadPair; // family 2
    std::optional<quint32> clock;                    // families 3 to 7 (0xFFFFFFFF as sent)
};
std::optional<OptionWrite> applyOptionWrite(int family, const QByteArray &parameters, const OptionBytes &before);

// ---- Erase --------------------------------------------------------------------------------
// The version as the tool compares it: "5.7" (0x57) is 57; a second digit above 9 counts as 0
// ("5.A" is 50).
int versionNumber(quint8 version);
// Whether the chip expects the long erase frame (141 or 142 bytes): series G, or version 5.7 on.
bool longEraseFrame(char series, quint8 version);
// Whether the erase frame carries a range (series D to H) rather than six 0x33 bytes.
bool eraseCarriesRange(char series);

} // namespace ChipFrames

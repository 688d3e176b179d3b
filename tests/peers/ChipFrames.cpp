/*
 * Pure helpers that ChipPeer uses to build and read frames. clockCounts and clockFromCounts turn a
 * clock into the status frame's eight counts and back with one formula. statusBody and
 * readInfoBody lay out the option bytes by series or family. baudFromReload and lineBaud turn a
 * reload pair into the speed the chip runs at. applyOptionWrite, versionNumber, longEraseFrame and
 * eraseCarriesRange decide how option-write and erase frames are taken. No function keeps state.
 */
#include "peers/ChipFrames.h"

#include <cmath>

namespace ChipFrames {

namespace {

// The tool rounds halves to the even neighbour; so does nearbyint in the default mode.
double roundEven(double v)
{
    return std::nearbyint(v);
}

int countFactor(int startBaud)
{
    // At 9600 this is 8 and at 2400 it is 2. A start baud of 1800 gives 1.5, which rounds to 2,
    // and 600 gives 0.5, which rounds to 0.
    return static_cast<int>(roundEven(startBaud / 1200.0));
}

int clockFactor(int startBaud)
{
    switch (startBaud) {
    case 9600: return 2072;
    case 4800: return 2066;
    case 2400: return 2063;
    default: return 2061;
    }
}

// lineBaud scans these in order, so on equal error the lower baud wins.
constexpr int kStandardBauds[] = {1200, 2400, 4800, 9600, 11520, 12800, 14400, 19200, 28800, 38400, 57600, 115200};

} // namespace

std::array<quint16, 8> clockCounts(double clockHz, int startBaud)
{
    const int k = std::max(1, countFactor(startBaud));
    // For 11059200 Hz at 9600, F = 2072 and 11059200 / 2072 ≈ 5337.45, which rounds to 5337, so A
    // = 5331. A clock below 6 * F is held at A = 0.
    const double A = std::max(0.0, roundEven(clockHz / clockFactor(startBaud)) - 6);
    // With k = 8, S = 5331. The clamp to 8 * 65535 keeps each of the eight counts within a
    // quint16.
    const double S = std::clamp(roundEven(A * 8 / k), 0.0, 8.0 * 65535);
    const auto total = static_cast<quint32>(S);
    std::array<quint16, 8> counts{};
    // The remainder goes one each to the first counts: 5331 = 8 * 666 + 3 gives 667, 667, 667,
    // then five 666s.
    for (quint32 i = 0; i < 8; ++i)
        counts[i] = static_cast<quint16>(total / 8 + (i < total % 8 ? 1 : 0));
    return counts;
}

double clockFromCounts(const std::array<quint16, 8> &counts, int startBaud)
{
    double S = 0;
    for (quint16 c : counts)
        S += c;
    // Tracing back, 5331 * 8 / 8 gives A = 5331 and (5331 + 6) * 2072 = 11058264 Hz, the clock
    // rounded to a multiple of F.
    const double A = roundEven(S * countFactor(startBaud) / 8);
    return (A + 6) * clockFactor(startBaud);
}

QByteArray statusBody(const StatusContent &c)
{
    const OptionBytes &o = c.options;
    QByteArray b;
    for (quint16 n : c.counts)
        b.append(static_cast<char>(n >> 8)).append(static_cast<char>(n & 0xFF));
    b.append(static_cast<char>(c.version));                                            // 20
    b.append(c.series);                                                                // 21
    b.append(static_cast<char>(c.series == 'C' ? o[1] : o[0]));                        // 22
    // A two-digit ID yields one byte, so byte 24 is 0. A longer ID keeps only its first two bytes.
    const QByteArray id = QByteArray::fromHex(c.chipId.toLatin1());
    b.append(id.size() > 0 ? id[0] : char(0)).append(id.size() > 1 ? id[1] : char(0)); // 23, 24
    b.append(static_cast<char>(c.feature));                                            // 25
    const bool seriesI = c.series == 'I';
    const std::array<int, 6> at = seriesI && !c.fixedOptions ? std::array<int, 6>{0, 3, 4, 8, 10, 11}
                                                             : std::array<int, 6>{2, 3, 8, 10, 11, 0};
    for (int n : at) // 26 .. 31
        b.append(static_cast<char>(o[static_cast<std::size_t>(n)]));
    return b;
}

QByteArray readInfoBody(int family, quint8 version, char series, const OptionBytes &o)
{
    QByteArray b(7, char(0)); // 4 .. 10
    b.append(static_cast<char>(version)).append(series);
    std::array<int, 6> at{};
    switch (family) {
    // A -1 entry writes 0, so family 2 and the default case fill only index 13.
    case 2: at = {1, -1, -1, -1, -1, -1}; break;
    case 3: case 4: case 5: case 6: at = {2, 3, 8, 10, 11, 0}; break;
    case 7: at = {0, 3, 4, 8, 10, 11}; break;
    default: at = {0, -1, -1, -1, -1, -1}; break;
    }
    for (int n : at) // 13 .. 18
        b.append(n < 0 ? char(0) : static_cast<char>(o[static_cast<std::size_t>(n)]));
    return b;
}

double baudFromReload(int family, quint8 H, quint8 L, double clockHz)
{
    // For example, H = 0xFF and L = 0xFD give count 3, and 11059200 / 32 / 3 = 115200.
    if (family <= 2) {
        const int count = 65536 - (H * 256 + L);
        return count > 0 ? clockHz / 32 / count : 0;
    }
    int divider = 0;
    switch (H) {
    // For example, H = 0xC0 and L = 0xFA give 11059200 / 16 / 6 = 115200.
    case 0xC0: divider = 16; break;
    case 0x40: divider = 32; break;
    case 0x80: divider = 192; break;
    case 0x00: divider = 384; break;
    default: return 0;
    }
    return clockHz / divider / (256 - L);
}

int lineBaud(double actual, double tolerancePercent)
{
    int best = 0;
    double bestError = 1e9;
    // The error is relative to each candidate, so 115000 is about 0.17% from 115200.
    for (int b : kStandardBauds) {
        const double error = std::abs(actual - b) / b * 100;
        if (error < bestError) {
            bestError = error;
            best = b;
        }
    }
    if (bestError <= tolerancePercent)
        return best;
    return static_cast<int>(std::lround(actual));
}

int postSendPauseMs(int family, int startBaud, bool commit)
{
    if (family == 1) {
        switch (startBaud) {
        case 9600: return 20;
        case 4800: return commit ? 20 : 40;
        case 2400:
        case 1200: return 20;
        default: return 5;
        }
    }
    switch (startBaud) {
    case 9600: return 20;
    case 4800: return 40;
    case 2400: return 60;
    case 1200: return 120;
    default: return 5;
    }
}

std::optional<OptionWrite> applyOptionWrite(int family, const QByteArray &p, const OptionBytes &before)
{
    // Indexes are read only after the chosen case has checked the size. clockAt joins four bytes
    // high first, so 00 A8 C0 00 gives 11059200.
    auto byte = [&p](int i) { return static_cast<quint8>(p[i]); };
    auto clockAt = [&](int i) {
        return static_cast<quint32>(byte(i)) << 24 | static_cast<quint32>(byte(i + 1)) << 16 | static_cast<quint32>(byte(i + 2)) << 8 | byte(i + 3);
    };
    OptionWrite w;
    // Starting from before keeps every option byte that the family's layout does not set.
    w.options = before;
    OptionBytes &o = w.options;
    switch (family) {
    case 0:
        if (p.size() != 1)
            return std::nullopt;
        o[0] = byte(0);
        return w;
    case 2:
        if (p.size() != 4)
            return std::nullopt;
        o[1] = byte(0);
        w.reloadPair = std::array<quint8, 2>{byte(1), byte(2)};
        o[8] = byte(3);
        return w;
    case 3: case 4: case 5: case 6:
        if (p.size() != 9)
            return std::nullopt;
        o[2] = byte(0);
        o[3] = byte(1);
        o[8] = byte(2);
        o[10] = byte(3);
        // Family 6 puts its fifth parameter in byte 0, and families 3 to 5 put it in byte 11.
        o[family == 6 ? 0 : 11] = byte(4);
        w.clock = clockAt(5);
        return w;
    case 7:
        if (p.size() != 10)
            return std::nullopt;
        o[0] = byte(0);
        o[3] = byte(1);
        o[4] = byte(2);
        o[8] = byte(3);
        o[10] = byte(4);
        o[11] = byte(5);
        w.clock = clockAt(6);
        return w;
    // Family 1 lands here too, so its option writes are never applied.
    default:
        return std::nullopt;
    }
}

int versionNumber(quint8 version)
{
    const int hi = version >> 4;
    const int lo = version & 0x0F;
    if (hi > 9)
        return 0; // the text does not start with a number
    // 0xA3 gives 0, and 0x5A gives 50.
    return hi * 10 + (lo <= 9 ? lo : 0);
}

bool longEraseFrame(char series, quint8 version)
{
    // Series G takes the long frame at any version. Other series take it from 0x57 on, so 0x56
    // gives false and 0x60 true.
    return series == 'G' || versionNumber(version) >= 57;
}

bool eraseCarriesRange(char series)
{
    return series >= 'D' && series <= 'H';
}

} // namespace ChipFrames

/*
 * Reads the fields of the status frame received at the handshake. byteAt returns a byte as 0 ..
 * 255, or nothing when the index is out of range. bytesBeforeCheck counts the bytes before the
 * frame's check, through IspRoute, with an 8-bit or 16-bit sum. measure_clock derives the chip
 * clock from eight 16-bit counts, and chip_id and feature read fixed positions.
 * series_option_bytes maps frame positions to option elements by series letter.
 */
#include "isp/StatusFrame.h"

#include "link/IspRoute.h"

namespace StatusFrame {

std::optional<int> byteAt(QByteArrayView frame, int i)
{
    if (i < 0 || i >= frame.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(frame[i]);
}

int bytesBeforeCheck(QByteArrayView frame, bool sum16)
{
    return static_cast<int>(IspRoute::replyBeforeCheck(frame, static_cast<int>(frame.size()),
                                                       sum16 ? CommandFrame::Check::Sum16 : CommandFrame::Check::Sum8)
                                .size());
}

std::optional<float> measure_clock(QByteArrayView frame, bool sum16, const QString &Start_Baud)
{
    const int before = bytesBeforeCheck(frame, sum16);
    qint64 S = 0;
    // Eight big-endian pairs at 4 .. 19 are summed. A byte at or past the check counts as 0, so a
    // short frame lowers the sum rather than failing.
    for (int i = 4; i < 20; i += 2) {
        const int hi = i < before ? *byteAt(frame, i) : 0;
        const int lo = i + 1 < before ? *byteAt(frame, i + 1) : 0;
        S += hi * 256 + lo;
    }
    // k is the start baud in 1200-baud units, so 9600 gives 8. An empty conversion result ends
    // with no clock.
    const auto k = vb::CInt(vb::Val(Start_Baud) / 1200.0);
    if (!k)
        return std::nullopt;
    // A = S * k / 8; for example, S 1000 at 9600 gives A 1000.
    const auto A = vb::CLng(static_cast<double>(S) * *k / 8.0);
    if (!A)
        return std::nullopt;
    // F is chosen by the exact baud text, so only "9600", "4800" and "2400" move it off 2061.
    int F = 2061;
    if (Start_Baud == QLatin1String("9600"))
        F = 2072;
    else if (Start_Baud == QLatin1String("4800"))
        F = 2066;
    else if (Start_Baud == QLatin1String("2400"))
        F = 2063;
    // For example, A 1000 at "9600" gives (1000 + 6) * 2072 = 2084432. A result outside vb::Long's
    // range gives no clock.
    const qint64 clock = (static_cast<qint64>(*A) + 6) * F;
    if (!vb::fitsLong(clock))
        return std::nullopt;
    return static_cast<float>(clock);
}

std::optional<ChipId> chip_id(QByteArrayView frame)
{
    const int L = static_cast<int>(frame.size());
    const auto b23 = byteAt(frame, 23);
    // At least 25 bytes are needed. The high half is byte 23 as two hex digits.
    if (L < 25 || !b23)
        return std::nullopt;
    ChipId id;
    id.high = vb::HexPad(*b23, 2);
    // Only frames longer than 25 bytes get a lookUp key. Below 0xE0 the key is the high text
    // alone; from 0xE0 up, byte 24 becomes the low text and is appended to it.
    if (L > 25) {
        if (*b23 < 0xE0) {
            id.lookUp = id.high;
        } else {
            id.low = vb::HexPad(*byteAt(frame, 24), 2);
            id.lookUp = id.high + *id.low;
        }
    }
    return id;
}

std::vector<OptionSource> series_option_sources(const QString &letter, bool fixedOptions)
{
    // clang-format off
    if (letter == QLatin1String("C"))
        return {{1, 22}};
    if (letter == QLatin1String("D") || letter == QLatin1String("E") || letter == QLatin1String("F") || letter == QLatin1String("G")
        || (letter == QLatin1String("I") && fixedOptions))
        return {{2, 26}, {3, 27}, {8, 28}, {10, 29}, {11, 30}};
    if (letter == QLatin1String("H"))
        return {{2, 26}, {3, 27}, {8, 28}, {10, 29}, {11, 30}, {0, 31}};
    if (letter == QLatin1String("I"))
        return {{0, 26}, {3, 27}, {4, 28}, {8, 29}, {10, 30}, {11, 31}};
    // Any letter not listed, including an empty one, reads element 0 from byte 22.
    return {{0, 22}};
    // clang-format on
}

std::optional<std::vector<std::pair<int, int>>> series_option_bytes(QByteArrayView frame, bool sum16, const QString &letter,
                                                                     bool fixedOptions)
{
    const int before = bytesBeforeCheck(frame, sum16);
    std::vector<std::pair<int, int>> taken;
    for (const OptionSource &s : series_option_sources(letter, fixedOptions)) {
        // The read is all or nothing: a position at or past the check returns nullopt and drops
        // the bytes already taken.
        if (s.frameIndex >= before)
            return std::nullopt;
        taken.emplace_back(s.element, *byteAt(frame, s.frameIndex));
    }
    return taken;
}

std::optional<Feature> feature(QByteArrayView frame, const QString &txtDeviceText)
{
    const auto version = byteAt(frame, 20);
    const auto b = byteAt(frame, 25);
    // At least 28 bytes and a version byte above 0x25 at position 20 are needed; the features come
    // from byte 25.
    if (frame.size() < 28 || !version || !b || *version <= 0x25)
        return std::nullopt;
    Feature ft;
    ft.byteSync = (*b & 0x80) != 0;
    static constexpr int kReserved[] = {1024, 1536, 2048, 2560};
    // The low two bits pick 1024, 1536, 2048 or 2560 reserved bytes. For example, 0x82 gives byte
    // sync and 2048.
    ft.reservedBytes = kReserved[*b & 3];
    // These four device texts get no reserved bytes, whatever the bits say.
    for (const char *model : {"QMK25C88RD+", "QMK25LE88RD+", "QMK25C34RD+", "QMK25LE34RD+"})
        if (txtDeviceText == QLatin1String(model))
            ft.reservedBytes = 0;
    // This is kept as 32 or 0, not as a flag.
    ft.internalOscillator = *b & 32;
    return ft;
}

} // namespace StatusFrame

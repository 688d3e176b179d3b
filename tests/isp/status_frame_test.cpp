// The status frame's decoding by its length: the clock, the chip ID, the series' option bytes and
// the feature byte, and that nothing is taken from the check, the end byte or beyond.

#include "isp/StatusFrame.h"

#include <gtest/gtest.h>

namespace {

// A status frame of length L (68 on) with eight clock counts summing to S, version, series
// letter, status byte and bytes 23 on as given, then its check and 16.
QByteArray statusFrame(int L, bool sum16, int S, quint8 version, char letter, QByteArray rest = {})
{
    // The frame starts zeroed, so any byte not set below reads 0. Byte 0 is the 0x68 start and
    // byte 2 is the length.
    QByteArray f(L, '\0');
    f[0] = char(0x68);
    f[2] = static_cast<char>(L);
    for (int i = 0; i < 8; ++i) {
        // The eight counts split S as evenly as they can, with the first S % 8 counts taking one
        // more. For S = 5331 that gives 667 three times and then 666 five times, which sums to
        // 5331.
        const int count = S / 8 + (i < S % 8 ? 1 : 0);
        // A count is written only if its low byte falls inside the frame. The check and end byte
        // written afterwards may still overwrite it, and that is how a short frame loses counts.
        if (5 + 2 * i < L) {
            f[4 + 2 * i] = static_cast<char>(count >> 8);
            f[5 + 2 * i] = static_cast<char>(count);
        }
    }
    if (L > 20)
        f[20] = static_cast<char>(version);
    if (L > 21)
        f[21] = letter;
    if (L > 22)
        f[22] = char(0x5C);
    for (int i = 0; i < rest.size() && 23 + i < L; ++i)
        f[23 + i] = rest[i];
    // The check sums every byte before it, as one byte or, with sum16, as two big-endian bytes, so
    // it starts at L-2 or L-3. At L = 25 without sum16 it sits at byte 23, on top of the first
    // byte of rest.
    const int checkAt = L - (sum16 ? 3 : 2);
    quint32 s = 0;
    for (int i = 0; i < checkAt; ++i)
        s += quint8(f[i]);
    if (sum16) {
        f[checkAt] = static_cast<char>(s >> 8);
        f[checkAt + 1] = static_cast<char>(s);
    } else {
        f[checkAt] = static_cast<char>(s);
    }
    // The 0x16 end byte goes last, so it overwrites whatever a short frame put in its final byte.
    f[L - 1] = 0x16;
    return f;
}

} // namespace

TEST(StatusFrame, ClockFromTheCountsAndTheStartBaud)
{
    struct Case {
        const char *start;
        int S;
        float clock;
    };
    // clang-format off
    const Case cases[] = {
        // start   S      clock
        {"9600",   5331,  11058264.0f},
        {"4800",   2665,  2764308.0f},  // 1332.5 rounds to the even 1332
        {"2400",   1000,  (250 + 6) * 2063.0f},
        {"1200",   1000,  (125 + 6) * 2061.0f},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(StatusFrame::measure_clock(statusFrame(24, false, c.S, 0x36, 'C'), false, c.start), c.clock) << c.start;
    // Counts that fall into the check of a short frame count 0.
    const QByteArray shortFrame = statusFrame(8, false, 5331, 0, 0);
    // At L = 8 the second count's bytes 6 and 7 become the check and the end byte, so only the
    // count in bytes 4 and 5 enters the expected clock.
    EXPECT_EQ(StatusFrame::measure_clock(shortFrame, false, "9600"), (quint8(shortFrame[4]) * 256 + quint8(shortFrame[5]) + 6) * 2072.0f);
}

TEST(StatusFrame, ChipIdByLength)
{
    // At L = 24 byte 23 is the check and there is no ID.
    EXPECT_FALSE(StatusFrame::chip_id(statusFrame(24, false, 0, 0x36, 'C')));
    const QByteArray at25 = statusFrame(25, false, 0, 0x36, 'C', QByteArray("\xDF"));
    const auto kept = StatusFrame::chip_id(at25);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->high, vb::HexPad(quint8(at25[23]), 2)) << "byte 23, here the check, as the chip sends it";
    EXPECT_TRUE(kept->lookUp.isEmpty()) << "L = 25 keeps the ID without a look-up";
    // At L = 26 the check moves to byte 24, so 0xDF at byte 23 survives as a one-byte ID.
    const auto one = StatusFrame::chip_id(statusFrame(26, false, 0, 0x36, 'C', QByteArray("\xDF")));
    EXPECT_EQ(one->lookUp, "DF");
    EXPECT_FALSE(one->low);
    // At L = 28 bytes 23 and 24 hold E0 and 5A, and the check sits at byte 26.
    const auto two = StatusFrame::chip_id(statusFrame(28, false, 0, 0x36, 'F', QByteArray("\xE0\x5A")));
    EXPECT_EQ(two->lookUp, "E05A");
    EXPECT_EQ(two->low, "5A");
}

TEST(StatusFrame, SeriesOptionBytesOnlyFromBeforeTheCheck)
{
    using Taken = std::vector<std::pair<int, int>>;
    // Value v lands at byte 22+v, so each expected value names the byte that was read; value 4 is
    // byte 26. A case expects nullopt when a byte it needs is covered by the check: series E at L
    // = 32 with sum16 has its check at bytes 29 and 30.
    const QByteArray opts("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9); // bytes 23 to 31
    struct Case {
        const char *name;
        int L;
        bool sum16;
        char letter;
        bool fixed;
        std::optional<Taken> taken;
    };
    // clang-format off
    const Case cases[] = {
        // name                        L   sum16  letter fixed  taken (element, value)
        {"series A: status byte",      25, false, 'A',   false, Taken{{0, 0x5C}}},
        {"series C: element 1",        25, false, 'C',   false, Taken{{1, 0x5C}}},
        {"series C, status in check",  25, true,  'C',   false, std::nullopt},
        {"series E complete",          33, false, 'E',   false, Taken{{2, 4}, {3, 5}, {8, 6}, {10, 7}, {11, 8}}},
        {"series E short by one",      32, true,  'E',   false, std::nullopt},
        {"series H complete",          34, false, 'H',   false, Taken{{2, 4}, {3, 5}, {8, 6}, {10, 7}, {11, 8}, {0, 9}}},
        {"series H, byte 31 in check", 33, false, 'H',   false, std::nullopt},
        {"series I, fixed options",    33, false, 'I',   true,  Taken{{2, 4}, {3, 5}, {8, 6}, {10, 7}, {11, 8}}},
        {"series I",                   34, true,  'I',   false, std::nullopt},
        {"series I",                   35, true,  'I',   false, Taken{{0, 4}, {3, 5}, {4, 6}, {8, 7}, {10, 8}, {11, 9}}},
        {"series G at L = 26",         26, false, 'G',   false, std::nullopt},
    };
    // clang-format on
    for (const Case &c : cases) {
        // S = 0 leaves the clock bytes zero. Byte 22 holds the status byte 0x5C unless the check
        // covers it.
        const QByteArray frame = statusFrame(c.L, c.sum16, 0, 0x36, c.letter, opts);
        EXPECT_EQ(StatusFrame::series_option_bytes(frame, c.sum16, QString(QChar(c.letter)), c.fixed), c.taken)
            << c.name << " L=" << c.L;
    }
}

TEST(StatusFrame, FeatureByte)
{
    // The feature byte goes to byte 25, after the two ID bytes E0 and 5A.
    auto frame = [](int L, quint8 version, quint8 feature) {
        return statusFrame(L, false, 0, version, 'F', QByteArray("\xE0\x5A", 2) + char(feature));
    };
    EXPECT_FALSE(StatusFrame::feature(frame(28, 0x25, 0x83), "QMK"));
    // At L = 27 byte 25 is the check, so no feature is read.
    EXPECT_FALSE(StatusFrame::feature(frame(27, 0x26, 0x83), "QMK"));
    const auto ft = StatusFrame::feature(frame(28, 0x26, 0x83), "QMK");
    ASSERT_TRUE(ft);
    EXPECT_TRUE(ft->byteSync);
    EXPECT_EQ(ft->reservedBytes, 2560);
    EXPECT_EQ(ft->internalOscillator, 0);
    // The same frame with another model name gives 0 reserved bytes instead of 2560.
    EXPECT_EQ(StatusFrame::feature(frame(28, 0x26, 0x83), "QMK25C88RD+")->reservedBytes, 0);
    const auto internal = StatusFrame::feature(frame(30, 0x30, 0x21), "QMK");
    EXPECT_FALSE(internal->byteSync);
    EXPECT_EQ(internal->reservedBytes, 1536);
    EXPECT_EQ(internal->internalOscillator, 32);
}

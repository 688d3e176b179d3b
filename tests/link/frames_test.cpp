// Command frames and their checks against the example frames of the protocol.

#include "Hex.h"
#include "link/Checksums.h"
#include "link/CommandFrame.h"
#include "link/LinkTiming.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

struct GenericCase {
    const char *name;
    bool crcMode;
    bool sum16;
    // Parameter goes into byte 7 of the frame; in the kChecks frames the family goes into byte 6.
    int command, family, parameter;
    const char *frame;
};

// clang-format off
const GenericCase kGeneric[] = {
    // name          crc    sum16  cmd   fam  par   frame
    {"Sum8",         false, false, 0x80, 0,   0x00, "46 B9 6A 00 0A 80 00 00 36 01 2B 16"},
    {"Sum16",        false, true,  0x80, 0,   0x00, "46 B9 6A 00 0B 80 00 00 36 01 01 2C 16"},
    {"Crc",          true,  false, 0x80, 0,   0x00, "46 B9 6A 00 0B 80 00 00 36 01 10 99 16"},
    {"CrcOverSum16", true,  true,  0x80, 0,   0x00, "46 B9 6A 00 0B 80 00 00 36 01 10 99 16"},
};
// clang-format on

class GenericFrame : public testing::TestWithParam<GenericCase> {};

TEST_P(GenericFrame, MatchesTheWire)
{
    const GenericCase &c = GetParam();
    // The CrcOverSum16 row shows that CRC mode wins over sum16: it gives the same frame as Crc.
    // The length byte counts from 6A to the closing 16, so it is 0A with a one-byte check and 0B
    // with a two-byte check.
    auto check = CommandFrame::genericCheck(c.crcMode, c.sum16);
    // The Sum8 check is the low byte of the sum of bytes 2 to 9: 6A + 0A + 80 + 36 + 01 = 0x12B,
    // giving 2B. Sum16 writes both bytes, 01 2C, because the length byte is then 0B.
    EXPECT_EQ(CommandFrame::buildGeneric(c.command, c.family, c.parameter, check).toHex(' '), hex(c.frame).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(Examples, GenericFrame, testing::ValuesIn(kGeneric),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Checksums, CrcOfTheCheckString)
{
    const QByteArray digits("123456789");
    auto table = Checksums::compute_CRC16(digits, 0, digits.size());
    // The table routine returns the low byte first, while the bitwise routine gives the same value
    // high byte first.
    EXPECT_EQ(table[0], 0x37);
    EXPECT_EQ(table[1], 0x4B);
    auto bitwise = Checksums::CRC16_bit(digits, 0, digits.size());
    EXPECT_EQ(bitwise[0], 0x4B);
    EXPECT_EQ(bitwise[1], 0x37);
    auto empty = Checksums::compute_CRC16(digits, 0, 0);
    // An empty range returns the starting value FF FF.
    EXPECT_EQ(empty[0], 0xFF);
    EXPECT_EQ(empty[1], 0xFF);
    // The covered bytes of the CRC example frame.
    auto frame = Checksums::compute_CRC16(hex("46 B9 6A 00 0B 80 00 00 36 01"), 2, 8);
    EXPECT_EQ(frame[0], 0x10);
    EXPECT_EQ(frame[1], 0x99);
}

TEST(Checksums, TablesAreThePublishedOnes)
{
    const int lo[] = {0x00, 0xC1, 0x81, 0x40};
    const int hi[] = {0x00, 0xC0, 0xC1, 0x01};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Checksums::GetCRCLo(i), lo[i]);
        EXPECT_EQ(Checksums::GetCRCHi(i), hi[i]);
    }
    EXPECT_EQ(Checksums::GetCRCLo(255), 0x40);
    EXPECT_EQ(Checksums::GetCRCHi(255), 0x40);
    EXPECT_EQ(Checksums::GetCRCLo(0x80), 0x01); // entry 0x80 is the polynomial 0xA001
    EXPECT_EQ(Checksums::GetCRCHi(0x80), 0xA0);
}

TEST(Checksums, RangesOutsideTheBufferAreClipped)
{
    const QByteArray three = hex("01 02 03");
    // An end beyond the buffer is cut to the buffer's end. A negative offset or a negative length
    // gives the empty result, not a clipped range.
    EXPECT_EQ(Checksums::compute_CRC16(three, 1, 100), Checksums::compute_CRC16(three, 1, 2));
    EXPECT_EQ(Checksums::compute_CRC16(three, -5, 3), Checksums::compute_CRC16(three, 0, 0));
    EXPECT_EQ(Checksums::CRC16_bit(three, 2, -1), Checksums::CRC16_bit(three, 0, 0));
}

TEST(CommandFrame, PrefixedFrameLengthFollowsTheCheck)
{
    EXPECT_EQ(CommandFrame::buildPrefixed(0x82, false).toHex(' '), hex("FE FE FE FE 46 B9 6A 00 06 82 F2 16").toHex(' '));
    // With a two-byte check the length grows from 06 to 07. The sum 6A + 07 + 82 = F3 is written
    // as 00 F3.
    EXPECT_EQ(CommandFrame::buildPrefixed(0x82, true).toHex(' '), hex("FE FE FE FE 46 B9 6A 00 07 82 00 F3 16").toHex(' '));
}

TEST(LinkTiming, SettingsTextByParityFlags)
{
    EXPECT_EQ(LinkTiming::settingsText("9600", false, false), "9600,n,8,1");
    // With parity off the second flag has no effect. With parity on it chooses even (e) or odd
    // (o).
    EXPECT_EQ(LinkTiming::settingsText("9600", false, true), "9600,n,8,1");
    EXPECT_EQ(LinkTiming::settingsText("9600", true, true), "9600,e,8,1");
    EXPECT_EQ(LinkTiming::settingsText("9600", true, false), "9600,o,8,1");
}

TEST(LinkTiming, ReplyTimeoutByClockAndBaud)
{
    struct Case {
        double clock;
        int baud;
        int ms;
    };
    const Case cases[] = {{11059200, 9600, 1500}, {12000000, 115200, 1000}, {2000000, 2400, 4000},
                          {24000000, 1200, 5000}, {6000000, 4800, 2000},    {3500000, 19200, 3000},
                          {7000000, 57600, 1500}, {5000000, 2400, 3000}};
    for (const Case &c : cases)
        EXPECT_EQ(LinkTiming::replyTimeoutMs(c.clock, c.baud), c.ms) << c.clock << " Hz at " << c.baud;
}

TEST(LinkTiming, ReplyWaitCoversTheFrameAndTheAnswerOnTheWire)
{
    struct Case {
        const char *settings;
        int ms, frame, answer;
        int wait;
    };
    // clang-format off
    const Case cases[] = {
        // settings        part  frame answer  wait
        {"1200,e,8,1",     300,  13,   24,     300 + 340}, // 37 bytes of 11 bits: 339.2 ms, rounded up
        {"1200,n,8,1",     50,   9,    8,      50 + 142},  // 17 bytes of 10 bits: 141.7 ms
        {"2400,n,8,1",     50,   9,    8,      50 + 71},
        {"115200,o,8,1",   200,  12,   8,      200 + 2},
        {"9600,n,8,1",     100,  0,    0,      100},
        {"",               100,  12,   8,      100},       // no baud: the figure as it stands
        {"1200,n,8,1",     0,    12,   8,      0},         // no time-out to run stays so
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(LinkTiming::replyWaitMs(c.ms, c.settings, c.frame, c.answer), c.wait) << c.settings;
}

TEST(LinkTiming, ReplyWaitAcrossASwitchCountsEachFrameAtItsOwnBaud)
{
    struct Case {
        const char *sent, *answered;
        int ms, frame, answer;
        int wait;
    };
    // clang-format off
    const Case cases[] = {
        // sent at         answered at      part  frame answer  wait
        {"1200,n,8,1",     "115200,n,8,1",  950,  14,   7,      950 + 117 + 1}, // 116.7 ms out, 0.6 ms back
        {"1200,e,8,1",     "115200,e,8,1",  800,  14,   8,      800 + 129 + 1}, // 14 bytes of 11 bits: 128.3 ms
        {"115200,n,8,1",   "1200,n,8,1",    950,  14,   7,      950 + 2 + 59},  // back down: the answer is the slow one
        {"1200,e,8,1",     "1200,e,8,1",    950,  15,   8,      950 + 211},     // no switch: 23 bytes rounded once
        {"1200,n,8,1",     "115200,n,8,1",  0,    14,   7,      0},             // no time-out to run stays so
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(LinkTiming::replyWaitMs(c.ms, c.sent, c.frame, c.answered, c.answer), c.wait) << c.sent << " -> " << c.answered;
}

TEST(LinkTiming, RepeatedWritesArePacedNoFasterThanTheLine)
{
    // A sync pair every 10 ms, unless the pair needs longer on the wire.
    EXPECT_EQ(LinkTiming::paceMs(10, "1200,n,8,1", 2), 17); // 16.7 ms
    // Two bytes of 11 bits at 1200 baud take 18.3 ms, which rounds up to 19.
    EXPECT_EQ(LinkTiming::paceMs(10, "1200,e,8,1", 2), 19); // 18.3 ms
    EXPECT_EQ(LinkTiming::paceMs(10, "2400,e,8,1", 2), 10); // 9.2 ms: the interval stands
    EXPECT_EQ(LinkTiming::paceMs(10, "9600,n,8,1", 2), 10);
}

TEST(LinkTiming, WireTimeCountsEveryBitOfTheFormat)
{
    struct Case {
        const char *settings;
        int bits;
        qint64 ns; // 12 bytes
    };
    // clang-format off
    const Case cases[] = {
        {"1200,n,8,1",    10, 100'000'000},
        {"1200,e,8,1",    11, 110'000'000},
        {"1200,n,8,2",    11, 110'000'000},
        {"1200,o,7,2",    11, 110'000'000},
        {"115200,n,5,1",   7,     729'166},
        {"9600",          10,  12'500'000}, // a bare baud: 8 data bits, 1 stop bit
        {"",              10,           0},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Bits per byte are the start bit plus data, parity and stop bits: 1 + 7 + 1 + 2 = 11 for
        // 1200,o,7,2.
        EXPECT_EQ(LinkTiming::bitsPerByte(c.settings), c.bits) << c.settings;
        // Twelve bytes of 7 bits at 115200 baud take 729166.7 ns, which the result truncates to
        // 729166. An empty format gives 0 ns.
        EXPECT_EQ(LinkTiming::wireNs(c.settings, 12), c.ns) << c.settings;
    }
}

TEST(LinkTiming, PauseOnlyBelow4800)
{
    // Any rate up to 2400 pauses 30 ms. Rates of 4800 and above do not pause.
    EXPECT_EQ(LinkTiming::receivePauseMs("2400,e,8,1"), 30);
    EXPECT_EQ(LinkTiming::receivePauseMs("1200,n,8,1"), 30);
    EXPECT_EQ(LinkTiming::receivePauseMs("4800,n,8,1"), 0);
    EXPECT_EQ(LinkTiming::receivePauseMs("115200,n,8,1"), 0);
}

TEST(LinkTiming, FlushKeepsPortOpenOnlyAtOneRate)
{
    EXPECT_TRUE(LinkTiming::flushKeepsPortOpen("9600", "9600"));
    EXPECT_FALSE(LinkTiming::flushKeepsPortOpen("115200", "115200")); // "1152"
    // An empty start baud never keeps the port open.
    EXPECT_FALSE(LinkTiming::flushKeepsPortOpen("9600", ""));
}

} // namespace

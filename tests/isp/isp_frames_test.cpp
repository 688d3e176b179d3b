// The engine's frames byte for byte: the worked examples of the protocol and the cases where a
// byte's rule changes (check width, long erase frame, capped bytes, family layouts).

#include "../link/Hex.h"
#include "isp/BaudRate.h"
#include "isp/BlockFrames.h"
#include "isp/EraseFrame.h"
#include "isp/OptionWrite.h"
#include "link/CommandFrame.h"

#include <gtest/gtest.h>

namespace {

// Fixes the first argument at 255 and discards the running sum, so the cases differ only in series
// letter, version, check width and range.
QByteArray eraseFrame(const QString &letter, const QString &version, bool sum16, EraseFrame::Range range = {0, 0})
{
    vb::Long sum = 0;
    return EraseFrame::build_erase_frame(255, letter, version, range, sum16, sum);
}

} // namespace

TEST(IspFrames, ExamplesOfTheProtocol)
{
    vb::Long sum = 0;
    struct Case {
        const char *name;
        QByteArray built;
        const char *expected;
    };
    // With family 0 and all option bytes zero, only pcaByte reaches the frame: 0x48 shows at byte
    // 6 of the options case.
    OptionWrite::Bytes B{};
    OptionWrite::FrameInputs fam0;
    fam0.family = 0;
    fam0.pcaByte = 0x48; // not a PCA model, double speed selected
    // Counting from the 46, the 46 B9 6A frames share one layout: byte 4 is the frame size less 2,
    // the check sums byte 2 up to itself, and 0x16 closes the frame. Read-info gives 6A + 00 + 06
    // + 50 = C0. With Sum16 the length becomes 07 and the check becomes 00 C1, high byte first.
    const Case cases[] = {
        {"read-info", CommandFrame::build(0x50, {}, CommandFrame::Check::Sum8), "46 B9 6A 00 06 50 C0 16"},
        {"read-info sum16", CommandFrame::build(0x50, {}, CommandFrame::Check::Sum16), "46 B9 6A 00 07 50 00 C1 16"},
        {"test baud family 0", BaudRate::test_baud_frame(0xFF, 0xFD, 0, "9600", 11059200, false, false, sum),
         "46 B9 6A 00 0C 8F FF FD 00 06 78 80 FF 16"},
        {"set baud family 0", BaudRate::set_baud_frame(0xFF, 0xFD, 0, "9600", 11059200, false, sum),
         "46 B9 6A 00 0B 8E FF FD 00 06 78 7D 16"},
        {"test baud family 6 sum16", BaudRate::test_baud_frame(0xC0, 0xFA, 6, "9600", 11059200, false, true, sum),
         "46 B9 6A 00 0D 8F C0 FA 3F 0C 78 83 04 06 16"},
        {"close session", CommandFrame::buildPrefixed(0x82, false), "FE FE FE FE 46 B9 6A 00 06 82 F2 16"},
        {"close session sum16", CommandFrame::buildPrefixed(0x82, true), "FE FE FE FE 46 B9 6A 00 07 82 00 F3 16"},
        {"demo connect", BlockFrames::demo_command_frame(0xB0), "5A A5 00 08 B0 01 B7 16"},
        {"demo read-info", BlockFrames::demo_command_frame(0xB5), "5A A5 00 08 B5 01 BC 16"},
        {"options family 0", OptionWrite::option_write_frame(B, fam0, sum), "46 B9 6A 00 07 8D 48 46 16"},
        {"erase series C", eraseFrame("C", "3.6", false), "46 B9 6A 00 0D 84 FF 33 33 33 33 33 33 2C 16"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.built.toHex(' '), hex(c.expected).toHex(' ')) << c.name;
}

TEST(IspFrames, BaudBytesAtTheirLimits)
{
    // Byte 9 is twice the count 256 − L, where L is the second argument. FD gives 2 × 3 = 06 in
    // the examples and FA gives 0C, so L = 0 asks for 512.
    vb::Long sum = 0;
    // Count 256 (L = 0): twice the count is capped at 254 in the test and 255 in the commit.
    EXPECT_EQ(quint8(BaudRate::test_baud_frame(0xFE, 0x00, 0, "9600", 11059200, false, false, sum)[9]), 254);
    EXPECT_EQ(quint8(BaudRate::set_baud_frame(0xFE, 0x00, 0, "9600", 11059200, false, sum)[9]), 255);
    struct Delay {
        vb::Integer family;
        const char *start;
        bool test;
        double clock;
        int expected;
    };
    // clang-format off
    const Delay delays[] = {
        // family start   test   clock      byte
        {1,      "1200",  true,  11059200,  80},
        {1,      "1200",  false, 11059200,  90},
        {0,      "2400",  true,  11059200,  45},
        {3,      "19200", true,  11059200,  40},
        {0,      "9600",  true,  70000000,  240},
        {1,      "2400",  true,  70000000,  255}, // 280 does not fit the byte
        {1,      "9600",  false, 68000000,  255}, // 68 MHz itself is not doubled
    };
    // clang-format on
    for (const Delay &d : delays)
        EXPECT_EQ(BaudRate::delay_byte(d.family, d.start, d.test, d.clock), d.expected) << d.family << " " << d.start;
    // Wait byte of families 3 to 7 by the clock in MHz; double speed halves the clock.
    EXPECT_EQ(BaudRate::wait_byte(3, 11059200), 0x83);
    EXPECT_EQ(BaudRate::wait_byte(3, 24000000), 0x81);
    EXPECT_EQ(BaudRate::wait_byte(3, 25000000), 0x80);
    // Byte 11 carries the wait byte. With the sixth argument true, the 48 MHz clock is halved to
    // 24 MHz and gives the same 0x81 as wait_byte(3, 24000000).
    EXPECT_EQ(quint8(BaudRate::test_baud_frame(0x40, 0xFA, 3, "9600", 48000000, true, false, sum)[11]), 0x81);
    // Pauses after sending.
    EXPECT_EQ(BaudRate::post_send_pause_ms(0, "1200", true), 120);
    EXPECT_EQ(BaudRate::post_send_pause_ms(1, "4800", true), 40);
    EXPECT_EQ(BaudRate::post_send_pause_ms(1, "4800", false), 20);
    EXPECT_EQ(BaudRate::post_send_pause_ms(5, "115200", false), 5);
}

TEST(IspFrames, EraseFrameLengthsAndFiller)
{
    struct Case {
        const char *letter, *version;
        bool sum16;
        int length;
    };
    // clang-format off
    const Case cases[] = {
        // letter version sum16  length
        {"C",    "3.6",   false, 15},
        {"C",    "3.6",   true,  16},
        {"G",    "3.6",   false, 141}, // series G always long
        {"E",    "5.6",   false, 15},
        {"E",    "5.7",   true,  142},
    };
    // clang-format on
    for (const Case &c : cases) {
        const QByteArray frame = eraseFrame(c.letter, c.version, c.sum16);
        ASSERT_EQ(frame.size(), c.length) << c.letter << c.version;
        EXPECT_EQ(quint8(frame[4]), c.length - 2);
        EXPECT_EQ(quint8(frame.back()), 0x16);
        quint32 s = 0;
        // The check covers byte 2 up to itself and sits just before the closing 0x16. With Sum16
        // it takes two bytes, high first, as the sum 0x406 is sent as 04 06 in the family-6 baud
        // example.
        for (int i = 2; i < c.length - (c.sum16 ? 3 : 2); ++i)
            s += quint8(frame[i]);
        if (c.sum16)
            EXPECT_EQ(quint8(frame[c.length - 3]) << 8 | quint8(frame[c.length - 2]), s % 65536);
        else
            EXPECT_EQ(quint8(frame[c.length - 2]), s % 256);
    }
    // Series E from version 5.7 sends the long frame. Each end of the range takes three bytes,
    // high first, so 0x1234 is 00 12 34 and 0x23456 is 02 34 56.
    const QByteArray longFrame = eraseFrame("E", "5.7", false, {0x1234, 0x23456});
    EXPECT_EQ(longFrame.mid(7, 6), hex("00 12 34 02 34 56")); // series D to H carry the range
    EXPECT_EQ(longFrame.mid(13, 11), QByteArray(11, '\0'));
    EXPECT_EQ(quint8(longFrame[24]), 0x80);
    EXPECT_EQ(quint8(longFrame[138]), 0x0E);
    // Seconds become mm:ss, so 75 s is 01:15. The minutes keep two digits, so 101 minutes 5
    // seconds shows as 01:05.
    EXPECT_EQ(EraseFrame::erase_time_text(75), "01:15");
    EXPECT_EQ(EraseFrame::erase_time_text(0), "00:00");
    EXPECT_EQ(EraseFrame::erase_time_text(101 * 60 + 5), "01:05");
}

TEST(IspFrames, OptionFramesByFamily)
{
    OptionWrite::Bytes B{};
    for (int i = 0; i < kOptionByteCount; ++i)
        B[i] = static_cast<vb::Integer>(0x10 + i);
    vb::Long sum = 0;
    OptionWrite::FrameInputs in;
    in.mcuClock = 11059200.5; // rounds to the even 11059200 = 00 A8 C0 00
    in.reloadHigh = 0xFF;
    in.reloadLow = 0xF4;

    in.family = 2;
    // Filled as 0x10 + i, each byte names its index. Family 2 sends length 0A, code 8D, B[1], the
    // reload pair FF F4 and B[8].
    EXPECT_EQ(OptionWrite::option_write_frame(B, in, sum).mid(4, 6), hex("0A 8D 11 FF F4 18"));
    in.family = 4;
    // Family 4 sends B[2], B[3], B[8], B[10] and B[11], then the clock 11059200 as 00 A8 C0 00.
    EXPECT_EQ(OptionWrite::option_write_frame(B, in, sum).mid(4, 11), hex("0F 8D 12 13 18 1A 1B 00 A8 C0 00"));
    in.family = 6; // byte 0 where the others send byte 11
    EXPECT_EQ(quint8(OptionWrite::option_write_frame(B, in, sum)[10]), 0x10);
    in.family = 7;
    in.sum16 = true;
    B[3] = 0x11;
    QByteArray frame = OptionWrite::option_write_frame(B, in, sum);
    // The Sum16 family-7 frame is 19 bytes with length 0x11. It opens with B[0] and, since bit 1
    // of byte 3 is clear in 0x11, ends with the clock.
    EXPECT_EQ(frame.size(), 19);
    EXPECT_EQ(frame.mid(4, 12), hex("11 8D 10 11 14 18 1A 1B 00 A8 C0 00"));
    B[3] = 0x13; // bit 1 of byte 3: no clock
    frame = OptionWrite::option_write_frame(B, in, sum);
    EXPECT_EQ(frame.mid(12, 4), hex("FF FF FF FF"));
    in.family = 1;
    EXPECT_TRUE(OptionWrite::option_write_frame(B, in, sum).isEmpty());
}

TEST(IspFrames, BlockFramesAndTheirAnswers)
{
    const QByteArray image(0x200, char(0xFF));
    vb::Long dataSum = 0;
    QByteArray frame = BlockFrames::build_block_frame(0x80, 128, 0x00, image, BlockFrames::BlockCheck::Sum8, dataSum);
    // dataSum keeps the low byte of the data sum in both check widths. Here 128 × 0xFF = 0x7F80
    // gives 0x80, and below 16 × 0xFF = 0xFF0 gives 0xF0.
    EXPECT_EQ(dataSum, 0x80);
    // A Sum8 block frame is a 12-byte header, the data, the check and 0x16, so it is 14 bytes
    // longer than the data. Sum16 adds one more check byte.
    ASSERT_EQ(frame.size(), 128 + 14);
    EXPECT_EQ(frame.first(12), hex("46 B9 6A 00 8C 00 00 00 00 80 00 80"));
    quint32 s = 0;
    for (int i = 2; i < 12 + 128; ++i)
        s += quint8(frame[i]);
    EXPECT_EQ(quint8(frame[140]), s % 256); // the header bytes count too

    frame = BlockFrames::build_block_frame(0x1F0, 32, 0x30, image, BlockFrames::BlockCheck::Sum16, dataSum);
    EXPECT_EQ(frame.size(), 32 + 15);
    EXPECT_EQ(quint8(frame[5]), 0x30);
    EXPECT_EQ(frame.mid(12 + 16, 16), QByteArray(16, '\0')) << "past the image end the filler 00 is sent";
    EXPECT_EQ(dataSum, (16 * 0xFF) % 256);

    // The demo frame keeps the whole data sum, 4 × 0xFF = 1020 = 0x3FC. This is the value the demo
    // answer below carries as 03 FC.
    frame = BlockFrames::build_demo_block_frame(0, 4, 0xB3, image, dataSum);
    EXPECT_EQ(frame.first(11), hex("5A A5 00 12 B3 00 00 00 00 00 04"));
    EXPECT_EQ(dataSum, 4 * 0xFF);

    // Outside G/H an answer passes either in its short form or echoing 0x80 after code 80. Its
    // check sums from the 68: 68 + 00 + 07 + 80 + 80 = 0x167, sent as 67. In G/H only code 00
    // followed by the echo passes, so code 80 fails, and so does a frame too short to hold the
    // echo.
    struct Answer {
        const char *name;
        const char *bytes; // from the 68 on
        bool gh, ok;
    };
    // clang-format off
    const Answer answers[] = {
        // name                 bytes                       gh     ok
        {"short acknowledgement", "68 00 06 80 EE 16",      false, true},
        {"echo",                "68 00 07 80 80 67 16",     false, true},
        {"wrong echo",          "68 00 07 80 81 68 16",     false, false},
        {"wrong code",          "68 00 07 81 80 68 16",     false, false},
        {"G/H echo",            "68 00 07 00 80 E7 16",     true,  true},
        {"G/H code 80",         "68 00 07 80 80 67 16",     true,  false},
        {"G/H wrong sum",       "68 00 07 00 7F E6 16",     true,  false},
        {"G/H echo in check",   "68 00 06 00 80 16",        true,  false},
    };
    // clang-format on
    for (const Answer &a : answers)
        EXPECT_EQ(BlockFrames::block_answer_ok(hex(a.bytes), false, a.gh, 0x80), a.ok) << a.name;
    EXPECT_TRUE(BlockFrames::demo_answer_ok(hex("5A A5 00 0A 00 03 FC 01 00 16"), 0x3FC));
    EXPECT_FALSE(BlockFrames::demo_answer_ok(hex("5A A5 00 06 00 03"), 0x3));
}

// The baud search's arithmetic: calculate_baud's choices at the edges of its acceptance rules,
// the reload bytes and the second reload pair.

#include "isp/BaudRate.h"
#include "isp/FirmwareVersion.h"

#include <gtest/gtest.h>

namespace {

struct Search {
    vb::Integer result;
    vb::Integer MaxNo;
    vb::Long BAUD = 0;
    float err = 0;
    vb::Integer mode = -1;
};

Search search(vb::Long clock, vb::Integer family, const QString &baudMax = "115200", vb::Integer maxNo = 11)
{
    Search s{0, maxNo};
    s.result = BaudRate::calculate_baud(clock, s.MaxNo, s.BAUD, s.err, s.mode, baudMax, family);
    return s;
}

} // namespace

TEST(BaudRate, CalculateBaudChoosesTheFastestCloseCandidate)
{
    struct Case {
        const char *name;
        vb::Long clock;
        vb::Integer family;
        const char *baudMax;
        vb::Integer result, index;
        vb::Long baud;
        vb::Integer mode; // -1: left untouched (families 0 to 2)
    };
    // clang-format off
    const Case cases[] = {
        // name                      clock      fam  max       count idx baud    mode
        {"exact 115200",             11059200,  0,   "115200", 3,    11, 115200, -1},
        {"12 MHz family 0",          12000000,  0,   "115200", 10,   9,  38400,  -1},
        {"group 5 at 11.0592 MHz",   11059200,  3,   "115200", 6,    11, 115200, 0xC0},
        {"12 MHz family 3",          12000000,  3,   "115200", 13,   10, 57600,  0xC0},
        {"1 MHz family 0",           1000000,   0,   "115200", 13,   1,  2400,   -1},
        {"maximum 9600",             11059200,  0,   "9600",   36,   3,  9600,   -1},
        // at 1 MHz and 2400 baud group 5 needs 26 (error +0.16 %): the first group is taken
        {"family 7 slow clock",      1000000,   7,   "2400",   26,   1,  2400,   0xC0},
    };
    // clang-format on
    for (const Case &c : cases) {
        const Search s = search(c.clock, c.family, c.baudMax);
        EXPECT_EQ(s.result, c.result) << c.name;
        EXPECT_EQ(s.MaxNo, c.index) << c.name;
        EXPECT_EQ(s.BAUD, c.baud) << c.name;
        EXPECT_EQ(s.mode, c.mode) << c.name;
    }
    EXPECT_FLOAT_EQ(search(12000000, 0).err, -2.34375f);
    EXPECT_NEAR(search(12000000, 3).err, 0.16, 0.01);
}

TEST(BaudRate, CalculateBaudRejectsEdges)
{
    // MaxNo 0 and a clock below 1 return at once; MaxNo above 11 is lowered and written back.
    EXPECT_EQ(search(11059200, 0, "115200", 0).result, -1);
    EXPECT_EQ(search(0, 0).result, -1);
    Search clamped = search(11059200, 0, "115200", 100);
    EXPECT_EQ(clamped.MaxNo, 11);
    // Nothing qualifies: -1 with only the lowered MaxNo written.
    Search none = search(1000, 0, "115200", 100);
    EXPECT_EQ(none.result, -1);
    EXPECT_EQ(none.MaxNo, 11);
    EXPECT_EQ(none.BAUD, 0);
    // An error of +4.0 % (count 3 at 9600: F = 32 x 3 x 9984) is rejected; so is a count of 2.
    EXPECT_NE(search(32 * 3 * 9984, 0, "9600").BAUD, 9600);
    EXPECT_EQ(search(32 * 2 * 9600, 0, "9600").BAUD, 4800);
    // Families 3 to 7: a count of 256 or more skips the group, the next one is tried.
    const Search slow = search(60000000, 3, "1200", 1);
    EXPECT_EQ(slow.BAUD, 1200);
    EXPECT_LT(slow.result, 256);
    EXPECT_EQ(slow.mode, 0x00);
}

TEST(BaudRate, ReloadBytesAndPairs)
{
    const auto f0 = BaudRate::reload_bytes(3, 0, 0);
    ASSERT_TRUE(f0);
    EXPECT_EQ(f0->high, 0xFF);
    EXPECT_EQ(f0->low, 0xFD);
    const auto f3 = BaudRate::reload_bytes(6, 3, 0xC0);
    ASSERT_TRUE(f3);
    EXPECT_EQ(f3->high, 0xC0);
    EXPECT_EQ(f3->low, 0xFA);
    EXPECT_FALSE(BaudRate::reload_bytes(-1, 0, 0)) << "65537 does not fit the bytes";

    // Single speed: the second pair runs at half the baud; double speed: the found pair becomes the
    // second and the first runs twice as fast.
    BaudRate::ReloadPairs p{0xFF, 0xF4, 0, 0};
    const auto single = BaudRate::compute_reload_pairs(p, false);
    EXPECT_EQ((std::array{single.high, single.low, single.high2, single.low2}), (std::array<vb::Integer, 4>{0xFF, 0xF4, 0xFF, 0xE8}));
    const auto twice = BaudRate::compute_reload_pairs(p, true);
    EXPECT_EQ((std::array{twice.high, twice.low, twice.high2, twice.low2}), (std::array<vb::Integer, 4>{0xFF, 0xFA, 0xFF, 0xF4}));
    // Halves round to even: count 3 halves to 2.
    EXPECT_EQ(BaudRate::compute_reload_pairs({0xFF, 0xFD, 0, 0}, true).low, 0xFE);
}

TEST(FirmwareVersion, TextAndTables)
{
    struct Case {
        vb::Integer byte;
        const char *text;
        int number;
        vb::Integer reserved;
    };
    // clang-format off
    const Case cases[] = {
        // byte  text   number reserved
        {0x00,   "",    0,     2048},
        {0x19,   "1.9", 19,    1024},
        {0x24,   "2.4", 24,    1024},
        {0x25,   "2.5", 25,    2048},
        {0x26,   "2.6", 26,    1024},
        {0x27,   "2.7", 27,    2048},
        {0x5A,   "5.A", 50,    2048}, // reading stops at the letter
        {0x40,   "4.0", 40,    2048}, // past the table
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString text = FirmwareVersion::format_firmware_version(c.byte);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(FirmwareVersion::version_number(text), c.number) << c.text;
        EXPECT_EQ(FirmwareVersion::reserved_bytes_by_version(text), c.reserved) << c.text;
        EXPECT_EQ(FirmwareVersion::byte_sync_by_version(text), c.number <= 39 ? std::optional(false) : std::nullopt) << c.text;
    }
}

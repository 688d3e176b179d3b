/*
 * Searches the candidate bauds, from the fastest allowed downwards, for the first one the crystal
 * can produce within an error window. It then derives that baud's reload bytes, the second reload
 * pair and the test and commit frames. Families 0 to 2 use one divisor of 32 and need a count
 * above 2. Families 3 to 7 try four divisor groups in order, need a count below 256, and report
 * the matching group's mode byte. The delay, wait and pause values follow Start_Baud's text and
 * the clock.
 */
#include "isp/BaudRate.h"

#include "isp/IspCommand.h"

#include <cmath>

namespace BaudRate {
namespace {

// clang-format off
constexpr int kBauds[kCandidateCount] = {1200, 2400, 4800, 9600, 11520, 12800, 14400, 19200, 28800, 38400, 57600, 115200};

// A clock divisor and the mode byte reported in double_baud when that divisor matches.
struct Group {
    int divisor;
    int mode;
};
// Families 3 to 7 try the groups in this order; families 0 to 2 use the first divisor-32 group only.
constexpr Group kGroups37[] = {
    // divisor  mode
    {16,        0xC0},
    {32,        0x40},
    {32 * 6,    0x80},
    {32 * 12,   0x00},
};
// clang-format on

struct Cell {
    int count;
    float error; // percent, single precision as the table holds it
};

// The count n is F / divisor / baud rounded to the nearest integer; the error is how far F /
// divisor / n lies from the baud, in percent. Example: F 11059200, divisor 32, baud 9600 gives n =
// 36, an actual baud of exactly 9600 and error 0.
Cell cell(vb::Long F, int divisor, int baud)
{
    const double n = std::floor(static_cast<double>(F) / divisor / baud + 0.5);
    // A count of 0 or below reports error 100, which neither search window accepts; the count is
    // held at -1 or above.
    if (n <= 0)
        return {static_cast<int>(std::max(n, -1.0)), 100.0f};
    const double actual = static_cast<double>(F) / divisor / n;
    return {static_cast<int>(std::min(n, 1.0e9)), static_cast<float>((actual - baud) / baud * 100.0)};
}

bool startIs(const QString &s, const char *text)
{
    // Start_Baud is compared as exact text, so a text other than the four listed falls to each
    // function's default.
    return s == QLatin1String(text);
}

} // namespace

int candidateBaud(int index)
{
    return index >= 0 && index < kCandidateCount ? kBauds[index] : 0;
}

vb::Integer calculate_baud(vb::Long crystal_frequency, vb::Integer &MaxNo, vb::Long &BAUD, float &errNumb,
                           vb::Integer &double_baud, const QString &baudMaxText, vb::Integer family)
{
    // Candidates above the rounded baudMax are skipped.
    const double baudMax = vb::roundHalfEven(vb::Val(baudMaxText));
    if (MaxNo > 11)
        MaxNo = 11;
    // Returns -1 before any search when MaxNo is below 1 or the clock is below 1; only the
    // lowering to 11 has been written back by then.
    if (MaxNo < 1 || crystal_frequency < 1)
        return -1;
    const vb::Long F = crystal_frequency;
    // The loop runs down from MaxNo to index 0, so the fastest qualifying baud wins.
    for (int i = MaxNo; i >= 0; --i) {
        const int B = kBauds[i];
        if (B > baudMax)
            continue;
        if (family >= 0 && family <= 2) {
            const Cell c = cell(F, 32, B);
            // Families 0 to 2 accept an error strictly between -3.2% and 4% with a count above 2.
            // The count is capped at 32767 for vb::Integer, and double_baud is left unchanged.
            if (c.error > -3.2f && c.error < 4.0f && c.count > 2) {
                MaxNo = static_cast<vb::Integer>(i);
                BAUD = B;
                errNumb = c.error;
                return static_cast<vb::Integer>(std::min(c.count, 32767));
            }
            continue;
        }
        // The first group in table order that qualifies wins. Example: F 11059200 at 115200 with
        // divisor 16 gives n = 6 and error 0, so the search returns 6 and reports mode 0xC0.
        for (const Group &g : kGroups37) {
            const Cell c = cell(F, g.divisor, B);
            if (c.error > -3.0f && c.error < 4.0f && c.count > 0 && c.count < 256) {
                MaxNo = static_cast<vb::Integer>(i);
                BAUD = B;
                errNumb = c.error;
                double_baud = static_cast<vb::Integer>(g.mode);
                return static_cast<vb::Integer>(c.count);
            }
        }
    }
    return -1;
}

std::optional<Reload> reload_bytes(vb::Integer count, vb::Integer family, vb::Integer double_baud)
{
    // Example: count 36 gives reload 65500; low is 65500 mod 256 = 220, and for families 0 to 2
    // high is 255.
    const vb::Long reload = 65536 - count;
    Reload r;
    // The second modulo keeps low within 0..255 whatever the sign of reload.
    r.low = static_cast<vb::Integer>(((reload % 256) + 256) % 256);
    if (family >= 3 && family <= 7) {
        if (double_baud < 0 || double_baud > 255)
            return std::nullopt;
        r.high = double_baud;
    } else {
        const vb::Long high = reload / 256;
        if (high < 0 || high > 255)
            return std::nullopt;
        r.high = static_cast<vb::Integer>(high);
    }
    return r;
}

ReloadPairs compute_reload_pairs(ReloadPairs p, bool doubleSpeed)
{
    // c is the count the first pair encodes.
    const vb::Long v = p.high * 256 + p.low;
    const vb::Long c = 65536 - v;
    const auto half = static_cast<vb::Long>(vb::roundHalfEven(c / 2.0));
    auto pairOf = [](vb::Long r, vb::Integer &high, vb::Integer &low) {
        // A value outside 0..65535 does not fit the bytes: the pair keeps its value.
        if (r < 0 || r > 65535)
            return;
        low = static_cast<vb::Integer>(r % 256);
        high = static_cast<vb::Integer>(r / 256);
    };
    // Double speed: the first pair moves into the second, and the first becomes the reload of half
    // the count. Count 36 gives half 18 and reload 65518, so high 255 and low 238.
    if (doubleSpeed) {
        p.low2 = p.low;
        p.high2 = p.high;
        pairOf(65536 - half, p.high, p.low);
    } else {
        // Otherwise the second pair gets the reload of twice the count: 65536 - 72 = 65464, so
        // high 255 and low 184.
        pairOf(65536 - 2 * c, p.high2, p.low2);
    }
    return p;
}

int delay_byte(vb::Integer family, const QString &Start_Baud, bool test, double clock)
{
    int v = 40;
    if (family == 1) {
        if (startIs(Start_Baud, "9600") || startIs(Start_Baud, "4800"))
            v = 255;
        else if (startIs(Start_Baud, "2400"))
            v = 140;
        else if (startIs(Start_Baud, "1200"))
            v = test ? 80 : 90;
    } else {
        if (startIs(Start_Baud, "9600"))
            v = 120;
        else if (startIs(Start_Baud, "4800"))
            v = 80;
        else if (startIs(Start_Baud, "2400"))
            v = 45;
    }
    // Example: family 1 at "9600" gives 255, doubled to 510 above 68 MHz and sent as 255.
    if (clock > 68000000.0)
        v *= 2;
    return std::min(v, 255);
}

int wait_byte(vb::Integer family, double C)
{
    // m is the clock in whole MHz, rounded. Example: C 11059200 gives m 11, so family 1 gives
    // 0x82, family 2 gives 0x81 and families 3 and up give 0x83.
    const double m = std::floor(C / 1000000.0 + 0.5);
    switch (family) {
    case 0:
        return 0x80;
    case 1:
        return m < 5 ? 0x83 : m < 15 ? 0x82 : m < 30 ? 0x81 : 0x80;
    case 2:
        return m <= 5 ? 0x83 : m <= 10 ? 0x82 : m < 20 ? 0x81 : 0x80;
    default:
        if (m <= 1)
            return 0x87;
        if (m == 2)
            return 0x86;
        if (m == 3)
            return 0x85;
        if (m <= 6)
            return 0x84;
        if (m <= 12)
            return 0x83;
        if (m <= 20)
            return 0x82;
        if (m <= 24)
            return 0x81;
        return 0x80;
    }
}

int post_send_pause_ms(vb::Integer family, const QString &Start_Baud, bool test)
{
    if (startIs(Start_Baud, "9600"))
        return 20;
    if (startIs(Start_Baud, "4800"))
        return family == 1 && !test ? 20 : 40;
    if (startIs(Start_Baud, "2400"))
        return family == 1 ? 20 : 60;
    if (startIs(Start_Baud, "1200"))
        return family == 1 ? 20 : 120;
    // Any Start_Baud other than the four listed texts pauses 5 ms.
    return 5;
}

QByteArray test_baud_frame(int H, int L, vb::Integer family, const QString &Start_Baud, double mcuClock, bool doubleSpeed,
                           bool sum16, vb::Long &frameSum)
{
    // Only the test frame halves the clock in double speed; set_baud_frame passes mcuClock to
    // delay_byte unchanged.
    const double C = doubleSpeed ? mcuClock / 2 : mcuClock;
    // Example: L 220 gives 2 * 36 = 72. L 0 gives 512, which the test frame sends as 254.
    const int twice = std::min(2 * (256 - (L & 0xFF)), 254);
    return IspCommand::build(0x8F,
                             IspCommand::bytes({H, L, 255 - (H & 0xFF), twice, delay_byte(family, Start_Baud, true, C),
                                                wait_byte(family, C)}),
                             sum16, frameSum);
}

QByteArray set_baud_frame(int H, int L, vb::Integer family, const QString &Start_Baud, double mcuClock, bool sum16,
                          vb::Long &frameSum)
{
    int twice = 2 * (256 - (L & 0xFF));
    // Unlike the test frame, a doubled value above 254 is sent as 255 here.
    if (twice > 254)
        twice = 255;
    return IspCommand::build(0x8E,
                             IspCommand::bytes({H, L, 255 - (H & 0xFF), twice, delay_byte(family, Start_Baud, false, mcuClock)}),
                             sum16, frameSum);
}

} // namespace BaudRate

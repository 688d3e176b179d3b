// The chip's option bytes from reply frames by family, a short frame rejected, and the ISPOR
// register printout.

#include "OptionFixture.h"

#include "link/Checksums.h"
#include "options/StatusBytes.h"

#include <gtest/gtest.h>

using optiontest::FakePanel;
using optiontest::startedState;

namespace {

// An answer with `size` bytes before its check: bytes 11 to 18 are 0x35 (firmware 3.5), 0x48,
// then 0xA0..0xA5; then its 8-bit sum and end byte. Its length byte (index 2) counts them all.
QByteArray replyFrame(int size = 19)
{
    // fromHex gives the four header bytes 68 00 13 50, and left and resize then cut or zero-pad
    // the frame to exactly `size` bytes. A size below 4 keeps only part of the header, and size 0
    // leaves nothing before the check.
    QByteArray f = QByteArray::fromHex("68001350").left(size);
    f.resize(size, '\0');
    const unsigned char tail[] = {0x35, 0x48, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    // Only the tail bytes that fit are written. With size 13, just bytes 11 and 12 (0x35 and 0x48)
    // are set, and the frame ends before the first option byte.
    for (int i = 11; i < size && i <= 18; ++i)
        f[i] = char(tail[i - 11]);
    // The length byte counts the bytes before the check plus the sum and end byte, so the default
    // 19 gives 21. The guard skips it for a frame that has no index 2.
    if (size > 2)
        f[2] = char(size + 2);
    // The sum covers every byte before it, the length byte included, so it is taken only after
    // that byte is set.
    f.append(char(Checksums::sum8(f))).append(char(0x16));
    return f;
}

// The answer taken over as received, with its own length.
bool take(OptionState &s, vb::Integer family, const QByteArray &reply, OptionPanelReader &panel, const ChipInfoSeams &seams)
{
    // The length handed over is the whole received size, the check and end byte included.
    return copy_option_bytes_from_frame(s, McuFamily(family), reply, int(reply.size()), CommandFrame::Check::Sum8, panel, seams);
}

// Records each seam call as text, so a test can compare the calls and their order against a list.
// Status log lines are kept apart from them.
struct SeamLog {
    QStringList calls;
    QStringList log;
    ChipInfoSeams seams()
    {
        return {
            [this](vb::Integer v) { calls << QStringLiteral("version %1").arg(v); },
            [this](vb::Integer series, vb::Integer flags) { calls << QStringLiteral("info %1 %2").arg(series).arg(flags); },
            [this](vb::Integer v, vb::Integer series, vb::Integer flags, vb::Integer spare) {
                calls << QStringLiteral("labels %1 %2 %3 %4").arg(v).arg(series).arg(flags).arg(spare);
            },
            [this](const QString &line) { log << line; },
        };
    }
};

} // namespace

TEST(StatusBytes, OptionBytesOfEachFamily)
{
    struct Case {
        vb::Integer family;
        std::vector<std::pair<int, vb::Integer>> elements; // element, value; every other keeps 0x11
    };
    // Every family gets the same default reply, whose tail bytes 0xA0..0xA5 sit at frame bytes
    // 13..18. Each pair names the option element that frame byte lands in for that family: family
    // 7 puts byte 13 into element 0, and families 3 and 6 put byte 18 there. Families 0 and 1 take
    // none.
    const Case cases[] = {
        {0, {}},
        {1, {}},
        {2, {{1, 0xA0}}},
        {3, {{2, 0xA0}, {3, 0xA1}, {8, 0xA2}, {10, 0xA3}, {11, 0xA4}, {0, 0xA5}}},
        {6, {{2, 0xA0}, {3, 0xA1}, {8, 0xA2}, {10, 0xA3}, {11, 0xA4}, {0, 0xA5}}},
        {7, {{0, 0xA0}, {3, 0xA1}, {4, 0xA2}, {8, 0xA3}, {10, 0xA4}, {11, 0xA5}}},
    };
    for (const auto &c : cases) {
        OptionState s = startedState();
        s.Chip_Option_Bytes.fill(0x11);
        FakePanel panel(s, McuFamily(c.family));
        panel.selectDefaults();
        SeamLog seams;
        ASSERT_TRUE(take(s, c.family, replyFrame(), panel, seams.seams())) << c.family;
        // Elements not named must still hold 0x11, which shows the decode writes only the elements
        // its family fills.
        for (int n = 0; n < kOptionByteCount; ++n) {
            vb::Integer expected = 0x11;
            for (const auto &[element, value] : c.elements) {
                if (element == n)
                    expected = value;
            }
            EXPECT_EQ(s.Chip_Option_Bytes[static_cast<std::size_t>(n)], expected) << "family " << c.family << " element " << n;
        }
        // The seam arguments come from the frame's tail: version 53 is byte 11 (0x35), series 72
        // is byte 12 (0x48) and flags 160 is byte 13 (0xA0). They are the same for every family.
        EXPECT_EQ(seams.calls, (QStringList{u"version 53"_qs, u"info 72 160"_qs, u"labels 53 72 160 0"_qs})) << c.family;
        EXPECT_EQ(panel.reads, 1);

        // The composed bytes stand again afterwards (the decode had loaded the defaults).
        OptionState fresh = startedState();
        FakePanel again(fresh, McuFamily(c.family));
        again.selectDefaults();
        compose_option_bytes(fresh, McuFamily(c.family), again);
        EXPECT_EQ(s.Option_Bytes, fresh.Option_Bytes) << c.family;
        EXPECT_EQ(s.Panel_Option_State, fresh.Panel_Option_State) << c.family;
    }
}

TEST(StatusBytes, ShortFrameCountsAsNoAnswer)
{
    struct Case {
        vb::Integer family;
        int size;
        bool taken;
    };
    // Each family's least accepted size is one past the last frame byte it reads. Families 0 and 2
    // need byte 13, the flags, so 14 is taken and 13 refused; families 3 and 7 read up to byte 18
    // and need 19. Size 0 leaves only the check and end byte.
    const Case cases[] = {
        {0, 13, false}, {0, 14, true}, {2, 13, false}, {2, 14, true},  {3, 18, false},
        {3, 19, true},  {6, 14, false}, {7, 18, false}, {7, 19, true}, {7, 0, false},
    };
    for (const auto &c : cases) {
        OptionState s = startedState();
        s.Chip_Option_Bytes.fill(0x11);
        s.Chip_Option_State.fill(u"x"_qs);
        FakePanel panel(s, McuFamily(c.family));
        SeamLog seams;
        const bool taken = take(s, c.family, replyFrame(c.size), panel, seams.seams());
        EXPECT_EQ(taken, c.taken) << c.family << " size " << c.size;
        // A refused frame must leave everything as it was: the option bytes, their state texts,
        // the panel unread and no seam called. Only the refused cases are checked for this.
        if (!c.taken) {
            for (vb::Integer b : s.Chip_Option_Bytes)
                EXPECT_EQ(b, 0x11);
            EXPECT_EQ(s.Chip_Option_State[0], u"x"_qs);
            EXPECT_EQ(panel.reads, 0);
            EXPECT_TRUE(seams.calls.isEmpty());
        }
    }
}

TEST(StatusBytes, IsporPrintoutGoesToTheStatusLog)
{
    OptionState s = startedState();
    s.Show_ISPOR = vb::True;
    FakePanel panel(s, McuFamily(6));
    SeamLog seams;
    take(s, 6, replyFrame(), panel, seams.seams());
    // The printout gets the values family 6 decoded into elements 0, 2 and 3 (0xA5, 0xA0, 0xA1),
    // so ISPOR0 shows 0xA5.
    EXPECT_EQ(seams.log, print_ISPOR_registers(McuFamily(6), 0xA5, 0xA0, 0xA1));
    ASSERT_EQ(seams.log.size(), 8);
    EXPECT_EQ(seams.log[2], u"ISPOR0:    -   ENLVR   -     -     -     -     -     -"_qs);
    // 0xA5 is 1010 0101, written most significant bit first.
    EXPECT_EQ(seams.log[3], u"    A5H    1     0     1     0     0     1     0     1"_qs);

    SeamLog off;
    s.Show_ISPOR = vb::False;
    // With Show_ISPOR off nothing is logged. Family 3 logs nothing even with it on, because its
    // printout is empty.
    take(s, 6, replyFrame(), panel, off.seams());
    EXPECT_TRUE(off.log.isEmpty());
    s.Show_ISPOR = vb::True;
    FakePanel p3(s, McuFamily(3));
    take(s, 3, replyFrame(), p3, off.seams());
    EXPECT_TRUE(off.log.isEmpty());
    EXPECT_TRUE(print_ISPOR_registers(McuFamily(3), 1, 2, 3).isEmpty());
}

TEST(StatusBytes, RegisterBitsLine)
{
    struct Case {
        vb::Integer value;
        const char *line;
    };
    const Case cases[] = {
        {0x00, "    00H    0     0     0     0     0     0     0     0"},
        {0xFF, "    FFH    1     1     1     1     1     1     1     1"},
        {0x0A, "    0AH    0     0     0     0     1     0     1     0"},
    };
    for (const auto &c : cases) {
        // Each line is four spaces, the two hex digits and H, then the eight bits from bit 7 down,
        // six columns apart. So 0x0A reads 0 0 0 0 1 0 1 0.
        const QString line = format_register_bits(c.value);
        EXPECT_EQ(line, QLatin1String(c.line));
        EXPECT_EQ(line.size(), 54);
    }
    // The digits stand under the bit names of the titles.
    const QString title = u"ISPOR1:  EN810 OSCDN   -     -   FAPD    -  ENROSC   -"_qs;
    const QString line = format_register_bits(0xFF);
    // The first digit sits at column 11 and each next one six columns further on, with the last at
    // 53, which is why every line is 54 characters long.
    for (int col : {11, 17, 23, 29, 35, 41, 47, 53}) {
        EXPECT_EQ(line.at(col), u'1') << col;
        EXPECT_NE(title.at(col), u' ') << col;
    }
}

// The three receive routes, fed as the port delivers: each valid frame whole, byte by byte and
// split at every position, then the faults each route must survive.

#include "Hex.h"
#include "link/DebugRoute.h"
#include "link/DemoRoute.h"
#include "link/IspRoute.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns the first Receive_Count bytes of the buffer, which is what the route currently holds.
QByteArray kept(const LinkState &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.Receive_Buffer.data()), s.Receive_Count);
}

// Every way of cutting `wire` into reads: whole, byte by byte, and in two at each position.
std::vector<std::vector<QByteArray>> splits(const QByteArray &wire)
{
    // A wire of n bytes yields n+1 cuttings: one whole read, one read per byte, and n−1 two-piece
    // cuttings. For the 6-byte Sum8 frame that is 7 cuttings, and for a 1-byte wire it is 2.
    std::vector<std::vector<QByteArray>> out;
    out.push_back({wire});
    std::vector<QByteArray> bytes;
    for (char c : wire)
        bytes.emplace_back(1, c);
    out.push_back(bytes);
    for (qsizetype at = 1; at < wire.size(); ++at)
        out.push_back({wire.left(at), wire.mid(at)});
    return out;
}

// Joins the reads as hex separated by " | " so SCOPED_TRACE shows which cutting failed.
std::string describe(const std::vector<QByteArray> &reads)
{
    std::string s;
    for (const auto &r : reads)
        s += (s.empty() ? "" : " | ") + r.toHex(' ').toStdString();
    return s;
}

// ---- ISP route ----

struct IspCase {
    const char *name;
    const char *wire;
    const char *frame; // what Receive_Buffer holds after it
    // sum16 is passed as feed's third argument, crc sets CRC_Frame_Mode, and hunt sets
    // Sync_Hunt_Active. The kept frame always starts at 68, because the 46 B9 header and any noise
    // before it are not stored.
    bool sum16, crc, hunt;
};

// clang-format off
const IspCase kIspFrames[] = {
    // name             wire                                      kept frame                             sum16  crc    hunt
    {"Sum8",            "68 00 06 80 EE 16",                       "68 00 06 80 EE 16",                    false, false, false},
    {"Sum8Data",        "68 00 08 50 12 34 06 16",                 "68 00 08 50 12 34 06 16",              false, false, false},
    {"GarbageAndHeader","00 46 B9 68 00 06 80 EE 16",              "68 00 06 80 EE 16",                    false, false, false},
    {"Sum16",           "46 B9 68 00 07 80 00 EF 16",              "68 00 07 80 00 EF 16",                 true,  false, false},
    {"Crc",             "46 B9 68 00 07 51 DF 88 16",              "68 00 07 51 DF 88 16",                 false, true,  false},
    {"CrcData",         "46 B9 68 00 09 0C 01 02 4B 3D 16",        "68 00 09 0C 01 02 4B 3D 16",           true,  true,  false},
    {"HuntAfterNoise",  "46 41 46 B9 68 00 06 80 EE 16",           "68 00 06 80 EE 16",                    false, false, true},
    {"HuntCrc",         "46 B9 68 00 07 51 DF 88 16",              "68 00 07 51 DF 88 16",                 false, true,  true},
};
// clang-format on

class IspFrames : public testing::TestWithParam<IspCase> {};

TEST_P(IspFrames, ComeOutWholeHoweverTheReadsFall)
{
    // Each cutting starts from a fresh LinkState with receiving enabled. Across all its reads it
    // must produce exactly one frame, and that frame must be exactly what stays in the buffer.
    const IspCase &c = GetParam();
    for (const auto &reads : splits(hex(c.wire))) {
        LinkState s;
        s.Receive_Enabled = vb::True;
        s.CRC_Frame_Mode = vb::fromBool(c.crc);
        s.Sync_Hunt_Active = vb::fromBool(c.hunt);
        std::vector<QByteArray> frames;
        for (const auto &r : reads) {
            auto result = IspRoute::feed(s, r, c.sum16);
            // A frame may come back from any read, not only the last, so the frames from every
            // read are gathered.
            frames.insert(frames.end(), result.frames.begin(), result.frames.end());
        }
        SCOPED_TRACE(describe(reads));
        EXPECT_TRUE(s.Reply_OK);
        EXPECT_FALSE(s.Reply_Failed);
        EXPECT_EQ(kept(s).toHex(' '), hex(c.frame).toHex(' '));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], hex(c.frame));
    }
}

INSTANTIATE_TEST_SUITE_P(Valid, IspFrames, testing::ValuesIn(kIspFrames),
                         [](const auto &info) { return std::string(info.param.name); });

struct IspFault {
    const char *name;
    std::vector<const char *> reads;
    bool crc, sum16;
    // Whatever the failure, Reply_OK stays down in every case. A length of zero or one, a wrong
    // end byte, or a missing 68 resets without raising Reply_Failed. A bad check raises it, and in
    // CRC mode the collected bytes are kept: 7 for the full frame, 3 for "68 16 02".
    bool failed;  // Reply_Failed afterwards
    int count;    // Receive_Count afterwards
};

// clang-format off
const IspFault kIspFaults[] = {
    // name                reads                                      crc    sum16  failed count
    {"LengthZero",         {"68 00 00 11 22"},                         false, false, false, 0},
    {"WrongEndByte",       {"68 00 06 80 EE 17"},                      false, false, false, 0},
    {"WrongSum8",          {"68 00 06 80 EF 16"},                      false, false, true,  0},
    {"WrongSum16",         {"68 00 07 80 01 EF 16"},                   false, true,  true,  0},
    {"WrongCrcKeepsFrame", {"68 00 07 51 DF 89 16"},                   true,  false, true,  7},
    {"LengthOne",          {"68 00 01"},                               false, false, false, 0},
    {"LengthTwoSum8",      {"68 16 02"},                               false, false, true,  0},
    {"LengthTwoSum16",     {"68 16 02"},                               false, true,  true,  0},
    {"LengthTwoCrc",       {"68 16 02"},                               true,  false, true,  3},
    {"PiecesWaitForLength",{"68", "00"},                               false, false, false, 2},
    {"NoStartByte",        {"00 46 B9 00"},                            false, false, false, 0},
};
// clang-format on

class IspFaults : public testing::TestWithParam<IspFault> {};

TEST_P(IspFaults, EndAsTheRouteSays)
{
    const IspFault &c = GetParam();
    LinkState s;
    s.Receive_Enabled = vb::True;
    s.CRC_Frame_Mode = vb::fromBool(c.crc);
    // Faults are fed without sync hunting, so a 68 anywhere in a read can start a frame.
    for (const char *r : c.reads)
        IspRoute::feed(s, hex(r), c.sum16);
    EXPECT_FALSE(s.Reply_OK);
    EXPECT_EQ(bool(s.Reply_Failed), c.failed);
    EXPECT_EQ(s.Receive_Count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Faults, IspFaults, testing::ValuesIn(kIspFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// The 00 46 B9 before the 68 is discarded. The CRC bytes AA BB fail, so the 7-byte frame stays
// with its end byte 16 at index 6.
TEST(IspRoute, GarbageIsDroppedUpToTheFirst68OfTheRead)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    s.CRC_Frame_Mode = vb::True; // a failed CRC leaves the frame in place to look at
    IspRoute::feed(s, hex("00 46 B9 68 00 07 50 AA BB 16"), false);
    EXPECT_TRUE(s.Reply_Failed);
    EXPECT_EQ(s.Receive_Count, 7);
    EXPECT_EQ(s.Receive_Buffer[6], 0x16);
}

TEST(IspRoute, DisabledReceiveDropsEverything)
{
    // Receive_Enabled is left at its default. The test expects nothing to be stored and Reply_OK
    // to stay down.
    LinkState s;
    IspRoute::feed(s, hex("68 00 06 80 EE 16"), false);
    EXPECT_EQ(s.Receive_Count, 0);
    EXPECT_FALSE(s.Reply_OK);
}

TEST(IspRoute, HuntStateCarriesAcrossReads)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    s.Sync_Hunt_Active = vb::True;
    // The two header bytes arrive in separate reads, and the found flags kept in LinkState carry
    // the hunt from one read to the next.
    IspRoute::feed(s, hex("46"), false);
    EXPECT_TRUE(s.Sync_Byte1_Found);
    EXPECT_FALSE(s.Sync_Byte2_Found);
    IspRoute::feed(s, hex("B9"), false);
    EXPECT_TRUE(s.Sync_Byte2_Found);
    // Without the header, a 68 does not start a frame.
    LinkState h;
    h.Receive_Enabled = vb::True;
    h.Sync_Hunt_Active = vb::True;
    IspRoute::feed(h, hex("68 00 06 80 EE 16"), false);
    EXPECT_EQ(h.Receive_Count, 0);
}

TEST(IspRoute, BytesAfterAGoodFrameAreAppendedAndTheFrameCheckedAgain)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    // The state is not reset between reads, so the second frame is appended behind the first,
    // giving 6 + 6 = 12 bytes. The check still finds the first frame at index 0, with 80 at index
    // 3, and raises Reply_OK again after the test lowered it.
    IspRoute::feed(s, hex("68 00 06 80 EE 16"), false);
    s.Reply_OK = vb::False;
    IspRoute::feed(s, hex("68 00 06 81 EF 16"), false);
    EXPECT_TRUE(s.Reply_OK);
    EXPECT_EQ(s.Receive_Count, 12);
    EXPECT_EQ(s.Receive_Buffer[3], 0x80);

    // Two frames in one read: the first is checked, the second stays behind it untaken.
    LinkState one;
    one.Receive_Enabled = vb::True;
    // Both 12 bytes are stored, but feed reports only the frame at the front.
    auto both = IspRoute::feed(one, hex("68 00 06 80 EE 16 68 00 06 81 EF 16"), false);
    EXPECT_TRUE(one.Reply_OK);
    EXPECT_EQ(one.Receive_Count, 12);
    ASSERT_EQ(both.frames.size(), 1u);
    EXPECT_EQ(both.frames[0], hex("68 00 06 80 EE 16"));
}

TEST(IspRoute, ALengthBeyondTheBufferNeverCompletesNorOverruns)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    s.CRC_Frame_Mode = vb::True;
    // Offline-board style length: the high byte is not read, so L is the low byte; a buffer
    // filled past its end is simply cut.
    IspRoute::feed(s, hex("68 08 FF") + QByteArray(3000, char(0x16)), false);
    EXPECT_EQ(s.Receive_Count, kReceiveBufferSize);
    IspRoute::feed(s, QByteArray(100, char(0x16)), false);
    EXPECT_EQ(s.Receive_Count, kReceiveBufferSize);
}

// ---- Demo route ----

struct DemoCase {
    const char *name;
    const char *wire;
    // The frame expected in Receive_Buffer. It starts at 5A A5, because a leading byte is dropped
    // and a repeated 5A only restarts the header.
    const char *frame;
};

// clang-format off
const DemoCase kDemoFrames[] = {
    // name          wire                                   frame
    {"Connect",      "5A A5 00 08 B0 01 B7 16",             "5A A5 00 08 B0 01 B7 16"},
    {"Body",         "5A A5 00 0A B5 01 02 01 C1 16",       "5A A5 00 0A B5 01 02 01 C1 16"},
    {"LeadingByte",  "00 5A A5 00 08 B0 01 B7 16",          "5A A5 00 08 B0 01 B7 16"},
    {"Repeated5A",   "5A 5A A5 00 08 B0 01 B7 16",          "5A A5 00 08 B0 01 B7 16"},
};
// clang-format on

class DemoFrames : public testing::TestWithParam<DemoCase> {};

TEST_P(DemoFrames, ComeOutWholeHoweverTheReadsFall)
{
    const DemoCase &c = GetParam();
    for (const auto &reads : splits(hex(c.wire))) {
        LinkState s;
        std::vector<QByteArray> frames;
        for (const auto &r : reads) {
            // A valid demo frame produces no actions, however the reads fall.
            auto result = DemoRoute::feed(s, r);
            EXPECT_TRUE(result.actions.empty());
            frames.insert(frames.end(), result.frames.begin(), result.frames.end());
        }
        SCOPED_TRACE(describe(reads));
        EXPECT_TRUE(s.Demo_Frame_OK);
        EXPECT_EQ(kept(s).toHex(' '), hex(c.frame).toHex(' '));
        ASSERT_EQ(frames.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Valid, DemoFrames, testing::ValuesIn(kDemoFrames),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DemoRoute, WrongEndByteFlushesAndResets)
{
    LinkState s;
    s.Reply_OK = vb::True;
    // A wrong end byte is the only demo fault shown that asks for a flush. It also lowers both
    // flags, empties the buffer and zeroes its first byte.
    auto r = DemoRoute::feed(s, hex("5A A5 00 08 B0 01 B7 15"));
    ASSERT_EQ(r.actions.size(), 1u);
    EXPECT_EQ(r.actions[0].kind, RxAction::Flush);
    EXPECT_FALSE(s.Demo_Frame_OK);
    EXPECT_FALSE(s.Reply_OK);
    EXPECT_EQ(s.Receive_Count, 0);
    EXPECT_EQ(s.Receive_Buffer[0], 0);
}

TEST(DemoRoute, WrongSumResetsWithoutFlush)
{
    LinkState s;
    // This frame differs from the valid connect frame only in its check byte, B6 instead of B7. It
    // is dropped silently with no flush action.
    auto r = DemoRoute::feed(s, hex("5A A5 00 08 B0 01 B6 16"));
    EXPECT_TRUE(r.actions.empty());
    EXPECT_FALSE(s.Demo_Frame_OK);
    EXPECT_EQ(s.Receive_Count, 0);
}

TEST(DemoRoute, WrongSecondHeaderByteRestartsTheHunt)
{
    LinkState s;
    // Because 5A is followed by 00, the header is abandoned. The later A5 has no 5A before it, so
    // no frame ever starts.
    DemoRoute::feed(s, hex("5A 00 A5 00 08 B0 01 B7 16"));
    EXPECT_FALSE(s.Demo_Frame_OK);
    EXPECT_EQ(s.Receive_Count, 0);
}

TEST(DemoRoute, ALengthBeyondTheBufferNeverCompletes)
{
    LinkState s;
    // The length FF FF cannot fit in the buffer. Collection stops at kReceiveBufferSize and the
    // frame never completes.
    DemoRoute::feed(s, hex("5A A5 FF FF") + QByteArray(4000, char(0x16)));
    EXPECT_EQ(s.Receive_Count, kReceiveBufferSize);
    EXPECT_FALSE(s.Demo_Frame_OK);
}

// ---- Debug route ----

struct DebugFixture {
    LinkState s;
    std::unique_ptr<DebugReceiveState> d = std::make_unique<DebugReceiveState>();
    std::vector<RxAction> actions;
    // replyDisabled defaults to true, so a good frame produces no SendMonitorCommand unless a test
    // asks for one. Actions from all reads are gathered in order.
    RxResult feed(const QByteArray &chunk, bool replyDisabled = true)
    {
        auto r = DebugRoute::feed(s, *d, chunk, replyDisabled);
        actions.insert(actions.end(), r.actions.begin(), r.actions.end());
        return r;
    }
    // Keeps only the monitor-list refreshes from the gathered actions.
    std::vector<RxAction> refreshes() const
    {
        std::vector<RxAction> out;
        for (const auto &a : actions)
            if (a.kind == RxAction::RefreshMonitorList)
                out.push_back(a);
        return out;
    }
};

struct DebugCase {
    const char *name;
    const char *wire;
    // The type byte follows AA 00 06 or 00 07 in the wire. Types 0 to 3 have a list, and 4 has
    // none.
    int type;
};

// clang-format off
const DebugCase kMonitorFrames[] = {
    // name           wire                                  type
    {"Sfr",           "A5 5A AA 00 06 00 11 C1",            0},
    {"Ram",           "A5 5A AA 00 07 01 10 20 E2",         1},
    {"AfterText",     "41 42 A5 A5 5A AA 00 06 00 11 C1",   0},
    {"UnknownType",   "A5 5A AA 00 06 04 11 C5",            4},
};
// clang-format on

class MonitorFrames : public testing::TestWithParam<DebugCase> {};

TEST_P(MonitorFrames, ComeOutWholeHoweverTheReadsFall)
{
    const DebugCase &c = GetParam();
    // The monitor header is A5 5A AA. In "AfterText" the second A5 starts the header afresh after
    // the first A5 is followed by another A5.
    const QByteArray wire = hex(c.wire);
    for (const auto &reads : splits(wire)) {
        DebugFixture f;
        for (const auto &r : reads)
            f.feed(r);
        SCOPED_TRACE(describe(reads));
        auto refreshes = f.refreshes();
        // A type with no list (4 and up) is taken and refreshes nothing.
        ASSERT_EQ(refreshes.size(), c.type <= 3 ? 1u : 0u);
        if (!refreshes.empty()) {
            EXPECT_EQ(refreshes[0].value, c.type);
            // The list gets the whole buffer, index 0 cleared before it reads it.
            const QByteArray body = wire.mid(wire.indexOf(char(0xAA)) + 1);
            ASSERT_EQ(refreshes[0].frame.size(), kReceiveBufferSize);
            EXPECT_EQ(refreshes[0].frame[0], 0);
            EXPECT_EQ(refreshes[0].frame.mid(1, body.size()), body);
        }
        // After a good frame the collector is cleared and the hunt starts again from the first
        // header byte.
        EXPECT_EQ(f.s.Receive_Count, 0);
        EXPECT_FALSE(f.s.Sync_Byte1_Found);
        // Every byte reached the terminal's ring, in order.
        EXPECT_EQ(f.d->Terminal_Receive_Count, wire.size());
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(f.d->Terminal_Ring.data()), f.d->Ring_Write_Index), wire);
        // Whatever the frame, the last action of the last read switches the display timer on.
        EXPECT_EQ(f.actions.back().kind, RxAction::TimerDebugDisplayOn);
    }
}

INSTANTIATE_TEST_SUITE_P(Valid, MonitorFrames, testing::ValuesIn(kMonitorFrames),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DebugRoute, GoodFrameIsAnsweredOnlyWhileTheReplyIsNotDisabled)
{
    DebugFixture on;
    // With the reply enabled, the action just before the final display switch sends command 0x50
    // with no frame attached.
    on.feed(hex("A5 5A AA 00 06 00 11 C1"), false);
    EXPECT_EQ(on.actions[on.actions.size() - 2], (RxAction{RxAction::SendMonitorCommand, 0x50, {}}));
    DebugFixture off;
    off.feed(hex("A5 5A AA 00 06 00 11 C1"), true);
    for (const auto &a : off.actions)
        EXPECT_NE(a.kind, RxAction::SendMonitorCommand);
}

TEST(DebugRoute, BadCheckKeepsTheFrameAndAsksForRetries)
{
    DebugFixture f;
    f.d->Debug_Retry_Count = 0;
    // The count of 6 is the bytes kept after A5 5A, namely AA 00 06 00 11 E9. The header flags
    // stay set, so the bad frame is kept rather than hunted past.
    f.feed(hex("A5 5A AA 00 06 00 11 E9"));
    EXPECT_TRUE(f.refreshes().empty());
    EXPECT_EQ(f.d->Debug_Retry_Count, 3);
    EXPECT_EQ(f.s.Receive_Count, 6);
    EXPECT_TRUE(f.s.Sync_Byte1_Found && f.s.Sync_Byte2_Found);
    // The retry timer stays on: the last switch before the display is "on".
    EXPECT_EQ(f.actions[f.actions.size() - 2].kind, RxAction::TimerDebugOn);
}

TEST(DebugRoute, PlainTextStopsTheRetryTimer)
{
    DebugFixture f;
    // Text with no header gives exactly two actions: the retry timer off, then the display on.
    f.feed("hello");
    ASSERT_EQ(f.actions.size(), 2u);
    EXPECT_EQ(f.actions[0].kind, RxAction::TimerDebugOff);
    EXPECT_EQ(f.actions[1].kind, RxAction::TimerDebugDisplayOn);
}

TEST(DebugRoute, FullRingCountsButDoesNotStore)
{
    DebugFixture f;
    f.d->Ring_Read_Index = 0;
    // The ring is full when the write index sits one slot behind the read index. The test expects
    // received bytes to be counted but not stored.
    f.d->Ring_Write_Index = kTerminalRingSlots - 1;
    f.feed("xy");
    EXPECT_EQ(f.d->Ring_Write_Index, kTerminalRingSlots - 1);
    EXPECT_EQ(f.d->Terminal_Receive_Count, 2);
    f.d->Ring_Read_Index = 5;
    // With the reader at 5, 'a' fills the last slot and the write index wraps to 0. Then b to e
    // fill slots 0 to 3, and the writer stops at 4. f and g are counted but not stored.
    f.feed("abcdefg");
    EXPECT_EQ(f.d->Ring_Write_Index, 4); // wrapped, stopped one short of the reader
    EXPECT_EQ(f.d->Terminal_Ring[kTerminalRingSlots - 1], 'a');
}

TEST(DebugRoute, A5AfterAFailedSecondByteStartsAHeader)
{
    DebugFixture f;
    // The second A5 is not 5A, yet it counts as a new first header byte, so the following 5A AA
    // completes the header.
    f.feed(hex("A5 A5"));
    EXPECT_TRUE(f.s.Sync_Byte1_Found);
    EXPECT_FALSE(f.s.Sync_Byte2_Found);
    f.feed(hex("5A AA 00 06 00 11 C1"));
    EXPECT_EQ(f.refreshes().size(), 1u);
}

TEST(DebugRoute, TooLongACollectionRestartsTheHunt)
{
    DebugFixture f;
    // The length 07 FF and 1200 following bytes make the collection run too long. The route drops
    // it and clears both header flags.
    f.feed(hex("A5 5A AA 07 FF") + QByteArray(1200, char(0)));
    EXPECT_EQ(f.s.Receive_Count, 0);
    EXPECT_FALSE(f.s.Sync_Byte1_Found);
    EXPECT_FALSE(f.s.Sync_Byte2_Found);
}

TEST(DebugRoute, EmptyReadEndsWithTheHeaderHalfSeen)
{
    DebugFixture f;
    f.feed(hex("A5"));
    // An empty read leaves the half-seen header in place for the next read.
    f.feed(QByteArray());
    EXPECT_TRUE(f.s.Sync_Byte1_Found);
}

} // namespace

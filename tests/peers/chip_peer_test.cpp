// The simulated chip against frames built by hand from the protocol: its status frame's clock
// counts, the baud it makes of a reload pair, a block stored and answered, a bad check ignored,
// a fault at a chosen occurrence, and the byte pacer it shares with other peers.

#include "peers/BytePacer.h"
#include "peers/ChipPeer.h"
#include "peers/PeerTransport.h"
#include "platform/InProcessSerial.h"
#include "platform/QtSerialBackend.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(static_cast<char>(v));
    return b;
}

// The check of a command or reply over bytes 2 .. end-1-width: one byte mod 256, or two high
// first.
QByteArray withCheck(QByteArray frame, bool sum16)
{
    quint32 s = 0;
    for (qsizetype i = 2; i < frame.size(); ++i)
        s += static_cast<quint8>(frame[i]);
    if (sum16)
        frame.append(static_cast<char>((s >> 8) & 0xFF));
    frame.append(static_cast<char>(s & 0xFF)).append(char(0x16));
    return frame;
}

// A block frame: 46 B9 6A LEN(2) cmd addr(4) N(2) data check 16, LEN = N + 12 (+1 with sum16).
QByteArray blockFrame(quint8 command, quint32 address, const QByteArray &data, bool sum16)
{
    const int n = static_cast<int>(data.size());
    const int len = n + 12 + (sum16 ? 1 : 0);
    QByteArray f = bytes({0x46, 0xB9, 0x6A, len >> 8, len & 0xFF, command, static_cast<int>(address >> 24),
                          static_cast<int>((address >> 16) & 0xFF), static_cast<int>((address >> 8) & 0xFF),
                          static_cast<int>(address & 0xFF), n >> 8, n & 0xFF});
    return withCheck(f + data, sum16);
}

// The tool's end of the line: a serial backend and what it has read.
struct Tool {
    std::unique_ptr<SerialBackend> port;
    QByteArray in;
    explicit Tool(std::unique_ptr<SerialBackend> p) : port(std::move(p))
    {
        QObject::connect(port.get(), &SerialBackend::readyRead, [this] { in += port->readAll(); });
    }
    bool open(const QString &device, int baud, char parity = 'n')
    {
        return port->open(device, {baud, parity, 8, 1}, nullptr);
    }
    void reopenAt(const QString &device, int baud, char parity = 'n')
    {
        port->close();
        open(device, baud, parity);
    }
    // Writes and, keeping the events running, waits until every byte has left the queues: the
    // last one is then on the line.
    void send(const QByteArray &b)
    {
        port->write(b);
        testenv::waitUntil([&] { return port->queuedOutput() == 0; }, 2000);
    }
    // The next whole 46 B9 68 reply with a good 8- or 16-bit check, waiting up to ms.
    std::optional<QByteArray> reply(bool sum16, int ms = 500)
    {
        std::optional<QByteArray> found;
        testenv::waitUntil(
            [&] {
                const qsizetype at = in.indexOf(QByteArray("\x46\xB9\x68", 3));
                if (at < 0 || in.size() < at + 5)
                    return false;
                const int L = static_cast<quint8>(in[at + 3]) << 8 | static_cast<quint8>(in[at + 4]);
                if (in.size() < at + 2 + L)
                    return false;
                QByteArray f = in.mid(at, 2 + L);
                in.remove(0, at + 2 + L);
                const int width = sum16 ? 2 : 1;
                if (withCheck(f.left(f.size() - width - 1), sum16) == f)
                    found = f;
                return true;
            },
            ms);
        return found;
    }
};

std::unique_ptr<Tool> inProcessTool()
{
    return std::make_unique<Tool>(std::make_unique<InProcessBackend>());
}

// A chip on an in-process wire, brought into its boot loader by one sync pair.
struct Bench {
    InProcessTransport wire{QStringLiteral("chip-peer-test")};
    ChipPeer chip;
    std::unique_ptr<Tool> tool = inProcessTool();
    explicit Bench(const ChipConfig &cfg) : chip(wire, cfg) {}
    std::optional<QByteArray> sync()
    {
        if (!tool->open(wire.device(), chip.config().startBaud, chip.config().parity()))
            return std::nullopt;
        tool->send(bytes({0x7F, 0x7F}));
        return tool->reply(chip.config().sum16);
    }
};

ChipConfig plainChip(int family, bool gh, bool sum16)
{
    ChipConfig c;
    c.family = family;
    c.series = ChipConfig::usualSeries(family);
    c.protocolGH = gh;
    c.sum16 = sum16;
    return c;
}

} // namespace

// A chip set up from a model's row keeps that row's parity and check width: a tool at the
// model's parity gets the status frame and read-info answers, a tool at another parity nothing.
TEST(ChipPeerRows, EveryFamilyAnswersAtItsRowsParityAndCheck)
{
    struct Case {
        const char *model;
        char series;
        int startBaud;
        int family;
        bool parityEven, sum16, gh;
    };
    const Case cases[] = {
        {"QMK25C843RD", 'A', 9600, 0, false, false, false},
        {"QMK25LE843AD", 'B', 4800, 1, false, false, false},
        {"QMK25C84RC", 'C', 2400, 2, false, false, false},
        {"QMK49C7889", 'D', 1200, 3, false, false, false},
        {"QMK49C8174", 'E', 9600, 4, false, false, false},
        {"49C/LE81xx Series", 'F', 9600, 4, false, false, false},
        {"QMK49C8343", 'F', 9600, 5, true, true, true},
        {"QMK49C8343", 'G', 4800, 5, true, true, true},
        {"QMK49C8974", 'H', 2400, 6, true, true, true},
        {"QMK46F772", 'I', 1200, 7, false, false, false},
    };
    for (const Case &c : cases) {
        ChipConfig cfg = ChipConfig::forModel(QString::fromLatin1(c.model));
        EXPECT_EQ(cfg.family, c.family) << c.model;
        EXPECT_EQ(cfg.parityOn && cfg.parityEven, c.parityEven) << c.model;
        EXPECT_EQ(cfg.sum16, c.sum16) << c.model;
        EXPECT_EQ(cfg.protocolGH, c.gh) << c.model;
        cfg.series = c.series;
        cfg.startBaud = c.startBaud;
        Bench b(cfg);
        ASSERT_TRUE(b.tool->open(b.wire.device(), c.startBaud, c.parityEven ? 'n' : 'e'));
        b.tool->send(bytes({0x7F, 0x7F}));
        EXPECT_FALSE(b.tool->reply(c.sum16, 100)) << c.model;
        b.tool->port->close();
        const auto status = b.sync();
        ASSERT_TRUE(status) << c.model;
        EXPECT_EQ((*status)[2 + 21], c.series);
        b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, c.sum16 ? 7 : 6, 0x50}), c.sum16));
        EXPECT_TRUE(b.tool->reply(c.sum16)) << c.model;
    }
}

// The tool reads the clock as (round(S * k / 8) + 6) * F with S the sum of the eight counts,
// k = start baud / 1200 and F = 2072, 2066, 2063, 2061 for 9600, 4800, 2400, 1200.
TEST(ChipPeerStatus, CountsEncodeTheClockAtEveryStartBaud)
{
    struct Case {
        double clock;
        int startBaud;
        int k, F;
        double toolClock; // worked out by hand
    };
    const Case cases[] = {
        {11059200, 9600, 8, 2072, 11058264}, // S = 5331
        {2764800, 4800, 4, 2066, 2764308},   // S = 2664
        {24000000, 2400, 2, 2063, 24000942}, // A = 11628
        {12000000, 1200, 1, 2061, 11999142}, // A = 5816
    };
    for (const Case &c : cases) {
        ChipConfig cfg = plainChip(0, false, false);
        cfg.clockHz = c.clock;
        cfg.startBaud = c.startBaud;
        Bench b(cfg);
        const auto f = b.sync();
        ASSERT_TRUE(f) << c.startBaud;
        // 46 B9 | 68 00 L code counts(16) ... : L counts from 68 to 16.
        ASSERT_EQ(static_cast<quint8>((*f)[4]) + 2, f->size());
        long long S = 0;
        for (int i = 0; i < 8; ++i)
            S += static_cast<quint8>((*f)[6 + 2 * i]) << 8 | static_cast<quint8>((*f)[7 + 2 * i]);
        const double A = std::nearbyint(static_cast<double>(S) * c.k / 8);
        EXPECT_EQ((A + 6) * c.F, c.toolClock) << c.startBaud;
    }
}

// Indexes from 68: 20 version, 21 series, 22 status byte, 23/24 chip ID, 25 feature, 26..31.
TEST(ChipPeerStatus, BytesSitWhereTheSeriesPutsThem)
{
    struct Case {
        char series;
        bool fixed;
        int byte22;                 // option byte there
        std::array<int, 6> at26;    // option bytes at 26..31
    };
    const Case cases[] = {
        {'A', false, 0, {2, 3, 8, 10, 11, 0}},
        {'C', false, 1, {2, 3, 8, 10, 11, 0}},
        {'H', false, 0, {2, 3, 8, 10, 11, 0}},
        {'I', true, 0, {2, 3, 8, 10, 11, 0}},
        {'I', false, 0, {0, 3, 4, 8, 10, 11}},
    };
    for (const Case &c : cases) {
        ChipConfig cfg = plainChip(7, false, true);
        cfg.series = c.series;
        cfg.fixedOptions = c.fixed;
        cfg.chipId = QStringLiteral("F1A2");
        cfg.version = 0x62;
        cfg.feature = 0x83;
        for (int n = 0; n < 17; ++n)
            cfg.options[static_cast<std::size_t>(n)] = static_cast<quint8>(0x10 + n);
        Bench b(cfg);
        const auto f = b.sync();
        ASSERT_TRUE(f);
        const QByteArray r = f->mid(2); // from 68
        ASSERT_EQ(r.size(), 32 + 2 + 1);
        EXPECT_EQ(static_cast<quint8>(r[20]), 0x62);
        EXPECT_EQ(r[21], c.series);
        EXPECT_EQ(static_cast<quint8>(r[22]), 0x10 + c.byte22) << c.series;
        EXPECT_EQ(r.mid(23, 3), bytes({0xF1, 0xA2, 0x83}));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(static_cast<quint8>(r[26 + i]), 0x10 + c.at26[static_cast<std::size_t>(i)]) << c.series << " " << 26 + i;
    }
}

TEST(ChipPeerStatus, ShortFrameEndsItsCheckAtTheLengthAsked)
{
    ChipConfig cfg = plainChip(0, false, false);
    cfg.statusLength = 24;
    Bench b(cfg);
    const auto f = b.sync();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->size(), 2 + 24);
    EXPECT_EQ((*f)[2 + 21], 'A'); // the series letter is the last data byte before the check
}

// Families 0..2: count = 65536 - HL, baud = clock / 32 / count. Families 3..7: H picks the
// divider (C0: 16, 40: 32, 80: 192, 00: 384), count = 256 - L.
TEST(ChipPeerBaud, ReloadPairsGiveTheDividerGroupsBaud)
{
    struct Case {
        int family;
        quint8 H, L;
        double clock;
        int line; // what the chip runs at (0: no timer setting)
    };
    const Case cases[] = {
        {0, 0xFF, 0xFD, 11059200, 115200}, // count 3
        {2, 0xFF, 0xF4, 11059200, 28800},  // count 12
        {1, 0xFF, 0xF6, 12000000, 38400},  // count 10: 37500, -2.3 %
        {6, 0xC0, 0xFA, 11059200, 115200}, // /16, count 6
        {3, 0x40, 0xFD, 11059200, 115200}, // /32, count 3
        {4, 0x80, 0xFF, 11059200, 57600},  // /192, count 1
        {5, 0x00, 0xFF, 11059200, 28800},  // /384, count 1
        {3, 0xC0, 0xF3, 12000000, 57600},  // /16, count 13: 57692
        {7, 0xC0, 0x00, 11059200, 2700},   // count 256: 2700, no port's speed
        {3, 0x11, 0xFA, 11059200, 0},      // no divider
        {0, 0xFF, 0xFF, 1000000, 31250},   // count 1: 31250, no port's speed
    };
    for (const Case &c : cases) {
        const double actual = ChipFrames::baudFromReload(c.family, c.H, c.L, c.clock);
        EXPECT_EQ(ChipFrames::lineBaud(actual, 4.5), c.line) << c.family << " " << int(c.H) << " " << int(c.L);
    }
}

// The tool sends the test at 9600, pauses 20 ms, switches to the new baud and listens there;
// the chip answers at the new baud and goes back; after a commit it stays.
TEST(ChipPeerBaud, TestAnsweredAtTheNewBaudThenBackCommitStays)
{
    ChipConfig cfg = plainChip(0, false, false);
    Bench b(cfg);
    ASSERT_TRUE(b.sync());
    const QString dev = b.wire.device();
    b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0C, 0x8F, 0xFF, 0xFD, 0x00, 0x06, 0x78, 0x80, 0xFF, 0x16}));
    testenv::pump(20);
    b.tool->reopenAt(dev, 115200);
    const auto test = b.tool->reply(false, 950);
    ASSERT_TRUE(test);
    EXPECT_EQ(static_cast<quint8>((*test)[5]), 0x84);
    EXPECT_EQ(b.chip.baud(), 9600);
    b.tool->reopenAt(dev, 9600);

    // A tool that does not switch reads only noise.
    b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0C, 0x8F, 0xFF, 0xFD, 0x00, 0x06, 0x78, 0x80, 0xFF, 0x16}));
    EXPECT_FALSE(b.tool->reply(false, 300));
    EXPECT_FALSE(b.tool->in.isEmpty());
    b.tool->in.clear();

    b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0B, 0x8E, 0xFF, 0xFD, 0x00, 0x06, 0x78, 0x7D, 0x16}));
    testenv::pump(20);
    b.tool->reopenAt(dev, 115200);
    ASSERT_TRUE(b.tool->reply(false, 800));
    testenv::pump(50);
    EXPECT_EQ(b.chip.baud(), 115200);
    ASSERT_EQ(b.chip.baudRequests().size(), 3u);
    EXPECT_TRUE(b.chip.baudRequests()[2].commit);
    // Still there: a read-info at 115200 is answered.
    b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x06, 0x50, 0xC0, 0x16}));
    EXPECT_TRUE(b.tool->reply(false));
}

// The tool's pause and the chip's answer timer share one event loop. When a stall lets both run
// out in one turn, the tool switches its port only after that turn: the chip waits for it.
TEST(ChipPeerBaud, StalledLoopStillAnswersAfterTheToolsSwitch)
{
    Bench b(plainChip(0, false, false));
    ASSERT_TRUE(b.sync());
    b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0C, 0x8F, 0xFF, 0xFD, 0x00, 0x06, 0x78, 0x80, 0xFF, 0x16}));
    testenv::waitUntil([&] { return !b.chip.baudRequests().empty(); }, 100);
    bool paused = false;
    QTimer::singleShot(20, Qt::PreciseTimer, [&] { paused = true; });
    QThread::msleep(120); // both the pause and the chip's 20 + 30 ms have run out
    testenv::waitUntil([&] { return paused; }, 100);
    b.tool->reopenAt(b.wire.device(), 115200);
    EXPECT_TRUE(b.tool->reply(false, 950));
}

// Blocks are stored at their address and answered by the command set: G/H with 00 and the
// data sum, the older set with 80 and the sum, or the short acknowledgement.
TEST(ChipPeerBlocks, StoredAndAnsweredPerCommandSet)
{
    struct Case {
        bool gh, sum16, shortAck;
        int code;
        int replyLength; // L
    };
    const Case cases[] = {
        {true, false, false, 0x00, 7},
        {true, true, false, 0x00, 8},
        {false, false, false, 0x80, 7},
        {false, false, true, 0x80, 6},
    };
    QByteArray data;
    for (int i = 0; i < 128; ++i)
        data.append(static_cast<char>(0xFF)); // sum 0x7F80: echo 0x80
    data[5] = 0x12;                           // echo 0x80 - 0xED = 0x93
    for (const Case &c : cases) {
        ChipConfig cfg = plainChip(c.gh ? 6 : 3, c.gh, c.sum16);
        cfg.shortBlockAck = c.shortAck;
        cfg.priorFill = 0x00; // not erased: only an erase makes room for the data
        Bench b(cfg);
        ASSERT_TRUE(b.sync());
        b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, c.sum16 ? 14 : 13, 0x84, 0xFF, 0, 0, 0, 0, 0, 0}), c.sum16));
        ASSERT_TRUE(b.tool->reply(c.sum16)) << "erase";
        b.tool->send(blockFrame(0x30, 0x0180, data, c.sum16));
        const auto r = b.tool->reply(c.sum16);
        ASSERT_TRUE(r);
        EXPECT_EQ(static_cast<quint8>((*r)[4]), c.replyLength);
        EXPECT_EQ(static_cast<quint8>((*r)[5]), c.code);
        if (!c.shortAck) {
            EXPECT_EQ(static_cast<quint8>((*r)[6]), 0x93);
        }
        EXPECT_EQ(b.chip.flash(0x0180, 0x01FF), data);
        EXPECT_EQ(static_cast<quint8>(b.chip.flash()[0x017F]), 0xFF);
        ASSERT_EQ(b.chip.blocks().size(), 1u);
        EXPECT_TRUE(b.chip.blocks()[0].repeat);
    }
}

TEST(ChipPeerBlocks, BadCheckIsRecordedAndIgnored)
{
    Bench b(plainChip(2, false, false));
    ASSERT_TRUE(b.sync());
    const QByteArray data = bytes({1, 2, 3, 4});
    QByteArray bad = blockFrame(0x00, 0x10, data, false);
    bad[bad.size() - 2] = static_cast<char>(bad[bad.size() - 2] ^ 0x01);
    b.tool->send(bad);
    EXPECT_FALSE(b.tool->reply(false, 200));
    EXPECT_EQ(b.chip.flash(0x10, 0x13), QByteArray(4, char(0xFF)));
    ASSERT_FALSE(b.chip.commands().empty());
    EXPECT_FALSE(b.chip.commands().back().intact);
    EXPECT_EQ(b.chip.commands().back().code, 0x00);

    // A chip of another check width takes the 8-bit frame as broken too; this one takes the
    // good frame after the bad one.
    b.tool->send(blockFrame(0x00, 0x10, data, false));
    EXPECT_TRUE(b.tool->reply(false));
    EXPECT_EQ(b.chip.flash(0x10, 0x13), data);
}

// Option writes are stored by the family's layout, answered as the command set says and read
// back where the read-info answer carries them (bytes 11 to 18 from 68: version, series, then the
// family's option bytes).
TEST(ChipPeerOptions, StoredByFamilyAndReadBack)
{
    struct Case {
        int family;
        bool gh, sum16;
        QByteArray parameters;
        int code;                   // answer code, -1: none
        std::vector<std::pair<int, int>> stored; // option byte, value
        QByteArray readBack;        // read-info bytes 13..18
    };
    const Case cases[] = {
        {0, false, false, bytes({0x48}), 0x80, {{0, 0x48}}, bytes({0x48, 0, 0, 0, 0, 0})},
        {2, false, false, bytes({0x5A, 0xFF, 0xE8, 0x03}), 0x80, {{1, 0x5A}, {8, 0x03}}, bytes({0x5A, 0, 0, 0, 0, 0})},
        {3, false, false, bytes({0x02, 0x03, 0x08, 0x0A, 0x0B, 0x00, 0xA8, 0xC0, 0x00}), 0x80,
         {{2, 0x02}, {3, 0x03}, {8, 0x08}, {10, 0x0A}, {11, 0x0B}}, bytes({0x02, 0x03, 0x08, 0x0A, 0x0B, 0x00})},
        {6, true, true, bytes({0x02, 0x03, 0x08, 0x0A, 0x77, 0x00, 0xA8, 0xC0, 0x00}), 0x50,
         {{2, 0x02}, {3, 0x03}, {8, 0x08}, {10, 0x0A}, {0, 0x77}}, bytes({0x02, 0x03, 0x08, 0x0A, 0x00, 0x77})},
        {7, false, true, bytes({0x70, 0x03, 0x04, 0x08, 0x0A, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF}), 0x80,
         {{0, 0x70}, {3, 0x03}, {4, 0x04}, {8, 0x08}, {10, 0x0A}, {11, 0x0B}}, bytes({0x70, 0x03, 0x04, 0x08, 0x0A, 0x0B})},
        {1, false, false, bytes({0x48}), -1, {}, {}},
    };
    for (const Case &c : cases) {
        ChipConfig cfg = plainChip(c.family, c.gh, c.sum16);
        cfg.version = 0x62;
        Bench b(cfg);
        ASSERT_TRUE(b.sync());
        const int len = 4 + static_cast<int>(c.parameters.size()) + (c.sum16 ? 2 : 1) + 1; // total - 2
        b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, len, 0x8D}) + c.parameters, c.sum16));
        const auto r = b.tool->reply(c.sum16, 200);
        ASSERT_EQ(r.has_value(), c.code >= 0) << c.family;
        if (!r)
            continue;
        EXPECT_EQ(static_cast<quint8>((*r)[5]), c.code) << c.family;
        for (auto [n, v] : c.stored)
            EXPECT_EQ(b.chip.options()[static_cast<std::size_t>(n)], v) << c.family << " byte " << n;
        if (c.gh) {
            EXPECT_EQ(r->mid(2 + 11, 2), bytes({0x62, ChipConfig::usualSeries(c.family)}));
            EXPECT_EQ(r->mid(2 + 13, 6), c.readBack);
        }
        b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, c.sum16 ? 7 : 6, 0x50}), c.sum16));
        const auto info = b.tool->reply(c.sum16);
        ASSERT_TRUE(info);
        EXPECT_EQ(static_cast<quint8>((*info)[5]), 0x84);
        EXPECT_EQ(info->mid(2 + 13, 6), c.readBack) << c.family;
    }
}

// Paced both ways at 1200 baud with even parity: the status frame comes whole, the test is
// answered at the new baud after the pause, and a fresh chip waits after the session's end.
TEST(ChipPeerPaced, SlowParityLineAndAFreshChipAfterClose)
{
    ChipConfig cfg = plainChip(5, false, false);
    cfg.parityOn = cfg.parityEven = true;
    cfg.startBaud = 1200;
    Bench b(cfg);
    b.chip.setPaced(true);
    b.chip.setFreshChipAfterClose(true);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(b.sync());
    EXPECT_GE(t.elapsed(), (2 + 34) * 11 * 1000 / 1200); // sync pair in, status frame out
    const QString dev = b.wire.device();
    // Family 5 at 11.0592 MHz: /16, count 6 (C0 FA) is 115200.
    b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0C, 0x8F, 0xC0, 0xFA, 0x3F, 0x0C, 0x28, 0x83}), false));
    testenv::pump(15); // the frame's last byte leaves the line first (9 ms), then the switch
    b.tool->reopenAt(dev, 115200, 'e');
    ASSERT_TRUE(b.tool->reply(false, 950));
    b.tool->reopenAt(dev, 1200, 'e');
    b.tool->send(bytes({0xFE, 0xFE, 0xFE, 0xFE, 0x46, 0xB9, 0x6A, 0x00, 0x06, 0x82, 0xF2, 0x16}));
    ASSERT_TRUE(testenv::waitUntil([&] { return b.chip.state() == ChipPeer::State::Left; }, 500));
    b.tool->port->close();
    EXPECT_EQ(b.chip.state(), ChipPeer::State::WaitingForSync);
    EXPECT_EQ(b.chip.chipsPowered(), 2);
    EXPECT_TRUE(b.sync());
    EXPECT_LT(b.chip.worstLatenessNs(), 1'000'000'000);
}

// A fault hits the chosen occurrence of a command for the number of answers asked.
TEST(ChipPeerFaults, HitTheChosenOccurrence)
{
    struct Case {
        ChipPeer::Fault::Kind kind;
        std::array<bool, 4> answered; // good answers to four read-info requests
    };
    const Case cases[] = {
        {ChipPeer::Fault::Silent, {true, false, false, true}},
        {ChipPeer::Fault::BadCheck, {true, false, false, true}},
        {ChipPeer::Fault::DropByte, {true, false, false, true}},
        {ChipPeer::Fault::WrongCode, {true, true, true, true}},
    };
    for (const Case &c : cases) {
        Bench b(plainChip(3, false, false));
        ChipPeer::Fault f;
        f.kind = c.kind;
        f.command = 0x50;
        f.occurrence = 2;
        f.times = 2;
        f.code = 0x55;
        b.chip.addFault(f);
        ASSERT_TRUE(b.sync());
        for (int i = 0; i < 4; ++i) {
            b.tool->send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x06, 0x50, 0xC0, 0x16}));
            const auto r = b.tool->reply(false, 150);
            EXPECT_EQ(r.has_value(), c.answered[static_cast<std::size_t>(i)]) << int(c.kind) << " #" << i;
            if (r && c.kind == ChipPeer::Fault::WrongCode) {
                EXPECT_EQ(static_cast<quint8>((*r)[5]), i == 1 || i == 2 ? 0x55 : 0x84);
            }
            b.tool->in.clear();
        }
    }
}

TEST(ChipPeerFaults, VanishedPortRefusesReopen)
{
    Bench b(plainChip(0, false, false));
    b.chip.addFault({.kind = ChipPeer::Fault::Vanish, .command = 0x80});
    ASSERT_TRUE(b.sync());
    bool lost = false;
    QObject::connect(b.tool->port.get(), &SerialBackend::hungUp, [&] { lost = true; });
    b.tool->send(withCheck(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0A, 0x80, 0x00, 0x00, 0x36, 0x01}), false));
    EXPECT_TRUE(testenv::waitUntil([&] { return lost; }, 500));
    EXPECT_FALSE(b.tool->open(b.wire.device(), 9600));
    b.chip.plugBackIn();
    EXPECT_TRUE(b.sync());
}

// Over a pseudo-terminal the chip compares the terminal's baud with its own.
TEST(ChipPeerPty, SyncAndBaudSwitchOverATerminal)
{
    PtyTransport pty;
    ASSERT_TRUE(pty.isValid());
    ChipPeer chip(pty, plainChip(0, false, false));
    Tool tool(std::make_unique<QtSerialBackend>());
    ASSERT_TRUE(tool.open(pty.device(), 4800));
    tool.send(bytes({0x7F, 0x7F}));
    EXPECT_FALSE(tool.reply(false, 200)); // the chip listens at 9600
    tool.reopenAt(pty.device(), 9600);
    tool.send(bytes({0x7F, 0x7F}));
    ASSERT_TRUE(tool.reply(false));
    tool.send(bytes({0x46, 0xB9, 0x6A, 0x00, 0x0B, 0x8E, 0xFF, 0xFD, 0x00, 0x06, 0x78, 0x7D, 0x16}));
    testenv::pump(20);
    tool.reopenAt(pty.device(), 115200);
    ASSERT_TRUE(tool.reply(false, 800));
    EXPECT_EQ(chip.baud(), 115200);
}

// Paced bytes leave one byte time apart from absolute deadlines: never before their time.
TEST(BytePacer, HandsBytesOnAtTheirBitTimes)
{
    struct Case {
        int baud;
        bool parity;
        qint64 byteNs;
    };
    const Case cases[] = {{9600, false, 1041666}, {4800, true, 2291666}};
    for (const Case &c : cases) {
        EXPECT_EQ(BytePacer::byteTimeNs(c.baud, c.parity), c.byteNs);
        QElapsedTimer clock;
        std::vector<std::pair<qint64, int>> arrivals; // time, bytes so far
        int got = 0;
        BytePacer pacer([&](const QByteArray &b) {
            got += static_cast<int>(b.size());
            arrivals.emplace_back(clock.nsecsElapsed(), got);
        });
        pacer.setLine(c.baud, c.parity);
        bool done = false;
        clock.start();
        pacer.write(QByteArray(12, 'x'), [&] { done = got == 12; });
        ASSERT_TRUE(testenv::waitUntil([&] { return done; }, 1000));
        for (auto [t, n] : arrivals)
            EXPECT_GE(t, n * c.byteNs) << n;
        EXPECT_EQ(pacer.pending(), 0);
        EXPECT_GE(pacer.worstLatenessNs(), 0);
    }
}

// Whole writes (an answer written at once): each write arrives in one piece, not before its
// last byte would have crossed the line, and a second one queues behind the first.
TEST(BytePacer, HandsAWholeWriteOnAtItsLastByte)
{
    const qint64 byteNs = BytePacer::byteTimeNs(9600, false);
    QElapsedTimer clock;
    std::vector<std::pair<qint64, qsizetype>> pieces; // time, size
    BytePacer pacer([&](const QByteArray &b) { pieces.emplace_back(clock.nsecsElapsed(), b.size()); });
    pacer.setLine(9600, false);
    pacer.setWholeWrites(true);
    int done = 0;
    clock.start();
    pacer.write(QByteArray(8, 'a'), [&] { ++done; });
    pacer.write(QByteArray(4, 'b'), [&] { ++done; });
    ASSERT_TRUE(testenv::waitUntil([&] { return done == 2; }, 1000));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].second, 8);
    EXPECT_GE(pieces[0].first, 8 * byteNs);
    EXPECT_EQ(pieces[1].second, 4);
    EXPECT_GE(pieces[1].first, 12 * byteNs);
    // The lateness of both writes' last bytes, summed: at least the worst of them.
    EXPECT_GE(pacer.totalLatenessNs(), pacer.worstLatenessNs());
}

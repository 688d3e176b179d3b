// The offline board and ISP-demo peers against frames built by hand from the protocol: the
// board's silence until it is powered, a command with a bad CRC ignored, a block kept, the
// 24C512 served; the demo program's model code and its block answer by data sum.

#include "peers/BoardPeer.h"
#include "peers/DemoPeer.h"
#include "peers/PeerFrames.h"
#include "peers/PeerTransport.h"
#include "platform/InProcessSerial.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Line {
    InProcessTransport wire{QStringLiteral("board-demo-peer-test")};
    std::unique_ptr<SerialBackend> port = std::make_unique<InProcessBackend>();
    QByteArray in;
    Line()
    {
        QObject::connect(port.get(), &SerialBackend::readyRead, [this] { in += port->readAll(); });
        port->open(wire.device(), {115200, 'n', 8, 1}, nullptr);
    }
    // Sends and returns what came back within ms (the whole of it).
    QByteArray exchange(const QByteArray &bytes, int ms = 50)
    {
        in.clear();
        port->write(bytes);
        testenv::waitUntil([] { return false; }, ms);
        return in;
    }
};

// 46 B9 6A 00 0B cmd family param 36 01 crc(lo, hi) 16, the CRC computed here bit by bit.
QByteArray boardCommand(quint8 cmd, quint8 param, bool badCrc = false)
{
    QByteArray f = QByteArray::fromHex("46B96A000B");
    f.append(char(cmd)).append(char(4)).append(char(param)).append(char(0x36)).append(char(0x01));
    quint16 crc = 0xFFFF;
    for (int i = 2; i < f.size(); ++i) {
        crc ^= quint8(f[i]);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    if (badCrc)
        crc ^= 1;
    f.append(char(crc & 0xFF)).append(char(crc >> 8)).append(char(0x16));
    return f;
}

} // namespace

TEST(BoardPeer, PoweredAfterWakeUpsChecksCrcKeepsBlocksServesTheStore)
{
    Line line;
    BoardPeer board(line.wire);
    board.config().wakeUpsBeforeAnswer = 2;
    board.config().firmware = 0x16;
    EXPECT_TRUE(line.exchange(boardCommand(0x80, 0xF3) + QByteArray(1, char(0xAA))).isEmpty());
    EXPECT_TRUE(line.exchange(boardCommand(0x80, 0xF3) + QByteArray(1, char(0xAA))).isEmpty());
    EXPECT_EQ(line.exchange(boardCommand(0x80, 0xF3)), PeerFrames::ispReply(0x80, {}, PeerFrames::Check::Crc16));
    EXPECT_EQ(board.wakeUpBytes(), 2);
    EXPECT_TRUE(line.exchange(boardCommand(0x0C, 0, true)).isEmpty());
    const QByteArray version = line.exchange(boardCommand(0x0C, 0));
    ASSERT_EQ(version.size(), 10);
    EXPECT_EQ(quint8(version[6]), 0x16);

    QByteArray block = QByteArray::fromHex("46B96A008D30000012800080");
    const QByteArray data(128, char(0x3C));
    block += data;
    quint16 crc = PeerFrames::crc16(block.mid(2));
    block.append(char(crc & 0xFF)).append(char(crc >> 8)).append(char(0x16));
    EXPECT_EQ(line.exchange(block), PeerFrames::ispReply(0x80, {}, PeerFrames::Check::Crc16));
    EXPECT_EQ(board.memory().mid(0x1280, 128), data);
    ASSERT_EQ(board.blocks().size(), 1u);
    EXPECT_TRUE(board.blocks()[0].repeat);

    board.store()[0xFF80] = char(0x42);
    QByteArray read = QByteArray::fromHex("46B96A000953FF80");
    crc = PeerFrames::crc16(read.mid(2));
    read.append(char(crc & 0xFF)).append(char(crc >> 8)).append(char(0x16));
    const QByteArray back = line.exchange(read);
    ASSERT_EQ(back.size(), 139);
    EXPECT_EQ(quint8(back[2 + 6]), 0x42);
}

TEST(DemoPeer, ModelCodeAndBlockAnswerByDataSum)
{
    Line line;
    DemoPeer demo(line.wire);
    demo.config().modelCode = 0x4005;
    const QByteArray info = line.exchange(QByteArray::fromHex("5AA50008B501BC16"));
    ASSERT_GE(info.size(), 12);
    EXPECT_EQ(info.mid(6, 3).toHex(), QByteArray("4005f7"));
    EXPECT_TRUE(line.exchange(QByteArray::fromHex("5AA50008B501BD16")).isEmpty()); // bad sum

    QByteArray block = QByteArray::fromHex("5AA50012B40000010000040102FF10");
    quint16 s = PeerFrames::sum16(block);
    block.append(char(s >> 8)).append(char(s & 0xFF)).append(char(0x16));
    const QByteArray ack = line.exchange(block);
    ASSERT_GE(ack.size(), 7);
    EXPECT_EQ(quint8(ack[5]) << 8 | quint8(ack[6]), 0x01 + 0x02 + 0xFF + 0x10);
    EXPECT_EQ(demo.chips().back().mid(0x100, 4).toHex(), QByteArray("0102ff10"));
}

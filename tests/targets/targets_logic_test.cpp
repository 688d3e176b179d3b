// The board's reply readers and download plan, the help's page 3 layout, the demo model codes,
// the user-command parser and the emulator image.

#include "targets/BoardHelp.h"
#include "targets/BoardProtocol.h"
#include "targets/DemoModels.h"
#include "targets/EmulatorImage.h"
#include "targets/UserCommand.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

// The frame for block 511 is 11 bytes. Only the first eight bytes and byte 10 are pinned here.
// Block 0 gives 00 00 in bytes 6–7, so the block number is carried in those two bytes.
TEST(BoardProtocol, ReadRequestOfLastBlock)
{
    // CRC-16/MODBUS of 6A 00 09 53 FF 80, low byte first.
    const QByteArray f = BoardProtocol::read_request(511);
    ASSERT_EQ(f.size(), 11);
    EXPECT_EQ(f.first(8).toHex(), QByteArray("46b96a000953ff80"));
    EXPECT_EQ(quint8(f[10]), 0x16);
    EXPECT_EQ(BoardProtocol::read_request(0).mid(6, 2).toHex(), QByteArray("0000"));
}

TEST(BoardProtocol, ReplyFieldsReadOnlyInsideTheReply)
{
    // Builds a zero-filled reply of the given length with 0x68 in byte 0. The code goes in byte 3
    // and 0x14/0x40 in bytes 4–5, each written only when the length reaches that byte. This lets
    // the short cases test length checks without writing past the end.
    const auto reply = [](int length, quint8 code) {
        QByteArray r(length, '\0');
        r[0] = char(0x68);
        if (length > 3)
            r[3] = char(code);
        if (length > 5) {
            r[4] = char(0x14);
            r[5] = char(0x40);
        }
        return r;
    };
    // A capacity reply needs at least 9 bytes, so 8 is rejected. With 0x14/0x40 in bytes 4–5 it
    // reads as 65536 bytes, extended. Clearing byte 4 alone turns extended off.
    EXPECT_FALSE(BoardProtocol::read_capacity(reply(8, 0x0E)));
    const auto cap = BoardProtocol::read_capacity(reply(9, 0x0E));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->bytes, 65536);
    EXPECT_TRUE(cap->extended);
    QByteArray flat = reply(9, 0x0E);
    flat[4] = 0;
    EXPECT_FALSE(BoardProtocol::read_capacity(flat)->extended);

    // A version reply needs 8 bytes. The version is byte 4 as two hex digits: 0x14 gives "14", and
    // 0x05 gives "05" with its leading zero. When an expected code is passed, a reply whose byte 3
    // differs is rejected.
    EXPECT_FALSE(BoardProtocol::read_version(reply(7, 0x0C)));
    EXPECT_EQ(BoardProtocol::read_version(reply(8, 0x0C)).value_or(QString()), QStringLiteral("14"));
    EXPECT_FALSE(BoardProtocol::read_version(reply(8, 0x0E), quint8(0x0C)));
    QByteArray five = reply(8, 0x0C);
    five[4] = 0x05;
    EXPECT_EQ(BoardProtocol::read_version(five, quint8(0x0C)).value_or(QString()), QStringLiteral("05"));

    // A block reply needs 137 bytes and 0x53 in byte 3. The data is the 128 bytes from offset 6
    // through 133, so byte 6 becomes the front and byte 133 the back.
    EXPECT_FALSE(BoardProtocol::read_block(reply(136, 0x53)));
    EXPECT_FALSE(BoardProtocol::read_block(reply(137, 0x80)));
    QByteArray full = reply(137, 0x53);
    full[6] = char(0xA1);
    full[133] = char(0xB2);
    const auto data = BoardProtocol::read_block(full);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 128);
    EXPECT_EQ(quint8(data->front()), 0xA1);
    EXPECT_EQ(quint8(data->back()), 0xB2);

    // An acknowledgement needs a fourth byte, 0x80 here; the 3-byte reply has none.
    EXPECT_FALSE(BoardProtocol::block_acknowledged(QByteArray::fromHex("680004")));
    EXPECT_TRUE(BoardProtocol::block_acknowledged(QByteArray::fromHex("68000780")));
}

TEST(BoardProtocol, DownloadPlanByFirmwareAndLayout)
{
    using BoardProtocol::SecondPart;
    struct Case {
        const char *firmware;
        bool extended;
        vb::Long firstTo;
        SecondPart second;
    };
    // Without the extended layout, only "17" and "18" reach 0xF7FF. "15" stops at 0xF3FF with no
    // second part, and every other firmware, including "0", "1A" and "0F", stops at 0xF3FF and
    // adds the low part. With the extended layout the second part is always Extended, and only
    // "17" keeps 0xF7FF.
    const Case cases[] = {
        {"17", false, 0xF7FF, SecondPart::None},   {"18", false, 0xF7FF, SecondPart::None},
        {"15", false, 0xF3FF, SecondPart::None},   {"16", false, 0xF3FF, SecondPart::Low},
        {"14", false, 0xF3FF, SecondPart::Low},    {"0", false, 0xF3FF, SecondPart::Low},
        {"1A", false, 0xF3FF, SecondPart::Low},    {"0F", false, 0xF3FF, SecondPart::Low},
        {"17", true, 0xF7FF, SecondPart::Extended}, {"15", true, 0xF3FF, SecondPart::Extended},
        {"14", true, 0xF3FF, SecondPart::Extended},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + (c.extended ? " extended" : ""));
        const auto p = BoardProtocol::download_plan(QString::fromLatin1(c.firmware), c.extended, 0);
        EXPECT_EQ(p.firstFrom, 0x4000);
        EXPECT_EQ(p.firstTo, c.firstTo);
        EXPECT_EQ(p.second, c.second);
        EXPECT_FALSE(p.fromRecord);
    }
    // Mode 1 ignores firmware and layout. It takes the whole range 0–0xFFFF from the record, with
    // no second part.
    const auto mode1 = BoardProtocol::download_plan(QStringLiteral("14"), true, 1);
    EXPECT_EQ(mode1.firstFrom, 0);
    EXPECT_EQ(mode1.firstTo, 0xFFFF);
    EXPECT_TRUE(mode1.fromRecord);
    EXPECT_EQ(mode1.second, SecondPart::None);
}

TEST(BoardHelp, PagesAndTheLedColumns)
{
    EXPECT_EQ(BoardHelp::page(0).title, QStringLiteral("脱机下载板下载帮助, 第一页，共三页"));
    // The first page ends with a blank line, then 41 spaces before its closing prompt.
    EXPECT_TRUE(BoardHelp::page(0).text.endsWith(QStringLiteral("\r\n\r\n") + QString(41, QLatin1Char(' ')) +
                                                 QStringLiteral("按确定继续")));
    EXPECT_TRUE(BoardHelp::page(1).text.startsWith(QStringLiteral("3   脱机下载\r\n3.1 ")));
    EXPECT_TRUE(BoardHelp::page(3).title.isEmpty());

    // The third page has 14 lines joined by CR LF. Its LED column uses '*' for frame edges and '@'
    // for lamps.
    const QStringList lines = BoardHelp::page(2).text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("正在连接") + QString(27, QLatin1Char(' ')) + QStringLiteral("*           *") +
                            QString(5, QLatin1Char(' ')) + QStringLiteral("LED 闪烁,"));
    EXPECT_EQ(lines[4].mid(lines[4].indexOf(QLatin1Char('*')), 13), QStringLiteral("* @ @ @ @ @ *"));
    EXPECT_EQ(lines[5], QStringLiteral("下载中") + QString(29, QLatin1Char(' ')) + QStringLiteral("7个灯模拟进程条") +
                            QString(3, QLatin1Char(' ')) + QStringLiteral("闪烁, 每个灯代表 8K 程序"));
    EXPECT_EQ(lines[13], QStringLiteral("单片机型号不符") + QString(21, QLatin1Char(' ')) + QStringLiteral("@") +
                             QString(17, QLatin1Char(' ')) + QStringLiteral("长亮不闪烁"));
    // Every note starts at column 53, CJK characters counting two.
    for (const QString &line : lines) {
        const QString head = line.left(line.lastIndexOf(QLatin1String("  ")) + 2);
        EXPECT_EQ(BoardHelp::displayWidth(head), 53) << qPrintable(line);
    }
}

TEST(DemoModels, TableAndLookUp)
{
    int count = 0;
    // The table comes back as a pointer, with its row count through the out parameter.
    const DemoModels::DemoModel *rows = DemoModels::models(count);
    ASSERT_EQ(count, 18);
    QSet<QString> codes;
    // Every code must be unique and exactly four upper-case hex digits. idHigh must be F0 or F1,
    // and idLow one of five single-bit values.
    for (int i = 0; i < count; ++i) {
        const QString code = QString::fromLatin1(rows[i].code);
        EXPECT_FALSE(codes.contains(code)) << rows[i].code;
        codes.insert(code);
        bool ok = false;
        code.toInt(&ok, 16);
        EXPECT_TRUE(ok && code.size() == 4 && code == code.toUpper()) << rows[i].code;
        EXPECT_TRUE(QStringList({"F0", "F1"}).contains(QLatin1String(rows[i].idHigh))) << rows[i].code;
        EXPECT_TRUE(QStringList({"01", "02", "04", "08", "10"}).contains(QLatin1String(rows[i].idLow))) << rows[i].code;
    }
    // Lookup is by model code. The chip ID is idHigh followed by idLow. An unknown code such as
    // "0007" returns a record whose fields are all empty.
    const auto f = DemoModels::find_demo_model(QStringLiteral("0053"));
    EXPECT_EQ(f.Chip_Model, QStringLiteral("QMK25C/LE86RC"));
    EXPECT_EQ(f.Chip_ID_High + f.Chip_ID_Low, QStringLiteral("F004"));
    EXPECT_EQ(DemoModels::find_demo_model(QStringLiteral("0516")).Chip_ID_Low, QStringLiteral("10"));
    const auto none = DemoModels::find_demo_model(QStringLiteral("0007"));
    EXPECT_TRUE(none.Chip_Model.isEmpty() && none.Chip_ID_High.isEmpty() && none.Chip_ID_Low.isEmpty());

    QByteArray reply = QByteArray::fromHex("5AA5000CB5000003F7");
    // The 9 header bytes plus 2 zero bytes are too short, while plus 3 is accepted. So read_info
    // needs at least 12 bytes.
    EXPECT_FALSE(DemoModels::read_info(reply + QByteArray(2, '\0')));
    const auto info = DemoModels::read_info(reply + QByteArray(3, '\0'));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->modelCode, QStringLiteral("0003"));
    EXPECT_EQ(info->optionByte, 0xF7);
}

TEST(UserCommand, PiecesOfTwoCharacters)
{
    struct Case {
        const char *text;
        const char *bytes;
    };
    // Expected parses: long runs split into two-character bytes, and lower case comes out upper
    // case. A lone digit becomes one byte ("1 2" gives 01 02), and "zz" yields 00. Input that is
    // only spaces, CR LF or commas gives nothing.
    const Case cases[] = {
        {"12 34 56 78 90 AB CD EF 1234567890ABCDEF\r\n", "1234567890ABCDEF1234567890ABCDEF"},
        {"12 34 5A", "12345A"},
        {"ab", "AB"},
        {"1 2", "0102"},
        {",12", "02"},
        {"zz", "00"},
        {"1G 2", "0102"},
        {"", ""},
        {"   ", ""},
        {"\r\n", ""},
        {", , ,", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UserCommand::parse_user_command(QString::fromLatin1(c.text)).toHex().toUpper(), QByteArray(c.bytes));
    }
}

namespace {
// Byte i is (i*13 + seed) & 0xFF; seed 1 starts 01 0E 1B. Different seeds give different contents,
// so each region of the built image can be matched to its source.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 13 + seed) & 0xFF);
    return b;
}
} // namespace

TEST(EmulatorImage, BothVariantsFromExactlyTheUsedBytes)
{
    struct Case {
        const char *name;
        const char *t1row0, *t1row20, *t2row4, *t2row5;
    };
    // The lower-case name yields the same rows as "QMK82_9776.ROM". So the first variant is chosen
    // only by the exact upper-case "QMK843_9776.ROM".
    const Case cases[] = {
        {"QMK843_9776.ROM", "43B14075B41075B30075B20BAFB6EF20", "FC02100080FEFFFFFFFFFFFFFFFFFFFF",
         "943440EDE4FFFE12100E02218080FEFF", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {"QMK82_9776.ROM", "53B1FC43B14075B4F075B30075B20BAF", "53B1FC02100080FEFFFFFFFFFFFFFFFF",
         "FCC3943440EDE4FFFE12101002218080", "FEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {"qmk843_9776.rom", "53B1FC43B14075B4F075B30075B20BAF", "53B1FC02100080FEFFFFFFFFFFFFFFFF",
         "FCC3943440EDE4FFFE12101002218080", "FEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
    };
    // Common is 434 bytes and model 0x3000 bytes. Only the first 384 and 4096 are used, so the
    // checks prove nothing beyond those is copied.
    const QByteArray common = pattern(384 + 50, 1);
    const QByteArray model = pattern(0x3000, 2); // longer than used: the rest is not taken
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = EmulatorImage::build(common, model, QString::fromLatin1(c.name));
        ASSERT_EQ(r.error, EmulatorImage::Error::None);
        const QByteArray &im = r.image;
        // Layout of the 0x3401-byte image: 02 22 00, then 0xFF up to 0x2000. Common sits at
        // 0x2000–0x217F, then the first table from 0x2180 (rows 3–7 and the row at 0x22F0 are
        // 0xFF). Model sits at 0x2300–0x32FF (0x2300 + 4096), then the second table at 0x3300,
        // then 0xFF from 0x3360 to the end.
        ASSERT_EQ(im.size(), 0x3401);
        EXPECT_EQ(im.first(3).toHex(), QByteArray("022200"));
        EXPECT_EQ(im.mid(3, 0x1FFD), QByteArray(0x1FFD, char(0xFF)));
        EXPECT_EQ(im.mid(0x2000, 384), common.first(384));
        EXPECT_EQ(im.mid(0x2180, 16).toHex().toUpper(), QByteArray(c.t1row0));
        EXPECT_EQ(im.mid(0x2180 + 3 * 16, 5 * 16), QByteArray(80, char(0xFF)));
        EXPECT_EQ(im.mid(0x2180 + 20 * 16, 16).toHex().toUpper(), QByteArray(c.t1row20));
        EXPECT_EQ(im.mid(0x22F0, 16), QByteArray(16, char(0xFF)));
        EXPECT_EQ(im.mid(0x2300, 4096), model.first(4096));
        EXPECT_EQ(im.mid(0x3300 + 4 * 16, 16).toHex().toUpper(), QByteArray(c.t2row4));
        EXPECT_EQ(im.mid(0x3300 + 5 * 16, 16).toHex().toUpper(), QByteArray(c.t2row5));
        EXPECT_EQ(im.mid(0x3360), QByteArray(0x3401 - 0x3360, char(0xFF)));
    }
    // One byte short of 384 common bytes, or of 4096 model bytes, is an error. A short model
    // returns an empty image. With both inputs empty, CommonShort is the error reported.
    EXPECT_EQ(EmulatorImage::build(pattern(383, 1), model, QStringLiteral("QMK82_9776.ROM")).error,
              EmulatorImage::Error::CommonShort);
    const auto shortModel = EmulatorImage::build(common, pattern(4095, 2), QStringLiteral("QMK82_9776.ROM"));
    EXPECT_EQ(shortModel.error, EmulatorImage::Error::ModelShort);
    EXPECT_TRUE(shortModel.image.isEmpty());
    EXPECT_EQ(EmulatorImage::build(QByteArray(), QByteArray(), QString()).error, EmulatorImage::Error::CommonShort);
}

// HEX and BIN reading into a record: cross-checked against srec_cat on generated files, and the
// reader's own rules (length-driven records, address records, bad check sums, rejected types).

#include "HexFixture.h"
#include "buffers/FileKind.h"
#include "buffers/FileLoad.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <random>

using namespace hexfixture;

namespace {

// A family-6 model whose limits never cut the test images: only the buffer and Reserved_End apply.
ModelMap wideModel(vb::Long reservedEnd)
{
    ModelMap m;
    m.Family = 6;
    // AP_End and Data_End sit at 0x12000 and Data_Start at 0, so only the buffer size and
    // Reserved_End can bound where bytes land.
    m.AP_End = 0x12000;
    m.Data_Start = 0;
    m.Data_End = 0x12000;
    m.Reserved_End = reservedEnd;
    return m;
}

QByteArray srecBinary(const QByteArray &hex, qint64 cropEnd)
{
    // QTemporaryDir deletes its files when it goes out of scope, so the output is read before the
    // function returns.
    QTemporaryDir dir;
    QString in = dir.filePath("in.hex"), out = dir.filePath("out.bin");
    QFile f(in);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(hex);
    // Closing flushes the hex text to disk before srec_cat opens it.
    f.close();
    QProcess p;
    p.start("srec_cat", {in, "-Intel", "-crop", "0", QString::number(cropEnd), "-o", out, "-Binary"});
    // EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions that
    // return void.
    EXPECT_TRUE(p.waitForFinished(30000)) << "srec_cat did not run";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile o(out);
    EXPECT_TRUE(o.open(QIODevice::ReadOnly));
    return o.readAll();
}

// sum wraps modulo 2^32 over every data byte written. highest starts at -1 so that any record
// raises it.
struct Generated {
    QByteArray hex;
    quint32 sum = 0;
    qint64 highest = -1;
};

// Records of random data at the given (upper, offset) places, written in a shuffled order.
Generated generate(std::mt19937 &rng, const std::vector<std::pair<qint64, int>> &blocks, bool segments)
{
    struct Rec {
        qint64 address;
        QByteArray bytes;
    };
    std::vector<Rec> recs;
    // Each block is cut into records of 1 to 32 random bytes. For example, at 0xFFF8 a record is
    // held to 0x10000 - 0xFFF8 = 8 bytes, so it never crosses into the next 64 KB.
    for (auto [address, length] : blocks) {
        for (int done = 0; done < length;) {
            int n = std::min<int>(1 + rng() % 32, length - done);
            // Records never cross a 64 KB boundary.
            n = std::min<qint64>(n, 0x10000 - ((address + done) & 0xFFFF));
            QByteArray b(n, '\0');
            for (auto &c : b)
                c = static_cast<char>(rng());
            recs.push_back({address + done, b});
            done += n;
        }
    }
    // Shuffling hands the reader addresses out of order. Each record carries its own address
    // record, so placement cannot depend on order.
    std::shuffle(recs.begin(), recs.end(), rng);
    Generated g;
    // In segment mode the base is upper << 12, because the reader multiplies it by 16. Address
    // 0x10010 gives upper 1, segment 0x1000, base 0x10000.
    for (const auto &r : recs) {
        qint64 upper = r.address >> 16;
        if (segments)
            g.hex += segment(static_cast<int>(upper << 12));
        else
            g.hex += linear(static_cast<int>(upper));
        g.hex += data(static_cast<int>(r.address & 0xFFFF), r.bytes);
        // Every byte is summed, including bytes the loader will not store above Reserved_End.
        for (char c : r.bytes)
            g.sum += static_cast<quint8>(c);
        // A record's highest address is its start plus its length minus one.
        g.highest = std::max(g.highest, r.address + r.bytes.size() - 1);
    }
    g.hex += eof();
    return g;
}

} // namespace

// The fixed seed makes the random images the same on every run. The test stops at once if srec_cat
// is not installed.
TEST(HexLoad, MatchesSrecCat)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("srec_cat").isEmpty()) << "srec_cat (Debian package srecord) is missing";
    struct Case {
        const char *name;
        std::vector<std::pair<qint64, int>> blocks;
        bool segments;
        vb::Long reservedEnd;
    };
    // The last case sets Reserved_End to 0xFFFF, so the 0x800 bytes from 0x10000 must count in
    // Check_Sum but stay out of the buffer.
    const Case cases[] = {
        {"scattered with gaps", {{0x0100, 300}, {0x7F00, 0x180}, {0x2000, 17}, {0xFFF0, 16}}, false, 0x12000},
        {"fills 64 KB", {{0, 0x10000}}, false, 0x12000},
        {"linear base above 64 KB", {{0x0000, 64}, {0x10000, 0x2000}}, false, 0x12000},
        {"segment bases", {{0x8000, 0x400}, {0x10010, 0x100}}, true, 0x12000},
        {"above the top is summed, not stored", {{0xFF00, 0x100}, {0x10000, 0x800}}, false, 0xFFFF},
    };
    std::mt19937 rng(6);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Generated g = generate(rng, c.blocks, c.segments);
        FileRecord rec = FileRecords::makeCodeRecord();
        auto parsed = FileLoad::parse(g.hex, FileKind::Kind::Hex, rec);
        ASSERT_EQ(parsed.hex.error, HexReader::Error::None);
        EXPECT_TRUE(parsed.hex.image.badChecksumLines.empty());
        auto r = FileLoad::place(rec, parsed, wideModel(c.reservedEnd), 0);
        EXPECT_TRUE(r.message.isEmpty());

        // The crop end is exclusive, so Reserved_End + 1 keeps the Reserved_End byte itself,
        // capped at the buffer size.
        QByteArray expected = srecBinary(g.hex, std::min<qint64>(c.reservedEnd + 1, rec.Buffer.size()));
        // srec_cat's output stops at the last byte present, so it is padded with zeros to the
        // buffer length before comparing.
        expected.append(QByteArray(rec.Buffer.size() - expected.size(), '\0'));
        EXPECT_TRUE(rec.Buffer == expected);
        EXPECT_EQ(rec.Check_Sum, static_cast<vb::Long>(g.sum));
        // Load_End never reports below 511. An image whose highest byte is 0x2F still reads 511.
        EXPECT_EQ(rec.Load_End, std::max<qint64>(g.highest, 511));
        // No Load_Offset is set, so Load_Start is 0.
        EXPECT_EQ(rec.Load_Start, 0);
    }
}

TEST(HexLoad, ReaderRules)
{
    struct Case {
        const char *name;
        QByteArray text;
        std::map<int, int> bytes; // address -> value expected in the buffer
        vb::Long checkSum;
        vb::Long loadEnd;
    };
    // The first case sums 0x02 + 0x00 + 0x3E = 0x40. In the second, the count field says 01, yet
    // all three bytes 11 22 33 are stored and summed to 0x66. Bytes after an 01 record are not
    // stored, so Load_End stays at 0x300. A segment base of 0x0100 times 16, plus offset 2, gives
    // 0x1002.
    const Case cases[] = {
        {"three data bytes", ":0300000002003EBD\r\n", {{0, 0x02}, {1, 0x00}, {2, 0x3E}}, 0x40, 511},
        {"count field ignored, length rules", ":0100100011223389\r\n", {{0x10, 0x11}, {0x11, 0x22}, {0x12, 0x33}}, 0x66, 511},
        {"items split at commas, blanks and other lines skipped",
         "junk\r\n  :01020000AA53 ,:01020100BB41\r\n", {{0x200, 0xAA}, {0x201, 0xBB}}, 0xAA + 0xBB, 0x201},
        {"01 ends the file", data(0x300, "\x01") + eof() + data(0x301, "\x02"), {{0x300, 1}, {0x301, 0}}, 1, 0x300},
        {"03 and 05 are ignored, not stored or summed",
         record(0x03, 0, QByteArray::fromHex("12345678")) + record(0x05, 0, QByteArray::fromHex("00001000")) + data(0, "\x07"),
         {{0, 7}, {1, 0}, {2, 0}}, 7, 511},
        {"04 with base 0 changes nothing", linear(0) + data(0x1000, "\x05"), {{0x1000, 5}, {0, 0}}, 5, 0x1000},
        {"segment base times 16", segment(0x0100) + data(0x0002, "\x09"), {{0x1002, 9}}, 9, 0x1002},
        {"UTF-8 byte-order mark before the first record", "\xEF\xBB\xBF:0300000002003EBD\r\n",
         {{0, 0x02}, {1, 0x00}, {2, 0x3E}}, 0x40, 511},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FileRecord rec = FileRecords::makeCodeRecord();
        auto parsed = FileLoad::parse(c.text, FileKind::Kind::Hex, rec);
        ASSERT_EQ(parsed.hex.error, HexReader::Error::None);
        FileLoad::place(rec, parsed, wideModel(0x12000), 0);
        // The map's entries are pairs, so a structured binding takes each address and value.
        for (auto [a, v] : c.bytes)
            EXPECT_EQ(static_cast<quint8>(rec.Buffer[a]), v) << "address " << a;
        EXPECT_EQ(rec.Check_Sum, c.checkSum);
        EXPECT_EQ(rec.Load_End, c.loadEnd);
    }
}

// Load_Offset is added to every record's address: address 0 lands at 0x100, and Load_Start reports
// 0x100.
TEST(HexLoad, OffsetPlacesEveryRecord)
{
    FileRecord rec = FileRecords::makeCodeRecord();
    rec.Load_Offset = 0x100;
    auto parsed = FileLoad::parse(":0300000002003EBD\r\n", FileKind::Kind::Hex, rec);
    FileLoad::place(rec, parsed, wideModel(0x12000), 0);
    EXPECT_EQ(rec.Buffer.mid(0x100, 3), QByteArray::fromHex("02003E"));
    EXPECT_EQ(rec.Load_Start, 0x100);
}

TEST(HexLoad, BadChecksumLinesAreQuotedByNumberInOrder)
{
    QByteArray text = data(0, "\x01") + record(0, 1, "\x02", 1) + record(0, 2, "\x03", 5) + eof();
    auto r = HexReader::read(text, 0);
    ASSERT_EQ(r.image.badChecksumLines.size(), 2u);
    const QString second = QString::fromLatin1(record(0, 1, "\x02", 1).trimmed());
    EXPECT_EQ(r.image.badChecksumLines[0].text, second);
    EXPECT_EQ(r.image.badChecksumLines[0].number, 2);
    EXPECT_EQ(r.image.badChecksumLines[1].number, 3);
    // Language 1 gives English only. Language 0 labels the line number in both languages. Either
    // way the quote is the line without its line end.
    EXPECT_EQ(LoadCheck::badChecksumText(r.image.badChecksumLines[0], 0),
              QStringLiteral("校验和错:\r\n\r\nLine 2 / 第 2 行: ") + second);
    EXPECT_EQ(LoadCheck::badChecksumText(r.image.badChecksumLines[0], 1),
              QStringLiteral("The checksum is error:\r\n\r\nLine 2: ") + second);
    EXPECT_EQ(LoadCheck::badChecksumQuestion(0),
              QStringLiteral("不再检测校验和, 继续加载文件请输入 Y\r\n\r\n中止加载文件, 立即返回请输入 N"));
    EXPECT_EQ(LoadCheck::badChecksumQuestion(1), QStringLiteral("Not test Checksum and continue, input Y\r\n\r\nStop Load File, input N"));

    // Lines end at LF, CR LF or a lone CR; commas and a byte-order mark start no line.
    const QByteArray bad = ":01000000AA00";
    struct Case {
        QByteArray text;
        qint64 line;
    };
    const Case cases[] = {
        {"\n\n" + bad, 3},
        {"\r\n\r\n" + bad, 3},
        {"\r\r" + bad, 3},
        {"\r\n\n\r" + bad, 4},
        {":00000000,  " + bad, 1},
        {"\xEF\xBB\xBF\r\n" + bad, 2},
    };
    for (const auto &c : cases) {
        auto lines = HexReader::read(c.text, 0).image.badChecksumLines;
        ASSERT_EQ(lines.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(lines[0].number, c.line) << c.text.toStdString();
        EXPECT_EQ(lines[0].text, QString::fromLatin1(bad));
    }
}

// A file of one huge line (no line ends) is quoted by its first 80 characters only.
TEST(HexLoad, LongLinesAreQuotedShort)
{
    const QByteArray longData = ":" + QByteArray(4 << 20, '0') + "01"; // type 00, check off by one
    const QByteArray longType = ":" + QByteArray(4 << 20, 'F');       // type FF
    auto bad = HexReader::read("\r\n" + longData, 0);
    ASSERT_EQ(bad.image.badChecksumLines.size(), 1u);
    const LineQuote &q = bad.image.badChecksumLines[0];
    EXPECT_EQ(q.number, 2);
    EXPECT_TRUE(q.cut);
    // Only the first 80 characters are quoted, with cut set, and the English text adds " ..."
    // after the quote.
    EXPECT_EQ(q.text, QString::fromLatin1(longData.left(80)));
    EXPECT_EQ(LoadCheck::badChecksumText(q, 1), QStringLiteral("The checksum is error:\r\n\r\nLine 2: ") + q.text + " ...");

    auto rejected = HexReader::read(longType, 0);
    EXPECT_EQ(rejected.error, HexReader::Error::UnknownRecordType);
    const QString msg = HexReader::errorText(rejected, 0);
    // Even for a 4 MiB line the error message stays under 200 characters. It ends with ':' plus 79
    // F's, which is 80 characters, then " ...".
    EXPECT_LT(msg.size(), 200);
    EXPECT_TRUE(msg.endsWith(QStringLiteral("Line 1 / 第 1 行: :") + QString(79, u'F') + " ...")) << msg.toStdString();

    // Exactly 80 characters are quoted whole.
    const QByteArray eighty = ":" + QByteArray(79, 'F');
    EXPECT_FALSE(HexReader::read(eighty, 0).line.cut);
    EXPECT_TRUE(HexReader::errorText(HexReader::read(eighty, 0), 1).endsWith(QString::fromLatin1(eighty)));
}

TEST(HexLoad, RejectedRecordsNameTheLine)
{
    struct Case {
        QByteArray text;
        HexReader::Error error;
        int type;
    };
    // Type 06 is rejected even after a valid data record. An 04 record with one data byte and an
    // 02 record with three are bad address records. Each result keeps the record type.
    const Case cases[] = {
        {data(0, "\x01") + record(0x06, 0, QByteArray(1, '\0')), HexReader::Error::UnknownRecordType, 6},
        {record(0x04, 0, "\x01"), HexReader::Error::BadAddressRecord, 4},
        {record(0x02, 0, "\x01\x02\x03"), HexReader::Error::BadAddressRecord, 2},
    };
    for (const auto &c : cases) {
        auto r = HexReader::read(c.text, 0);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.recordType, c.type);
        QString msg = HexReader::errorText(r, 0);
        // Each message must contain "HEX" and end with the line as shown for language 0.
        EXPECT_TRUE(msg.endsWith(r.line.shown(0))) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QStringLiteral("HEX"))) << msg.toStdString();
    }
    EXPECT_EQ(HexReader::errorText(HexReader::read(record(0x06, 0, QByteArray(1, '\0')), 0), 1),
              QStringLiteral("Unsupported HEX record type 06, the file is not loaded:\r\n\r\nLine 1: :0100000600F9"));
}

// Ten bytes at offset 0x100 still report Load_End 511, the same floor seen in the HEX tests.
TEST(BinLoad, PlacesBytesAtOffsetAndEndsAtTheBuffer)
{
    FileRecord rec = FileRecords::makeCodeRecord();
    rec.Load_Offset = 0x100;
    auto parsed = FileLoad::parse(QByteArray("0123456789"), FileKind::Kind::Bin, rec);
    FileLoad::place(rec, parsed, wideModel(0x12000), 0);
    EXPECT_EQ(rec.Buffer.mid(0x100, 10), QByteArray("0123456789"));
    EXPECT_EQ(rec.Load_Start, 0x100);
    EXPECT_EQ(rec.Load_End, 511);

    FileRecord data = FileRecords::makeDataRecord();
    data.Load_Offset = 0xFFF0;
    // Of 1 MiB of 0x01 at offset 0xFFF0, only 0xFFF0..0x10000 is kept. That is 17 bytes, so the
    // sum is 0x11 and Load_End is 0x10000.
    QByteArray big(1 << 20, '\x01');
    auto p2 = FileLoad::parse(big, FileKind::Kind::Bin, data);
    FileLoad::place(data, p2, wideModel(0x12000), 0);
    EXPECT_EQ(data.Check_Sum, 0x11); // the bytes that fit: 0xFFF0 .. 0x10000
    EXPECT_EQ(data.Load_End, 0x10000);
}

TEST(FileKind, SuffixDecidesCaseInsensitively)
{
    const QByteArray hexText = ":00000001FF\r\n:00000001FF\r\n:00000001FF\r\n";
    struct Case {
        QString path;
        QByteArray content;
        FileKind::Kind kind;
    };
    // A .hex suffix in any case gives Hex whatever the content. A .qmk suffix gives Project. A
    // directory named .HEX or .QMK does not count. For other suffixes the content decides: lines
    // that are all records give Hex, a line that does not parse as a record gives Bin, and empty
    // content gives Bin. A leading byte-order mark is skipped before deciding.
    const Case cases[] = {
        {"/a/b/code.hex", "binary", FileKind::Kind::Hex},
        {"/a/b/code.Hex", "", FileKind::Kind::Hex},
        {"/a/x.hex.bin", "\x02\x00", FileKind::Kind::Bin},
        {"/a/x.hex.bin", hexText, FileKind::Kind::Hex},
        {"/proj.HEX/code.bin", "\x02", FileKind::Kind::Bin},
        {"/a/one.bin", ":00000001FF\r\n", FileKind::Kind::Hex},
        {"/a/mixed.bin", ":00000001FF\r\n:0\r\nX\r\n", FileKind::Kind::Bin},
        {"/a/empty.bin", "", FileKind::Kind::Bin},
        {"/a/job.qmk", hexText, FileKind::Kind::Project},
        {"/QMK_Project.QMK/job.bin", "\x01", FileKind::Kind::Bin},
        {"/a/bom.txt", "\xEF\xBB\xBF" + hexText, FileKind::Kind::Hex},
        {"/a/bom.bin", "\xEF\xBB\xBF\x02\x00", FileKind::Kind::Bin},
        {"/a/bom-only.bin", "\xEF\xBB\xBF", FileKind::Kind::Bin},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileKind::ofFile(c.path, c.content), c.kind) << c.path.toStdString();
}

// An editor's UTF-8 byte-order mark changes nothing: the file loads as it does without one,
// under ".hex" and under a suffix that makes the loader look inside.
TEST(HexLoad, ByteOrderMarkLoadsLikeTheFileWithout)
{
    const QByteArray text = data(0x0000, QByteArray::fromHex("020100")) + data(0x0100, QByteArray::fromHex("75813F"))
                            + data(0x0103, QByteArray::fromHex("80FE")) + eof();
    // Every path goes through FileKind::ofFile, so the byte-order mark is checked for each
    // suffix's detection as well as for the reader.
    auto load = [](const QString &path, const QByteArray &content) {
        FileRecord rec = FileRecords::makeCodeRecord();
        auto parsed = FileLoad::parse(content, FileKind::ofFile(path, content), rec);
        EXPECT_TRUE(FileLoad::refusalText(parsed, path, 0).isEmpty());
        FileLoad::place(rec, parsed, wideModel(0x12000), 0);
        return rec;
    };
    for (const char *path : {"code.hex", "code.ihx", "code.bin"}) {
        SCOPED_TRACE(path);
        const FileRecord plain = load(path, text), bom = load(path, "\xEF\xBB\xBF" + text);
        // The first three bytes must be the data bytes, not the mark.
        EXPECT_EQ(bom.Buffer.left(3), QByteArray::fromHex("020100")); // the reset vector
        EXPECT_TRUE(bom.Buffer == plain.Buffer);
        EXPECT_EQ(bom.Check_Sum, plain.Check_Sum);
        EXPECT_EQ(bom.Load_End, plain.Load_End);
    }
}

// Files that yield no data byte are refused with a message naming the file; anything with a
// data byte is not.
TEST(FileLoad, FilesWithoutDataAreRefused)
{
    // FF FE is followed by the UTF-16 code units of one 19-character record, 38 bytes. The reader
    // finds no data record in it.
    const QByteArray bomUtf16 = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(
                                    QStringLiteral(":0300000002003EBD\r\n").utf16()), 38);
    struct Case {
        const char *path;
        QByteArray content;
        const char *english; // the start of the English message; "" when the file loads
    };
    // A data record after the 01 record still counts as no data. So do address-only files and
    // zero-length data records. A single zero byte counts as data. So does a byte placed at
    // 0x20000 by linear(2), which is summed though not stored.
    const Case cases[] = {
        {"empty.bin", "", "The file is empty, it is not loaded:"},
        {"empty.hex", "", "The file is empty, it is not loaded:"},
        {"blank.hex", "\r\n  \r\n\r\n", "The HEX file holds no data record, it is not loaded:"},
        {"bom-only.hex", "\xEF\xBB\xBF", "The HEX file holds no data record, it is not loaded:"},
        {"utf16.hex", bomUtf16, "The HEX file holds no data record, it is not loaded:"},
        {"binary.hex", QByteArray::fromHex("02003E75813F"), "The HEX file holds no data record, it is not loaded:"},
        {"eof-only.hex", eof(), "The HEX file holds no data record, it is not loaded:"},
        {"eof-first.hex", eof() + data(0, "\x01"), "The HEX file holds no data record, it is not loaded:"},
        {"address-only.txt", linear(1) + linear(0) + eof(), "The HEX file holds no data record, it is not loaded:"},
        {"empty-record.hex", record(0, 0, QByteArray()) + eof(), "The HEX file holds no data record, it is not loaded:"},
        {"one-byte.bin", QByteArray(1, '\0'), ""},
        {"zero-byte.hex", data(0, QByteArray(1, '\0')), ""},
        {"above-the-top.hex", linear(2) + data(0, "\x01"), ""}, // summed, though not stored
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        FileRecord rec = FileRecords::makeCodeRecord();
        const auto parsed = FileLoad::parse(c.content, FileKind::ofFile(c.path, c.content), rec);
        const QString english = FileLoad::refusalText(parsed, c.path, 1);
        // An empty english entry marks a file that must load, so no refusal text is expected.
        if (*c.english == 0) {
            EXPECT_TRUE(english.isEmpty()) << english.toStdString();
            continue;
        }
        // Language 1 gives the English sentence, a blank line, then the path.
        EXPECT_EQ(english, QLatin1String(c.english) + QStringLiteral("\r\n\r\n") + c.path);
        // Language 0 starts with the English sentence and must also contain the Chinese phrase and
        // end with the path.
        const QString both = FileLoad::refusalText(parsed, c.path, 0);
        EXPECT_TRUE(both.startsWith(QLatin1String(c.english) + QStringLiteral("\r\n"))) << both.toStdString();
        EXPECT_TRUE(both.contains(QStringLiteral("文件未加载"))) << both.toStdString();
        EXPECT_TRUE(both.endsWith(QLatin1String(c.path)));
    }
}

TEST(FileRecord, CheckSumText)
{
    // The text is seven hex digits, H, then seven spaces. 0x12345678 loses its top digit, and 0x1F
    // is padded with zeros.
    EXPECT_EQ(FileRecords::checkSumText(0x12345678), QStringLiteral("2345678H       "));
    EXPECT_EQ(FileRecords::checkSumText(0x1F), QStringLiteral("000001FH       "));
    EXPECT_EQ(FileRecords::checkSumText(0), QStringLiteral("0000000H       "));
}

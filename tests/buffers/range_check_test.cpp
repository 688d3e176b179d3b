// The range check after a load, per family group, with the exact messages; the start offset check.

#include "HexFixture.h"
#include "buffers/FileLoad.h"
#include "buffers/LoadCheck.h"

#include <gtest/gtest.h>
#include <map>

using LoadCheck::Reader;

namespace {

// Builds a ModelMap from the family and the three bounds given. Reserved_End is always 0xFFFF, and
// every other field keeps ModelMap's default, so each case sets only what it needs.
ModelMap model(int family, vb::Long apEnd, vb::Long dataStart, vb::Long dataEnd)
{
    ModelMap m;
    m.Family = static_cast<vb::Integer>(family);
    m.AP_End = apEnd;
    m.Data_Start = dataStart;
    m.Data_End = dataEnd;
    m.Reserved_End = 0xFFFF;
    return m;
}

// Family 0/1/2 models: code to S = 0x1FFF, ISP range from 0xF000, nothing stored above.
ModelMap groupC(int family)
{
    // Data_Start 0 and Data_End 0xFFFF span the whole 64 K, so for these models Shown_End,
    // ISP_Range_Start and Reserved_Start decide what is kept and what is cleared.
    ModelMap m = model(family, 0x1FFF, 0, 0xFFFF);
    m.Shown_End = 0x1FFF;
    m.ISP_Range_Start = 0xF000;
    m.Reserved_Start = 0xF000;
    return m;
}

const QString CRLF = QStringLiteral("\r\n");

} // namespace

TEST(RangeCheck, GroupsByFamily)
{
    // One row per checkRange call. em 0 gives the Chinese text and em 1 the English text, as the
    // rows pair them. Load_End is the result after clipping, and only the addresses listed in
    // after are compared.
    struct Case {
        const char *name;
        ModelMap m;
        Reader reader;
        std::map<int, char> before; // buffer bytes set before the check
        vb::Long loadStart, loadEnd;
        vb::Integer em;
        vb::Long expectEnd;
        QString expectMessage;
        std::map<int, char> after; // buffer bytes expected after the check
    };
    // The only difference from groupC(2) is Model_Name. For this model, HEX clears 0x2000 but
    // keeps 0x8000, and a BIN load from 0x8000 keeps its Load_End of 0x8100.
    ModelMap dual = groupC(2);
    dual.Model_Name = QStringLiteral("QMK25C88RD+");
    // With AP_Up_To_ISP set, a BIN load ending at 0x2000 is still over the scope and Load_End
    // becomes 0xFFFF.
    ModelMap upToIsp = groupC(1);
    upToIsp.AP_Up_To_ISP = vb::True;
    // Group A example: a load to 0x4100 with AP_End 0x3FFF is clipped to 0x3FFF. Group B example:
    // 0x2000 to 0x23FF lies between AP_End + 1 and Data_Start. The byte at 0x2100 in that gap is
    // zeroed, the byte at 0x2500 inside the data area stays, and Load_End is clipped to Data_End
    // 0x27FF.
    const Case cases[] = {
        {"A: code over AP_End, Chinese", model(6, 0x3FFF, 0x4000, 0x43FF), Reader::Hex, {}, 0, 0x4100, 0, 0x3FFF,
         QStringLiteral("文件超出最大有效空间, 超出的部分已被清除。\r\n\r\n               按确定继续"), {}},
        {"A: code over AP_End, English HEX", model(6, 0x3FFF, 0x4000, 0x43FF), Reader::Hex, {}, 0, 0x4100, 1, 0x3FFF,
         QStringLiteral("    File over the valid scope."), {}},
        {"A: within range, no message", model(6, 0x3FFF, 0x4000, 0x43FF), Reader::Hex, {}, 0, 0x3FFF, 0, 0x3FFF, QString(), {}},
        {"B: gap, data and over, Chinese", model(3, 0x1FFF, 0x2400, 0x27FF), Reader::Hex,
         {{0x2100, 1}, {0x2500, 2}}, 0, 0x2900, 0, 0x27FF,
         QStringLiteral("无效区间 2000 -- 23FF 中有数据, 这些数据已被清除。\r\n\r\n") + QStringLiteral("Data Memory 空间有数据。\r\n\r\n")
             + QStringLiteral("文件超出最大有效空间, 超出的部分已被清除。\r\n\r\n\r\n") + QString(18, u' ') + QStringLiteral("按确定继续。"),
         {{0x2100, 0}, {0x2500, 2}}},
        {"B: gap, data and over, English", model(7, 0x1FFF, 0x2400, 0x27FF), Reader::Hex,
         {{0x2000, 1}, {0x27FF, 2}}, 0, 0x2900, 1, 0x27FF,
         QStringLiteral("    File over the valid scope(2000 -- 23FF).\r\nData Memory contain datas.\r\n\r\n")
             + QStringLiteral("    File over the valid scope.\r\n\r\n\r\n") + QString(17, u' ') + QStringLiteral("Continue"),
         {{0x2000, 0}}},
        {"B: BIN data part by Load_End only", model(4, 0x1FFF, 0x2400, 0x27FF), Reader::Bin, {}, 0, 0x2401, 1, 0x2401,
         QStringLiteral("Data Memory contain datas.\r\n\r\n\r\n") + QString(9, u' ') + QStringLiteral("Continue"), {}},
        {"C: family 0 HEX past S", groupC(0), Reader::Hex, {{0x3000, 1}}, 0, 0x3000, 0, 0xFFFF,
         QStringLiteral("    File over the valid scope.\r\n文件超出有效空间, 超出的部分已丢失。\r\n\r\n       按确定继续。"), {}},
        {"C: family 0 HEX stale bytes above S are cleared", groupC(0), Reader::Hex, {{0x3000, 1}}, 0, 0x1000, 1, 0xFFFF,
         QStringLiteral(" File over the valid scope.\r\n\r\n\r\n        Continue"), {{0x3000, 0}}},
        {"C: family 1 BIN past S clears up to the reserved area", groupC(1), Reader::Bin, {{0x2000, 1}, {0xEFFF, 1}, {0xF000, 3}},
         0, 0x2100, 1, 0xFFFF, QStringLiteral("    File over the valid scope.\r\n\r\n\r\n          Continue"),
         {{0x2000, 0}, {0xEFFF, 0}, {0xF000, 3}}},
        {"C: family 2 HEX data area", groupC(2), Reader::Hex, {{0x3000, 1}}, 0, 0x3000, 0, 0x3000,
         QStringLiteral(" Data Memory contain datas.\r\n  Data Memory 空间有数据。\r\n\r\n       按确定继续。"), {{0x3000, 1}}},
        {"C: family 2 BIN data area, English", groupC(2), Reader::Bin, {}, 0, 0x3000, 1, 0x3000,
         QStringLiteral("   Data Memory contain datas.\r\n\r\n\r\n          Continue"), {}},
        {"C: family 2 HEX past the ISP start", groupC(2), Reader::Hex, {}, 0, 0xF100, 0, 0xFFFF,
         QStringLiteral("    File over the valid scope.\r\n文件超出有效空间, 超出的部分已丢失。\r\n\r\n")
             + QStringLiteral(" Data Memory contain datas.\r\n  Data Memory 空间有数据。\r\n\r\n       按确定继续。"), {}},
        {"C: dual data model HEX", dual, Reader::Hex, {{0x2000, 1}, {0x8000, 2}}, 0, 0x8000, 1, 0xFFFF,
         QStringLiteral(" File over the valid scope.\r\n\r\n\r\n Data Memory contain datas.\r\n\r\n\r\n        Continue"),
         {{0x2000, 0}, {0x8000, 2}}},
        {"C: dual data model BIN keeps Load_End", dual, Reader::Bin, {}, 0x8000, 0x8100, 1, 0x8100,
         QStringLiteral("   Data Memory contain datas.\r\n\r\n\r\n          Continue"), {}},
        {"C: up to the ISP range, BIN", upToIsp, Reader::Bin, {}, 0, 0x2000, 1, 0xFFFF,
         QStringLiteral("    File over the valid scope.\r\n\r\n\r\n          Continue"), {}},
        {"C: within the code area", groupC(1), Reader::Hex, {}, 0, 511, 0, 511, QString(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // 0x12001 zero bytes, larger than any address the rows touch, so bytes outside before and
        // after stay zero.
        QByteArray buf(0x12001, '\0');
        for (auto [a, v] : c.before)
            buf[a] = v;
        // true selects the code-record check, which the group A data-record test below contrasts
        // with false.
        auto r = LoadCheck::checkRange(c.m, true, c.reader, buf, c.loadStart, c.loadEnd, c.em);
        EXPECT_EQ(r.Load_End, c.expectEnd);
        EXPECT_EQ(r.message, c.expectMessage);
        // The title follows only from the reader, never from the family or the outcome.
        EXPECT_EQ(r.title, c.reader == Reader::Hex ? QStringLiteral("Open HEX file") : QStringLiteral("Open BIN file"));
        for (auto [a, v] : c.after)
            EXPECT_EQ(buf[a], v) << "address " << a;
    }
}

// With false, the data record is checked against the data area's size. 0x4000 to 0x43FF is 0x400
// bytes, so a Load_End of 0x400 is one over and is cut to 0x3FF.
TEST(RangeCheck, GroupAForTheDataRecord)
{
    QByteArray buf(0x10001, '\0');
    auto r = LoadCheck::checkRange(model(5, 0x3FFF, 0x4000, 0x43FF), false, Reader::Bin, buf, 0, 0x400, 1);
    EXPECT_EQ(r.Load_End, 0x3FF);
    EXPECT_EQ(r.message, QStringLiteral("File over the valid scope."));
    EXPECT_EQ(r.title, QStringLiteral("Open BIN file"));
}

TEST(RangeCheck, ExcessOfThisLoadIsNotStoredButEarlierBytesStay)
{
    // Families 5 and 6 may hold data-area bytes above AP_End from an earlier load or a project.
    FileRecord rec = FileRecords::makeCodeRecord();
    // 0x4800 lies in the data area 0x4000 to 0x4FFF but above this load's end, so place must leave
    // it alone.
    rec.Buffer[0x4800] = 0x55;
    // 16 bytes from 0x3FF8 span 0x3FF8 to 0x4007. With AP_End 0x3FFF, the first 8 are stored and
    // the last 8 are dropped.
    auto parsed = FileLoad::parse(hexfixture::data(0x3FF8, QByteArray(16, '\x11')), FileKind::Kind::Hex, rec);
    auto r = FileLoad::place(rec, parsed, model(6, 0x3FFF, 0x4000, 0x4FFF), 0);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(rec.Load_End, 0x3FFF);
    EXPECT_EQ(rec.Buffer.mid(0x3FF8, 8), QByteArray(8, '\x11'));
    EXPECT_EQ(rec.Buffer.mid(0x4000, 8), QByteArray(8, '\0'));
    EXPECT_EQ(rec.Buffer[0x4800], '\x55');
    EXPECT_EQ(rec.Check_Sum, 16 * 0x11); // the file's sum, stored or not

    // Group B: the excess above Data_End is not stored either.
    FileRecord b = FileRecords::makeCodeRecord();
    // 16 bytes from 0x27F8 straddle Data_End 0x27FF: 8 bytes inside and 8 bytes above it.
    auto pb = FileLoad::parse(hexfixture::data(0x27F8, QByteArray(16, '\x22')), FileKind::Kind::Hex, b);
    FileLoad::place(b, pb, model(3, 0x1FFF, 0x2400, 0x27FF), 1);
    EXPECT_EQ(b.Buffer.mid(0x27F8, 8), QByteArray(8, '\x22'));
    EXPECT_EQ(b.Buffer.mid(0x2800, 8), QByteArray(8, '\0'));
}

TEST(RangeCheck, StartOffset)
{
    // Bounds on the offsets: a code offset of 0x27FF (Data_End) is accepted and 0x2800 is refused.
    // A data offset of 0x3FF (Data_End minus Data_Start) is accepted and 0x400 is refused.
    ModelMap m = model(3, 0x1FFF, 0x2400, 0x27FF);
    FileRecord code = FileRecords::makeCodeRecord();
    FileRecord data = FileRecords::makeDataRecord();
    code.Load_Offset = 0x27FF;
    data.Load_Offset = 0x3FF;
    EXPECT_FALSE(LoadCheck::startOffsetRefused(code, m));
    EXPECT_FALSE(LoadCheck::startOffsetRefused(data, m));
    code.Load_Offset = 0x2800;
    data.Load_Offset = 0x400;
    EXPECT_TRUE(LoadCheck::startOffsetRefused(code, m));
    EXPECT_TRUE(LoadCheck::startOffsetRefused(data, m));
    // With 0 the text adds a Chinese line whose leading spaces differ between the code and data
    // records. With 1 only the English line and its line break remain.
    EXPECT_EQ(LoadCheck::startOffsetText(code, 0),
              QStringLiteral("Buffer Start Address Outrun the valid scope. \r\n   缓冲区起始地址超出有效空间。"));
    EXPECT_EQ(LoadCheck::startOffsetText(data, 0),
              QStringLiteral("Buffer Start Address Outrun the valid scope. \r\n        缓冲区起始地址超出有效空间。"));
    EXPECT_EQ(LoadCheck::startOffsetText(data, 1), QStringLiteral("Buffer Start Address Outrun the valid scope. \r\n"));
}

TEST(RangeCheck, ShownRangeEnd)
{
    // Surrounding spaces are ignored and case does not matter. "1F7FF" yields 0xF7FF, so only the
    // low four hex digits count.
    EXPECT_EQ(ModelMaps::shownRangeEnd(QStringLiteral(" F7FF ")), 0xF7FF);
    EXPECT_EQ(ModelMaps::shownRangeEnd(QStringLiteral("1F7FF")), 0xF7FF);
    EXPECT_EQ(ModelMaps::shownRangeEnd(QStringLiteral("3ff")), 0x3FF);
    EXPECT_EQ(ModelMaps::shownRangeEnd(QString()), 0);
}

// The SFR tables, the debug lists' refreshes from monitor frames, and the debug page's geometry.

#include "debug/DebugLayout.h"
#include "debug/DebugLists.h"
#include "debug/SfrTables.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A frame as the list reads it from Receive_Buffer: index 0 cleared, length, type, the
// header bytes (4: unused, 5 and 6: address, 7 to 15: saved registers), data, check.
QByteArray frame(int type, int address, const QByteArray &saved, const QByteArray &data)
{
    QByteArray b(7, '\0');
    const int L = 17 + static_cast<int>(data.size());
    b[1] = char(L >> 8);
    b[2] = char(L & 0xFF);
    b[3] = char(type);
    b[5] = char(address >> 8);
    b[6] = char(address & 0xFF);
    b += saved.leftJustified(9, '\0', true) + data + '\x5C'; // the check byte
    return b.leftJustified(2101, '\x77'); // what earlier frames left behind it
}

// Buffer bytes of a frame that claims length L and holds nothing beyond it.
QByteArray shortFrame(const char *hexBytes)
{
    return QByteArray::fromHex(hexBytes).leftJustified(2101, '\x77');
}

QString row(const QStringList &rows, const QString &label)
{
    for (const QString &r : rows)
        if (r.startsWith(label))
            return r;
    return {};
}

} // namespace

TEST(SfrTables, EveryTableHasUniqueHexAddressesAndShortNames)
{
    const std::pair<int, int> sizes[] = {{2, 41}, {3, 52}, {4, 67}, {5, 67}, {6, 67}};
    for (auto [family, size] : sizes) {
        const auto rows = SfrTables::listRows(family);
        ASSERT_TRUE(rows) << family;
        EXPECT_EQ(rows->size(), size);
        QSet<QString> addresses, names;
        for (const SfrTables::SfrRow &r : SfrTables::table(family)) {
            const QString a = QString::fromLatin1(r.address);
            bool ok = false;
            const int v = a.left(2).toInt(&ok, 16);
            EXPECT_TRUE(ok && a.size() == 3 && a.endsWith(u'H') && v >= 0x80 && v <= 0xFF && a == a.toUpper()) << r.address;
            EXPECT_LE(qstrlen(r.name), 9u) << r.name;
            addresses.insert(a);
            names.insert(QString::fromLatin1(r.name));
        }
        EXPECT_EQ(addresses.size(), size);
        EXPECT_EQ(names.size(), size);
        EXPECT_EQ(rows->first(), QStringLiteral("E0H  ACC"));
    }
    for (int family : {0, 1, 7, -1, 8})
        EXPECT_FALSE(SfrTables::listRows(family)) << family;
    EXPECT_EQ(row(*SfrTables::listRows(3), "C7H"), QStringLiteral("C7H  IDLE_CLK"));
    EXPECT_EQ(row(*SfrTables::listRows(4), "C7H"), QStringLiteral("C7H  CLK_DIV"));
}

TEST(DebugLists, LabelsOfTheMemoryLists)
{
    const QStringList ram = DebugLists::ramLabels(), xdata = DebugLists::xdataLabels();
    ASSERT_EQ(ram.size(), 32);
    EXPECT_EQ(ram.first(), QStringLiteral("00H "));
    EXPECT_EQ(ram.last(), QStringLiteral("F8H "));
    ASSERT_EQ(xdata.size(), 128);
    EXPECT_EQ(xdata.last(), QStringLiteral("03F8 "));
    const QStringList code = DebugLists::codeLabels(0x0500);
    ASSERT_EQ(code.size(), 64);
    EXPECT_EQ(code.first(), QStringLiteral("0400 "));
    EXPECT_EQ(code.last(), QStringLiteral("05F8 "));
}

TEST(DebugLists, SfrDumpMarksChangedRowsOnly)
{
    QStringList rows = *SfrTables::listRows(5);
    std::vector<bool> selected(rows.size());
    // A block of three values from 0x80 (P0, SP, DPL), and the saved PSW and ACC.
    const QByteArray dump = frame(0, 0x80, QByteArray::fromHex("3f11"), QByteArray::fromHex("0102"));
    DebugLists::refreshSfr(rows, selected, dump);
    EXPECT_EQ(row(rows, "E0H"), QStringLiteral("E0H  ACC         11H   17"));
    EXPECT_EQ(row(rows, "80H"), QStringLiteral("80H  P0          01H    1"));
    // The saved registers win over the block: SP (and TCON, IE, CCON) come from the header.
    EXPECT_EQ(row(rows, "81H"), QStringLiteral("81H  SP          00H    0"));
    EXPECT_EQ(row(rows, "F0H"), QStringLiteral("F0H  B")); // no value: untouched
    int marked = 0;
    for (bool s : selected)
        marked += s;
    EXPECT_EQ(marked, 7); // every row that got a value: the old field was empty

    // A row the dump does not name keeps its text and its selection.
    const qsizetype b = rows.indexOf(QStringLiteral("F0H  B"));
    selected[static_cast<std::size_t>(b)] = true;
    // The same dump again deselects the others; a change from 3F to 40 selects its row.
    DebugLists::refreshSfr(rows, selected, dump);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 1);
    DebugLists::refreshSfr(rows, selected, frame(0, 0x80, QByteArray::fromHex("4011"), QByteArray::fromHex("0102")));
    EXPECT_EQ(row(rows, "D0H"), QStringLiteral("D0H  PSW         40H   64"));
    EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 2);
    EXPECT_TRUE(selected[static_cast<std::size_t>(b)]);
    EXPECT_EQ(rows[b], QStringLiteral("F0H  B"));
}

TEST(DebugLists, MemoryFramesFillTheirRows)
{
    QStringList ram = DebugLists::ramLabels();
    QByteArray data(256, '\0');
    for (int i = 0; i < 256; ++i)
        data[i] = char(i);
    DebugLists::refreshRam(ram, frame(1, 0, QByteArray::fromHex("000000000000009988"), data));
    // Addresses 0 and 1 come from the saved R0 (index 15) and R1 (index 14).
    EXPECT_EQ(ram[0], QStringLiteral("00H  88 99 02 03 04 05 06 07"));
    EXPECT_EQ(ram[31], QStringLiteral("F8H  F8 F9 FA FB FC FD FE FF"));

    QStringList xdata = DebugLists::xdataLabels();
    DebugLists::refreshXdata(xdata, frame(2, 0, {}, QByteArray(64, '\xAB'))); // L = 81
    EXPECT_EQ(xdata[7], QStringLiteral("0038 AB AB AB AB AB AB AB AB"));
    EXPECT_EQ(xdata[8], QStringLiteral("0040 "));

    QStringList code;
    DebugLists::refreshCode(code, frame(3, 0x0500, {}, QByteArray(512, '\x01')));
    EXPECT_EQ(code.first(), QStringLiteral("0400 01 01 01 01 01 01 01 01"));
    code[1] = QStringLiteral("marked");
    DebugLists::refreshCode(code, frame(3, 0x0410, {}, QByteArray(512, '\x02')));
    EXPECT_EQ(code.first(), QStringLiteral("0400 02 02 02 02 02 02 02 02")); // same page: no relabel
    EXPECT_TRUE(code[1].startsWith(QStringLiteral("marke"))); // kept: the list was not relabelled
}

TEST(DebugLists, ShortFramesShowOnlyTheBytesTheyHold)
{
    // The link's example frame (L = 6): no saved registers, no data; every row keeps its text.
    const QByteArray tiny = shortFrame("00 00 06 00 11 c1");
    QStringList sfr = *SfrTables::listRows(5);
    const QStringList before = sfr;
    std::vector<bool> selected(sfr.size());
    DebugLists::refreshSfr(sfr, selected, tiny);
    EXPECT_EQ(sfr, before);
    QStringList ram = DebugLists::ramLabels();
    DebugLists::refreshRam(ram, tiny);
    const QStringList labels = DebugLists::ramLabels();
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(ram[i].trimmed(), labels[i].trimmed()) << i; // no byte from behind the frame

    // A RAM frame with two data bytes: addresses 0 and 1 (saved R0, R1) and 2 only.
    QByteArray two = frame(1, 0, QByteArray::fromHex("000000000000002211"), QByteArray::fromHex("aabbcc"));
    QStringList ram2 = DebugLists::ramLabels();
    DebugLists::refreshRam(ram2, two);
    EXPECT_EQ(ram2[0], QStringLiteral("00H  11 22 CC").leftJustified(28));
    EXPECT_EQ(ram2[1].trimmed(), QStringLiteral("08H"));

    // An external-RAM frame of 3 data bytes fills three positions of row 0, not the check or
    // what lies behind it.
    QStringList xdata = DebugLists::xdataLabels();
    DebugLists::refreshXdata(xdata, frame(2, 0, {}, QByteArray::fromHex("010203")));
    EXPECT_EQ(xdata[0], QStringLiteral("0000 01 02 03").leftJustified(28));
}

TEST(DebugLayout, SplitterStaysReachableAndPanesFollowIt)
{
    const DebugLayout::DesignSizes d;
    // A stored width larger than the page: the handle goes to 50, the pane is W - 100 wide.
    auto p = DebugLayout::lay_out(6000, 4000, 9000, d);
    EXPECT_EQ(p.ImgSplitter.Left, 50);
    EXPECT_EQ(p.Frame24.Width, 6000 - 100);
    EXPECT_EQ(p.frmReceive.Width, 50);
    // A width of 0: the handle stays wholly on the page.
    p = DebugLayout::lay_out(6000, 4000, 0, d);
    EXPECT_LE(p.ImgSplitter.Left + p.ImgSplitter.Width, 6000 - 10);
    // The panes follow the handle wherever it goes.
    p = DebugLayout::lay_out(6000, 4000, 2000, d);
    EXPECT_EQ(p.ImgSplitter.Left, 4000);
    EXPECT_EQ(p.frmReceive.Width, 4000);
    EXPECT_EQ(p.Frame24.Left, 4000 + d.ImgSplitter_Width);
    EXPECT_EQ(p.ImgSplitter.Height, p.frmReceive.Height);
    // Bands stack from the bottom with the gap above the send pane; rows right-aligned.
    EXPECT_EQ(p.picSpreadWindow.Top + d.picSpreadWindow_Height, 4000);
    EXPECT_EQ(p.frmSend.Top + d.frmSend_Height + 100, p.frmOpenCloseCOM.Top);
    EXPECT_EQ(p.frmReceive.Height, p.frmSend.Top - 120);
    EXPECT_EQ(p.rows_Left, 6000 - d.Picture10_Width - 30);
    // A page narrower than the settings row: the rows start at 10.
    p = DebugLayout::lay_out(d.Picture10_Width - 1, 4000, 2000, d);
    EXPECT_EQ(p.rows_Left, 10);
    EXPECT_EQ(p.picReceive_Left, 10);
    // A tiny page gives no negative size.
    p = DebugLayout::lay_out(20, 30, 2000, d);
    for (const auto &r : {p.frmReceive, p.texReceive, p.Frame24, p.Frame19})
    {
        EXPECT_GE(r.Width, 0);
        EXPECT_GE(r.Height, 0);
    }
}

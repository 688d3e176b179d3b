// The device cache after build_device_table, checked against the facts stated about the model
// tables (counts, repeated-value rules, ID and name patterns, per-size addresses, sample rows,
// edge cases), not against a copy of the table data.

#include "devices/DeviceCache.h"
#include "devices/DeviceTables.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

const DeviceCache &builtCache()
{
    // Built once, on first use, by build_device_table, and shared by every test here. A failed
    // build is recorded by EXPECT_TRUE, and the partly filled cache is still returned, so later
    // checks report the damage row by row.
    static const DeviceCache cache = [] {
        DeviceCache c;
        EXPECT_TRUE(DeviceTables::build_device_table(c));
        return c;
    }();
    return cache;
}

// Reads one cell of the shared cache. The arguments go in the order column, row, block, matching
// DeviceCache::cell.
QString cell(int column, int row, int block)
{
    return builtCache().cell(column, row, block);
}

QString hex2(int v)
{
    // Formats v in upper-case hex, zero-padded to at least two digits. For example, 0x60 + 6 = 102
    // gives "66". The width is only a minimum, so a value of 256 or more would give three digits.
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// One row of a block as its 20 cells c0 .. c19.
std::vector<QString> rowOf(int block, int row)
{
    // Collects columns 0 to kColumns - 1 in order, so the result compares directly against a
    // 20-item literal written as c0 .. c19.
    std::vector<QString> r;
    for (int c = 0; c < DeviceCache::kColumns; ++c)
        r.push_back(cell(c, row, block));
    return r;
}

// Expected row count of each block 0 .. 7, indexed by block number. The counts add up to 222,
// which the first test checks. The loops below use these counts as the bound for the filled rows.
const std::array<int, 8> kRowCounts = {4, 5, 16, 24, 73, 32, 36, 32};

} // namespace

TEST(DeviceTable, RowCountsPerBlockAndEmptyRest)
{
    // Every filled row must have a name, a family equal to its block number in decimal, and an AP
    // start of "0". Every row past the count must be empty in all columns, up to kRows.
    int total = 0;
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(DeviceTables::rowCount(b), kRowCounts[b]) << b;
        total += kRowCounts[b];
        for (int r = 0; r < DeviceCache::kRows; ++r) {
            if (r < kRowCounts[b]) {
                EXPECT_FALSE(cell(c9_Model_Name, r, b).isEmpty()) << b << "/" << r;
                EXPECT_EQ(cell(c0_Family, r, b), QString::number(b)) << b << "/" << r;
                EXPECT_EQ(cell(c2_AP_Start, r, b), QStringLiteral("0")) << b << "/" << r;
            } else {
                for (int c = 0; c < DeviceCache::kColumns; ++c)
                    EXPECT_TRUE(cell(c, r, b).isEmpty()) << b << "/" << r << "/" << c;
            }
        }
    }
    // A miscounted block shows up both here and in the rowCount check, because the total uses the
    // test's own counts.
    EXPECT_EQ(total, 222);
    // Block 8 lies past the eight blocks the build fills, so every one of its cells must stay
    // empty.
    for (int r = 0; r < DeviceCache::kRows; ++r)
        for (int c = 0; c < DeviceCache::kColumns; ++c)
            EXPECT_TRUE(cell(c, r, 8).isEmpty()) << "block 8 " << r << "/" << c;
}

TEST(DeviceTable, TextFormsOfEveryCell)
{
    // Anchored patterns, so a value with extra characters, signs or spaces fails to match.
    const QRegularExpression hex2re(QStringLiteral("^[0-9A-F]{2}$"));
    const QRegularExpression hex4re(QStringLiteral("^[0-9A-F]{4}$"));
    const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    for (int b = 0; b < 8; ++b) {
        for (int r = 0; r < kRowCounts[b]; ++r) {
            // Each filled cell must already be trimmed, so none keeps a leading or trailing blank.
            for (int c = 0; c < DeviceCache::kColumns; ++c)
                EXPECT_EQ(cell(c, r, b), cell(c, r, b).trimmed()) << b << "/" << r << "/" << c;
            // Chip IDs are two hex digits in blocks 0 and 1 and four in every other block.
            // Lower-case hex would fail.
            EXPECT_TRUE((b <= 1 ? hex2re : hex4re).match(cell(c1_Chip_ID, r, b)).hasMatch()) << b << "/" << r;
            // Address columns hold decimal digits only. Leading zeros still match, so block 2's
            // "04095" passes here.
            for (int c : {c2_AP_Start, c3_AP_End, c5_Data_Start, c6_Data_End, c7_Reserved_Start, c8_Reserved_End})
                EXPECT_TRUE(number.match(cell(c, r, b)).hasMatch()) << b << "/" << r << "/" << c;
            // The flag columns, c10 and c13 to c19, must each be exactly "0" or "1".
            for (int c : {10, 13, 14, 15, 16, 17, 18, 19}) {
                const QString v = cell(c, r, b);
                EXPECT_TRUE(v == QLatin1String("0") || v == QLatin1String("1")) << b << "/" << r << "/" << c;
            }
            const QString alt = cell(c11_Alt_Chip_ID, r, b);
            // Each optional column may be filled in only one block: the alternate chip ID in block
            // 4 (as four hex digits), the ICE ROM file in block 0, and AP_End_Alt in block 2.
            EXPECT_TRUE(alt.isEmpty() || (b == 4 && hex4re.match(alt).hasMatch())) << b << "/" << r;
            EXPECT_TRUE(cell(c12_ICE_ROM_File, r, b).isEmpty() || b == 0) << b << "/" << r;
            EXPECT_TRUE(cell(c4_AP_End_Alt, r, b).isEmpty() || b == 2) << b << "/" << r;
        }
    }
}

// Blocks 0 to 3: shared cells, block 0's ID and emulator files, block 2's twin rows, block 3's groups.
TEST(DeviceTable, Blocks0To3)
{
    // Rules shared by blocks 0 to 3: no alternate ID, in the device tree, and flags c14 to c19 all
    // "0".
    for (int b = 0; b <= 3; ++b) {
        for (int r = 0; r < kRowCounts[b]; ++r) {
            EXPECT_TRUE(cell(c11_Alt_Chip_ID, r, b).isEmpty());
            EXPECT_EQ(cell(c13_In_Device_Tree, r, b), QStringLiteral("1"));
            for (int c = 14; c <= 19; ++c)
                EXPECT_EQ(cell(c, r, b), QStringLiteral("0")) << b << "/" << r << "/" << c;
            // In blocks 0 and 1 the data range collapses onto AP_End. For example, block 0 row 0
            // has c3, c5 and c6 all equal to "65535".
            if (b <= 1) { // Data_Start and Data_End both equal AP_End
                EXPECT_EQ(cell(c5_Data_Start, r, b), cell(c3_AP_End, r, b));
                EXPECT_EQ(cell(c6_Data_End, r, b), cell(c3_AP_End, r, b));
            }
        }
    }
    // Block 0: "FF" everywhere, the only ICE files, names held without their trailing spaces.
    const QStringList names0 = {"QMK25C843RD", "QMK25LV843RD", "QMK25C82RD", "QMK25LV82RD"};
    // Rows 0 and 1 share one ROM file, and rows 2 and 3 share the other, in the same order as
    // names0.
    const QStringList roms0 = {"QMK843_9776.ROM", "QMK843_9776.ROM", "QMK82_9776.ROM", "QMK82_9776.ROM"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(cell(c1_Chip_ID, r, 0), QStringLiteral("FF"));
        EXPECT_EQ(cell(c9_Model_Name, r, 0), names0[r]);
        EXPECT_EQ(cell(c12_ICE_ROM_File, r, 0), roms0[r]);
    }
    // Whole-row checks pin the column order. c4 and c11 are empty strings, not "0".
    EXPECT_EQ(rowOf(0, 0), (std::vector<QString>{"0", "FF", "0", "65535", "", "65535", "65535", "65536", "73727",
                                                 "QMK25C843RD", "0", "", "QMK843_9776.ROM", "1", "0", "0", "0", "0",
                                                 "0", "0"}));
    EXPECT_EQ(rowOf(0, 3), (std::vector<QString>{"0", "FF", "0", "32767", "", "32767", "32767", "57344", "65535",
                                                 "QMK25LV82RD", "0", "", "QMK82_9776.ROM", "1", "0", "0", "0", "0",
                                                 "0", "0"}));

    // Block 1: reserved 57344..65535 in every row; rows 0 and 1 share "56".
    for (int r = 0; r < 5; ++r) {
        // The reserved range is the same in all five rows of block 1, whatever each row's AP end.
        EXPECT_EQ(cell(c7_Reserved_Start, r, 1), QStringLiteral("57344"));
        EXPECT_EQ(cell(c8_Reserved_End, r, 1), QStringLiteral("65535"));
    }
    // Row 1 repeats row 0's chip ID "56", so an ID alone does not pick out a single row in this
    // block.
    EXPECT_EQ(rowOf(1, 1), (std::vector<QString>{"1", "56", "0", "64511", "", "64511", "64511", "57344", "65535",
                                                 "QMK25LE843X9", "1", "", "", "1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rowOf(1, 4), (std::vector<QString>{"1", "52", "0", "8191", "", "8191", "8191", "57344", "65535",
                                                 "QMK25LE89AD", "0", "", "", "1", "0", "0", "0", "0", "0", "0"}));

    // Block 2: five-digit address texts; row r + 8 repeats row r but the name; c4 differs from c3
    // only in rows 2, 4 and 7 and their twins.
    const QRegularExpression five(QStringLiteral("^[0-9]{5}$"));
    // Every address column from c3 to c8 has exactly five digits in block 2. This also shows that
    // c4 is never empty here.
    for (int r = 0; r < 16; ++r) {
        for (int c = c3_AP_End; c <= c8_Reserved_End; ++c)
            EXPECT_TRUE(five.match(cell(c, r, 2)).hasMatch()) << r << "/" << c;
        // The name prefix splits the block into halves: rows 0 to 7 use "QMK25C" and rows 8 to 15
        // use "QMK25LE".
        EXPECT_EQ(cell(c9_Model_Name, r, 2).startsWith(r < 8 ? "QMK25C" : "QMK25LE"), true) << r;
        // c4 differs from c3 exactly when r % 8 is 2, 4 or 7, that is, in rows 2, 4, 7, 10, 12 and
        // 15. For example, row 15 has c3 "63487" and c4 "62463".
        EXPECT_EQ(cell(c4_AP_End_Alt, r, 2) != cell(c3_AP_End, r, 2), r % 8 == 2 || r % 8 == 4 || r % 8 == 7) << r;
    }
    // Row r + 8 matches row r in every column but the name. Any flag seen in the upper half, such
    // as row 14's c10 "1", therefore also holds for its twin, row 6.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < DeviceCache::kColumns; ++c) {
            if (c != c9_Model_Name) {
                EXPECT_EQ(cell(c, r, 2), cell(c, r + 8, 2)) << r << "/" << c;
            }
        }
    }
    // Leading zeros are part of the stored text, so "04095" and "4095" are different cells for
    // these comparisons.
    EXPECT_EQ(rowOf(2, 0), (std::vector<QString>{"2", "F001", "0", "04095", "04095", "04096", "14335", "11264",
                                                 "15359", "QMK25C84RC", "0", "", "", "1", "0", "0", "0", "0", "0",
                                                 "0"}));
    EXPECT_EQ(rowOf(2, 15), (std::vector<QString>{"2", "F110", "0", "63487", "62463", "63488", "63487", "60416",
                                                  "64511", "QMK25LE843RD+", "1", "", "", "1", "0", "0", "0", "0",
                                                  "0", "0"}));
    // Row 14's name ends in "+", as row 15's does.
    EXPECT_EQ(cell(c9_Model_Name, 14, 2), QStringLiteral("QMK25LE34RD+"));
    EXPECT_EQ(cell(c10_AP_Up_To_ISP, 14, 2), QStringLiteral("1"));

    // Block 3: row 6g + s has ID "F2" g s; the size fixes c3, c5, c6; constant c4, c7, c8, c10.
    const int ap3[6] = {511, 1023, 2047, 3071, 4095, 5119};
    // Row r = 6g + s takes its name from variant prefix + line3[s] + variant suffix. For example,
    // g = 2, s = 3 gives row 15 with ID "F223", name "QMK49LE6789" and AP end 3071.
    const char *line3[6] = {"7889", "4789", "9789", "6789", "1789", "8789"};
    const char *variant3[4][2] = {{"QMK49C", ""}, {"QMK49C", "AD"}, {"QMK49LE", ""}, {"QMK49LE", "AD"}};
    for (int g = 0; g < 4; ++g) {
        for (int s = 0; s < 6; ++s) {
            const int r = 6 * g + s;
            EXPECT_EQ(cell(c1_Chip_ID, r, 3), QStringLiteral("F2%1%2").arg(g).arg(s));
            EXPECT_EQ(cell(c9_Model_Name, r, 3),
                      QString::fromLatin1(variant3[g][0]) + line3[s] + QString::fromLatin1(variant3[g][1]));
            EXPECT_EQ(cell(c3_AP_End, r, 3), QString::number(ap3[s]));
            // Data start is 4096 for every size except the largest. There the AP ends at 5119, so
            // data start becomes 5120, one past the data end of 5119.
            EXPECT_EQ(cell(c5_Data_Start, r, 3), s == 5 ? QStringLiteral("5120") : QStringLiteral("4096"));
            EXPECT_EQ(cell(c6_Data_End, r, 3), QStringLiteral("5119"));
            EXPECT_EQ(cell(c4_AP_End_Alt, r, 3), QString());
            EXPECT_EQ(cell(c7_Reserved_Start, r, 3), QStringLiteral("5120"));
            EXPECT_EQ(cell(c8_Reserved_End, r, 3), QStringLiteral("8191"));
            EXPECT_EQ(cell(c10_AP_Up_To_ISP, r, 3), QStringLiteral("0"));
        }
    }
}

// Block 4: ID patterns, per-size addresses, twin rows and their flags, the series entry.
TEST(DeviceTable, Block4)
{
    // sizes[k] is added to a variant base to form the ID's last two hex digits. codes[k] is the
    // name fragment for the same size index.
    const int sizes[11] = {1, 2, 4, 6, 8, 10, 12, 16, 20, 24, 28};
    const char *codes[11] = {"74", "79", "71", "73", "72", "47", "49", "43", "97", "91", "92"};
    // The per-size table: AP_End, Data_Start, Data_End.
    const int addr[11][3] = {{1023, 1024, 23039},   {2047, 2048, 23039},   {4095, 4096, 23039},
                             {6143, 6144, 18943},   {8191, 8192, 18943},   {10239, 10240, 14847},
                             {12287, 12288, 24063}, {16383, 16384, 28671}, {20479, 20480, 28671},
                             {24574, 24576, 28671}, {28671, 28672, 28671}};
    // For example, v = 1 and k = 3 (size 6) give row 14, ID "E0" + hex2(0x66) = "E066" and name
    // "QMK49C8173AD".
    const int mainBase[4] = {0x00, 0x60, 0x80, 0xE0};
    const int twinBase[4] = {0x00, 0x10, 0x20, 0x30};
    const char *variant[4][2] = {{"QMK49C81", ""}, {"QMK49C81", "AD"}, {"QMK49LE81", ""}, {"QMK49LE81", "AD"}};

    // Columns that are the same in all 73 rows of block 4, main rows and twins alike.
    for (int r = 0; r < 73; ++r) {
        EXPECT_TRUE(cell(c4_AP_End_Alt, r, 4).isEmpty());
        EXPECT_EQ(cell(c7_Reserved_Start, r, 4), QStringLiteral("28672"));
        EXPECT_EQ(cell(c8_Reserved_End, r, 4), QStringLiteral("32255"));
        for (int c = 14; c <= 19; ++c)
            EXPECT_EQ(cell(c, r, 4), QStringLiteral("0")) << r << "/" << c;
    }
    // Main rows are 0 .. 43 (11 sizes × 4 variants), row 44 is the series entry, and rows 45 .. 72
    // hold the 28 twins.
    int listed = 0;
    for (int v = 0; v < 4; ++v) {
        for (int k = 0; k < 11; ++k) {
            const int r = 11 * v + k;
            const QString name = QString::fromLatin1(variant[v][0]) + codes[k] + QString::fromLatin1(variant[v][1]);
            EXPECT_EQ(cell(c1_Chip_ID, r, 4), "E0" + hex2(mainBase[v] + sizes[k])) << r;
            EXPECT_EQ(cell(c9_Model_Name, r, 4), name) << r;
            EXPECT_EQ(cell(c3_AP_End, r, 4), QString::number(addr[k][0])) << r;
            EXPECT_EQ(cell(c5_Data_Start, r, 4), QString::number(addr[k][1])) << r;
            EXPECT_EQ(cell(c6_Data_End, r, 4), QString::number(addr[k][2])) << r;
            // c10 is "1" only for the two QMK49C81 variants (v 0 and 1) and "0" for both LE
            // variants.
            EXPECT_EQ(cell(c10_AP_Up_To_ISP, r, 4), v <= 1 ? QStringLiteral("1") : QStringLiteral("0")) << r;
            // Only the first seven sizes, 1 to 12, have a twin. A row with a twin is in the device
            // tree, while its twin and the twinless main rows are not.
            const bool hasTwin = k < 7;
            EXPECT_EQ(cell(c13_In_Device_Tree, r, 4), hasTwin ? QStringLiteral("1") : QStringLiteral("0")) << r;
            listed += hasTwin;
            if (hasTwin) {
                // Twins follow the series row, seven per variant in size order. For example, v = 1
                // and k = 3 give twin row 55 with ID "F3" + hex2(0x16) = "F316", which main row 14
                // names in c11.
                const int t = 45 + 7 * v + k;
                const QString twinId = "F3" + hex2(twinBase[v] + sizes[k]);
                EXPECT_EQ(cell(c11_Alt_Chip_ID, r, 4), twinId) << r;
                EXPECT_EQ(cell(c1_Chip_ID, t, 4), twinId) << t;
                EXPECT_EQ(cell(c9_Model_Name, t, 4), name) << t;
                for (int c : {c3_AP_End, c5_Data_Start, c6_Data_End})
                    EXPECT_EQ(cell(c, t, 4), cell(c, r, 4)) << t << "/" << c;
                EXPECT_EQ(cell(c10_AP_Up_To_ISP, t, 4), QStringLiteral("0")) << t;
                EXPECT_TRUE(cell(c11_Alt_Chip_ID, t, 4).isEmpty()) << t;
                EXPECT_EQ(cell(c13_In_Device_Tree, t, 4), QStringLiteral("0")) << t;
            } else {
                EXPECT_TRUE(cell(c11_Alt_Chip_ID, r, 4).isEmpty()) << r;
            }
        }
    }
    // 28 twinned rows, plus 44 main rows and the series row, account for all 73 rows of the block.
    EXPECT_EQ(listed, 28);
    // The series entry.
    EXPECT_EQ(rowOf(4, 44), (std::vector<QString>{"4", "E01E", "0", "28671", "", "28672", "28671", "28672", "32255",
                                                  "49C/LE81xx Series", "0", "", "", "1", "0", "0", "0", "0", "0",
                                                  "0"}));
    // No ID and no name of this block in any other block.
    QSet<QString> ids4, names4;
    // Collects block 4's IDs and names so they can be checked for uniqueness here and for absence
    // from every other block.
    for (int r = 0; r < 73; ++r) {
        ids4.insert(cell(c1_Chip_ID, r, 4));
        names4.insert(cell(c9_Model_Name, r, 4));
    }
    // All 73 IDs are distinct. The twins reuse their main row's name, so names come to 44 main
    // names plus the series name, giving 45.
    EXPECT_EQ(ids4.size(), 73);
    EXPECT_EQ(names4.size(), 45);
    // Checks only the filled rows of the other blocks, so their empty trailing rows never meet
    // block 4's values.
    for (int b = 0; b < 8; ++b) {
        if (b == 4)
            continue;
        for (int r = 0; r < kRowCounts[b]; ++r) {
            EXPECT_FALSE(ids4.contains(cell(c1_Chip_ID, r, b))) << b << "/" << r;
            EXPECT_FALSE(names4.contains(cell(c9_Model_Name, r, b))) << b << "/" << r;
        }
    }
}

// Blocks 5 and 6: ID patterns, per-size addresses and flags, the shared flag profile.
TEST(DeviceTable, Blocks5And6)
{
    // kb is used both as the size and as the amount added to a variant base for the ID. fixed and
    // high are the expected c18 and c19 values.
    struct Size {
        int kb;
        const char *code;
        int apEnd, dataStart, dataEnd, resStart, resEnd, fixed, high;
    };
    // In block 5 only the 30 KB size sets c18 and c19 to 1 and moves the reserved range to 30720
    // .. 32767.
    const Size sizes5[8] = {
        {4, "71", 4095, 4096, 28671, 28672, 32255, 0, 0},     {8, "72", 8191, 8192, 28671, 28672, 32255, 0, 0},
        {12, "49", 12287, 12288, 28671, 28672, 32255, 0, 0},  {16, "43", 16383, 16384, 28671, 28672, 32255, 0, 0},
        {20, "97", 20479, 20480, 28671, 28672, 32255, 0, 0},  {24, "91", 24574, 24576, 28671, 28672, 32255, 0, 0},
        {28, "92", 28671, 28672, 28671, 28672, 32255, 0, 0},  {30, "67", 30719, 30720, 30719, 30720, 32767, 1, 1},
    };
    // In block 6 the 5 and 6 KB sizes set c18 and c19. Data end then rises to 6143, and the
    // reserved range starts at 6144.
    const Size sizes6[6] = {
        {1, "74", 1023, 1024, 5119, 5120, 8191, 0, 0}, {2, "79", 2047, 2048, 5119, 5120, 8191, 0, 0},
        {3, "76", 3071, 3072, 5119, 5120, 8191, 0, 0}, {4, "71", 4095, 4096, 5119, 5120, 8191, 0, 0},
        {5, "78", 5119, 5120, 6143, 6144, 8191, 1, 1}, {6, "73", 6143, 6144, 6143, 6144, 8191, 1, 1},
    };
    struct Variant {
        int base;
        const char *prefix;
        const char *suffix;
    };
    // base is added to kb to form the ID's last two hex digits, as in block 4.
    const Variant var5[4] = {{0x00, "QMK49C83", ""}, {0x60, "QMK49C83", "AD"}, {0x80, "QMK49LE83", ""}, {0xE0, "QMK49LE83", "AD"}};
    const Variant var6[6] = {{0x00, "QMK49C89", ""},  {0x20, "QMK49C89", "PWM"},  {0x60, "QMK49C89", "AD"},
                             {0x80, "QMK49LE89", ""}, {0xA0, "QMK49LE89", "PWM"}, {0xE0, "QMK49LE89", "AD"}};

    // Row r = ns * v + k. For example, block 6 with v = 4 (base 0xA0) and k = 2 (3 KB) gives row
    // 26, ID "E1A3" and name "QMK49LE8976PWM".
    auto check = [](int block, const char *idPrefix, const Variant *vars, int nv, const Size *sz, int ns) {
        for (int v = 0; v < nv; ++v) {
            for (int k = 0; k < ns; ++k) {
                const int r = ns * v + k;
                const Size &s = sz[k];
                EXPECT_EQ(cell(c1_Chip_ID, r, block), idPrefix + hex2(vars[v].base + s.kb)) << block << "/" << r;
                EXPECT_EQ(cell(c9_Model_Name, r, block),
                          QString::fromLatin1(vars[v].prefix) + s.code + QString::fromLatin1(vars[v].suffix));
                EXPECT_EQ(cell(c3_AP_End, r, block), QString::number(s.apEnd)) << block << "/" << r;
                EXPECT_EQ(cell(c5_Data_Start, r, block), QString::number(s.dataStart)) << block << "/" << r;
                EXPECT_EQ(cell(c6_Data_End, r, block), QString::number(s.dataEnd)) << block << "/" << r;
                EXPECT_EQ(cell(c7_Reserved_Start, r, block), QString::number(s.resStart)) << block << "/" << r;
                EXPECT_EQ(cell(c8_Reserved_End, r, block), QString::number(s.resEnd)) << block << "/" << r;
                EXPECT_EQ(cell(c18_Fixed_Options, r, block), QString::number(s.fixed)) << block << "/" << r;
                EXPECT_EQ(cell(c19_High_ISP_Boundary, r, block), QString::number(s.high)) << block << "/" << r;
                EXPECT_TRUE(cell(c4_AP_End_Alt, r, block).isEmpty());
                EXPECT_EQ(cell(c10_AP_Up_To_ISP, r, block), QStringLiteral("0"));
                EXPECT_TRUE(cell(c11_Alt_Chip_ID, r, block).isEmpty());
                EXPECT_TRUE(cell(c12_ICE_ROM_File, r, block).isEmpty());
                // Unlike blocks 4 and 7, these two blocks hold "1" in every column from c13 to
                // c17.
                for (int c = 13; c <= 17; ++c)
                    EXPECT_EQ(cell(c, r, block), QStringLiteral("1")) << block << "/" << r << "/" << c;
            }
        }
    };
    // 4 variants × 8 sizes gives 32 rows, and 6 × 6 gives 36, matching kRowCounts for blocks 5 and
    // 6.
    check(5, "E6", var5, 4, sizes5, 8);
    check(6, "E1", var6, 6, sizes6, 6);
}

// Block 7: ID pattern and the address texts as written.
TEST(DeviceTable, Block7)
{
    // The ID is "F4", then the variant digit, then kb / 4 as one upper-case hex digit. For
    // example, v = 3 and kb 60 give 15, so row 31 is "F43F", named "QMK46F737U9".
    const int kb[8] = {8, 16, 32, 40, 48, 52, 56, 60};
    const char *codes[8] = {"72", "43", "69", "17", "12", "89", "83", "37"};
    const char *suffix[4] = {"", "PCA", "ADC", "U9"};
    for (int v = 0; v < 4; ++v) {
        for (int k = 0; k < 8; ++k) {
            const int r = 8 * v + k;
            EXPECT_EQ(cell(c1_Chip_ID, r, 7), QStringLiteral("F4%1%2").arg(v).arg(kb[k] / 4, 1, 16).toUpper()) << r;
            EXPECT_EQ(cell(c9_Model_Name, r, 7), QStringLiteral("QMK46F7") + codes[k] + suffix[v]) << r;
            // Decimal texts as written: only the 8 KB rows keep a leading zero.
            EXPECT_EQ(cell(c3_AP_End, r, 7), QStringLiteral("%1").arg(kb[k] * 1024 - 1, 5, 10, QLatin1Char('0'))) << r;
            // The texts are zero-padded to five digits. 8 × 1024 - 1 = 8191 gives "08191", while
            // 16383 already has five digits and gets no padding.
            EXPECT_EQ(cell(c5_Data_Start, r, 7), QStringLiteral("%1").arg(kb[k] * 1024, 5, 10, QLatin1Char('0'))) << r;
            EXPECT_EQ(cell(c6_Data_End, r, 7), QStringLiteral("61439"));
            EXPECT_EQ(cell(c7_Reserved_Start, r, 7), QStringLiteral("61440"));
            EXPECT_EQ(cell(c8_Reserved_End, r, 7), QStringLiteral("65535"));
            EXPECT_EQ(cell(c13_In_Device_Tree, r, 7), QStringLiteral("1"));
            for (int c : {10, 14, 15, 16, 17, 18, 19})
                EXPECT_EQ(cell(c, r, 7), QStringLiteral("0")) << r << "/" << c;
        }
    }
    EXPECT_EQ(rowOf(7, 0), (std::vector<QString>{"7", "F402", "0", "08191", "", "08192", "61439", "61440", "65535",
                                                 "QMK46F772", "0", "", "", "1", "0", "0", "0", "0", "0", "0"}));
}

// Edge cases of the builders and loaders.
TEST(DeviceTable, BuilderContract)
{
    // A second build call for a column writes the same texts again.
    DeviceCache c = builtCache();
    // Rebuilding each column over a full copy must leave it equal to the shared cache. A builder
    // therefore overwrites its cells rather than adding to them.
    for (int b = 0; b < 8; ++b)
        for (vb::Integer x = 0; x < 20; ++x)
            EXPECT_TRUE(DeviceTables::buildColumn(b, c, 0, x));
    EXPECT_TRUE(c == builtCache());

    // One builder call stores one column of every row of its block and nothing else.
    DeviceCache one;
    // Starts a fresh cache and fills it with a single builder call.
    vb::Integer y_max = 0, x_max = 0;
    EXPECT_TRUE(DeviceTables::getMCU_AP_ISP_range_xy5(one, 123, 9, &y_max, &x_max));
    // y_max is block 5's row count (32), and x_max is the last column index (19).
    EXPECT_EQ(y_max, 32);
    EXPECT_EQ(x_max, 19);
    // Only block 5, column 9 may be filled, and it must match the built cache in every row, its
    // empty trailing rows included.
    for (int r = 0; r < DeviceCache::kRows; ++r)
        for (int b = 0; b < DeviceCache::kBlocks; ++b)
            for (int col = 0; col < DeviceCache::kColumns; ++col)
                EXPECT_EQ(one.cell(col, r, b), (b == 5 && col == 9) ? cell(col, r, b) : QString());

    // X = 20: fails and stores nothing, the sizes set all the same.
    DeviceCache empty;
    y_max = 0;
    x_max = 0;
    // An out-of-range column fails, yet y_max and x_max are still set: 73 is block 4's row count.
    // Negative columns fail too.
    EXPECT_FALSE(DeviceTables::getMCU_AP_ISP_range_xy4(empty, 0, 20, &y_max, &x_max));
    EXPECT_EQ(y_max, 73);
    EXPECT_EQ(x_max, 19);
    EXPECT_FALSE(DeviceTables::getMCU_AP_ISP_range_xy0(empty, 0, -1, &y_max, &x_max));
    // Comparing against a default cache shows neither failed call stored anything.
    EXPECT_TRUE(empty == DeviceCache());

    // X = 32767: X + 1 overflows before anything is set.
    y_max = -5;
    x_max = -5;
    // The outputs keep their -5 sentinels. Unlike the X = 20 case, this failure happens before the
    // size outputs are written.
    EXPECT_FALSE(DeviceTables::getMCU_AP_ISP_range_xy7(empty, 0, 32767, &y_max, &x_max));
    EXPECT_EQ(y_max, -5);
    EXPECT_EQ(x_max, -5);
    EXPECT_TRUE(empty == DeviceCache());

    // The loaders fill their whole block.
    DeviceCache viaLoaders;
    // Block 1 is filled by setMCU_AP_ISP_range_1, not by a loader of the same naming. Only block
    // 4's loader has its result checked here.
    DeviceTables::load_device_table_0(viaLoaders);
    DeviceTables::setMCU_AP_ISP_range_1(viaLoaders);
    DeviceTables::load_device_table_2(viaLoaders);
    DeviceTables::load_device_table_3(viaLoaders);
    EXPECT_TRUE(DeviceTables::load_device_table_4(viaLoaders));
    DeviceTables::load_device_table_5(viaLoaders);
    DeviceTables::load_device_table_6(viaLoaders);
    DeviceTables::load_device_table_7(viaLoaders);
    // Calling the eight block loaders in turn must yield a cache equal to one made by
    // build_device_table.
    EXPECT_TRUE(viaLoaders == builtCache());

    // Text forms: "04095" stays so and reads as 4095; names written with trailing spaces are held
    // without them.
    EXPECT_EQ(cell(c3_AP_End, 0, 2), QStringLiteral("04095"));
    // vb::Val reads the zero-padded text as the decimal value 4095.
    EXPECT_EQ(vb::Val(cell(c3_AP_End, 0, 2)), 4095);
    EXPECT_EQ(cell(c9_Model_Name, 2, 0), QStringLiteral("QMK25C82RD"));
    // trimBlanks removes spaces at both ends but keeps inner spaces. The tab case below shows it
    // keeps a leading tab, so "\tA " becomes "\tA".
    EXPECT_EQ(DeviceTables::trimBlanks(QStringLiteral("  A B  ")), QStringLiteral("A B"));
    EXPECT_EQ(DeviceTables::trimBlanks(QStringLiteral("\tA ")), QStringLiteral("\tA"));
}

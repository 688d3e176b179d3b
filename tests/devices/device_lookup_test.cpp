// The look-ups and model rules of the device database and the device
// tree's node list, as tables of cases.

#include "devices/DeviceLookup.h"
#include "devices/DeviceTables.h"

#include <gtest/gtest.h>

namespace {

DeviceState builtState()
{
    DeviceState s;
    DeviceTables::build_device_table(s.Device_Cache);
    return s;
}

const DeviceCache &cache()
{
    static const DeviceState s = builtState();
    return s.Device_Cache;
}

} // namespace

// find_device_by_ID: the blocks chosen by the ID's length, trimming, case, the earliest row of a
// shared ID, blocks 0 and 7 never searched.
TEST(FindDeviceById, Cases)
{
    struct Case {
        const char *id;
        const char *name;
        int table, row;
    };
    const Case cases[] = {
        {"56", "QMK25LE843AD", 1, 0},    // shared ID: row 0, never row 1
        {"58", "QMK25LE82AD", 1, 2},
        {"52", "QMK25LE89AD", 1, 4},
        {"F001", "QMK25C84RC", 2, 0},    // never the LE twin of row 8
        {"F110", "QMK25C843RD+", 2, 7},
        {" F001 ", "QMK25C84RC", 2, 0},  // trimmed
        {"56 ", "QMK25LE843AD", 1, 0},
        {"f001", "", 32767, 32767},      // case matters
        {"FF", "", 32767, 32767},        // block 0 is never searched
        {"", "", 2, 16},                 // the first empty c1 of blocks 2..6
        {"F00", "", 32767, 32767},       // three characters never match
        {"0056", "", 32767, 32767},      // four characters never searched in block 1
        {"F2", "", 32767, 32767},        // two characters never searched in blocks 2..6
        {"F200", "QMK49C7889", 3, 0},
        {"F235", "QMK49LE8789AD", 3, 23},
        {"E001", "QMK49C8174", 4, 0},    // both IDs of a twin lead to the same name
        {"F301", "QMK49C8174", 4, 45},
        {"F30C", "QMK49C8149", 4, 51},
        {"E010", "QMK49C8143", 4, 7},
        {"E01E", "49C/LE81xx Series", 4, 44},
        {"E61E", "QMK49C8367", 5, 7},
        {"E105", "QMK49C8978", 6, 4},
        {"E1E6", "QMK49LE8973AD", 6, 35},
        {"F402", "", 32767, 32767},      // block 7 is never searched
    };
    for (const Case &c : cases) {
        vb::Integer table = -1, row = -1;
        EXPECT_EQ(DeviceLookup::find_device_by_ID(cache(), QString::fromLatin1(c.id), table, row), QString::fromLatin1(c.name))
            << c.id;
        EXPECT_EQ(table, c.table) << c.id;
        EXPECT_EQ(row, c.row) << c.id;
    }
}

// load_device_by_name: the record it fills (a twin's name stops at its main row).
TEST(LoadDeviceByName, RecordsFromTheParts)
{
    {   // the name of twin row 51 fills the record from main row 6.
        DeviceRecord d;
        d.ISP_Range_Start = 777;
        ASSERT_EQ(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK49C8149"), d), QStringLiteral("QMK49C8149"));
        EXPECT_EQ(d.Family, 4);
        EXPECT_EQ(d.Chip_ID, QStringLiteral("E00C"));
        EXPECT_EQ(d.Alt_Chip_ID, QStringLiteral("F30C"));
        EXPECT_EQ(d.AP_Up_To_ISP, vb::True);
        EXPECT_EQ(d.AP_Start, 0);
        EXPECT_EQ(d.AP_End, 12287);
        EXPECT_EQ(d.Data_Start, 12288);
        EXPECT_EQ(d.Data_End, 24063);
        EXPECT_EQ(d.Reserved_Start, 28672);
        EXPECT_EQ(d.Reserved_End, 32255);
        EXPECT_EQ(d.ISP_Range_Start, 777); // kept
        EXPECT_EQ(d.In_Device_Tree, vb::True);
        EXPECT_EQ(d.Protocol_GH, vb::False);
    }
    {   // The series entry: no data area.
        DeviceRecord d;
        ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QStringLiteral("49C/LE81xx Series"), d).isEmpty());
        EXPECT_EQ(d.Family, 4);
        EXPECT_EQ(d.Chip_ID, QStringLiteral("E01E"));
        EXPECT_EQ(d.AP_End, 28671);
        EXPECT_GT(d.Data_Start, d.Data_End);
        EXPECT_EQ(d.Reserved_Start, 28672);
        EXPECT_EQ(d.Reserved_End, 32255);
    }
    {   // Block 5 row 7.
        DeviceRecord d;
        ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK49C8367"), d).isEmpty());
        EXPECT_EQ(d.Family, 5);
        EXPECT_EQ(d.AP_End, 30719);
        EXPECT_EQ(d.Data_Start, 30720);
        EXPECT_EQ(d.Data_End, 30719);
        EXPECT_EQ(d.Reserved_Start, 30720);
        EXPECT_EQ(d.Reserved_End, 32767);
        for (vb::Integer flag : {d.Fixed_Options, d.High_ISP_Boundary, d.Parity_On, d.Parity_Even, d.Sum_16, d.Protocol_GH})
            EXPECT_EQ(flag, vb::True);
        EXPECT_EQ(d.AP_Up_To_ISP, vb::False);
    }
    {   // Block 6 row 4.
        DeviceRecord d;
        ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK49C8978"), d).isEmpty());
        EXPECT_EQ(d.Family, 6);
        EXPECT_EQ(d.Chip_ID, QStringLiteral("E105"));
        EXPECT_EQ(d.AP_End, 5119);
        EXPECT_EQ(d.Data_Start, 5120);
        EXPECT_EQ(d.Data_End, 6143);
        EXPECT_EQ(d.Reserved_Start, 6144);
        EXPECT_EQ(d.Reserved_End, 8191);
        EXPECT_EQ(d.Fixed_Options, vb::True);
        EXPECT_EQ(d.High_ISP_Boundary, vb::True);
    }
    {   // Block 0: the emulator file; the name held without its blanks.
        DeviceRecord d;
        ASSERT_EQ(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK25C82RD"), d), QStringLiteral("QMK25C82RD"));
        EXPECT_EQ(d.Family, 0);
        EXPECT_EQ(d.Chip_ID, QStringLiteral("FF"));
        EXPECT_EQ(d.ICE_ROM_File, QStringLiteral("QMK82_9776.ROM"));
    }
    {   // Block 2, LE twin: five-digit texts read as numbers, c4 carried into AP_End_Alt.
        DeviceRecord d;
        ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK25LE86RC"), d).isEmpty());
        EXPECT_EQ(d.Family, 2);
        EXPECT_EQ(d.Chip_ID, QStringLiteral("F004"));
        EXPECT_EQ(d.AP_End, 14335);
        EXPECT_EQ(d.AP_End_Alt, 13311);
        EXPECT_EQ(d.Reserved_Start, 11264);
        EXPECT_EQ(d.Reserved_End, 15359);
        EXPECT_EQ(d.AP_Up_To_ISP, vb::True);
        EXPECT_EQ(d.Model_Name, QStringLiteral("QMK25LE86RC"));
    }
}

TEST(LoadDeviceByName, NotFoundLeavesTheRecord)
{
    DeviceRecord d;
    ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QStringLiteral("QMK25C84RC"), d).isEmpty());
    const DeviceRecord before = d;
    const char *missing[] = {
        "QMK25C82RD ",  // trailing blank
        " QMK25C82RD",  // leading blank
        "qmk25c82rd",   // case
        "QMK25C82R",    // prefix only
        "",             // empty: not found, not the first empty row
        "QMK46F772",    // block 7 is never searched
        "QMK46F737U9",
        "FF",           // an ID is not a name
    };
    for (const char *m : missing) {
        EXPECT_EQ(DeviceLookup::load_device_by_name(cache(), QString::fromLatin1(m), d), QString()) << m;
        EXPECT_TRUE(d == before) << m;
    }
}

// Every name of blocks 0 to 6 is found in its first row (twins stop at the main row), with Family
// = the block; no name of block 7 is found. As the selected model, each row gives the MCU block
// of its family and the emulator file of its row.
TEST(LoadDeviceByName, EveryNameOfBlocks0To6)
{
    DeviceState s = builtState();
    int found = 0;
    for (int b = 0; b < 8; ++b) {
        for (int r = 0; r < DeviceTables::rowCount(b); ++r) {
            const QString name = cache().cell(c9_Model_Name, r, b);
            DeviceRecord d;
            const QString result = DeviceLookup::load_device_by_name(cache(), name, d);
            if (b == 7) {
                EXPECT_EQ(result, QString()) << name.toStdString();
                continue;
            }
            ASSERT_EQ(result, name);
            ++found;
            EXPECT_EQ(d.Family, b);
            const bool twin = b == 4 && r >= 45;
            EXPECT_EQ(d.Chip_ID, cache().cell(c1_Chip_ID, twin ? (r - 45) / 7 * 11 + (r - 45) % 7 : r, b))
                << name.toStdString();
            s.Selected_MCU = d;
            DeviceLookup::set_selected_model_values(s);
            EXPECT_EQ(s.MCU_Block_Size, b == 0 ? 128 : 512);
            EXPECT_EQ(s.ICE_ROM_Name, cache().cell(c12_ICE_ROM_File, r, b)) << name.toStdString();
            EXPECT_EQ(s.ICE_Supported, vb::fromBool(b == 0)) << name.toStdString();
        }
    }
    EXPECT_EQ(found, 222 - 32);
}

// load_device_by_name_2: keyed by chip ID, blocks 0 to 6, first match; reaches a twin row.
TEST(LoadDeviceByName2, KeyedByChipId)
{
    struct Case {
        const char *id;
        const char *name; // "" = not found
        const char *alt;
        vb::Integer apUpToIsp;
    };
    const Case cases[] = {
        {"F30C", "QMK49C8149", "", vb::False},      // the twin row 51
        {"E00C", "QMK49C8149", "F30C", vb::True},   // the main row 6
        {"F33C", "QMK49LE8149AD", "", vb::False},
        {"56", "QMK25LE843AD", "", vb::True},       // earliest row
        {"FF", "QMK25C843RD", "", vb::False},       // block 0 is searched by this look-up
        {"F001", "QMK25C84RC", "", vb::False},
        {"E61E", "QMK49C8367", "", vb::False},
        {"F402", "", "", vb::False},                // block 7 never
        {"f30c", "", "", vb::False},
        {"F30C ", "", "", vb::False},               // not trimmed
        {"", "", "", vb::False},                    // empty: not found
    };
    for (const Case &c : cases) {
        DeviceRecord d;
        d.Model_Name = QStringLiteral("untouched");
        const QString result = DeviceLookup::load_device_by_name_2(cache(), QString::fromLatin1(c.id), d);
        if (*c.name == 0) {
            EXPECT_EQ(result, QString()) << c.id;
            EXPECT_EQ(d.Model_Name, QStringLiteral("untouched")) << c.id;
            continue;
        }
        EXPECT_EQ(result, QString::fromLatin1(c.id));
        EXPECT_EQ(d.Chip_ID, QString::fromLatin1(c.id));
        EXPECT_EQ(d.Model_Name, QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(d.Alt_Chip_ID, QString::fromLatin1(c.alt)) << c.id;
        EXPECT_EQ(d.AP_Up_To_ISP, c.apUpToIsp) << c.id;
    }
}

// show_ISP_range for each family.
TEST(ShowIspRange, PerFamily)
{
    struct Case {
        const char *model;
        const char *txtDevice; // the text of txtDevice
        vb::Long start;
        const char *box0, *box1;
    };
    const Case cases[] = {
        {"QMK25C843RD", "QMK25C843RD", 65536, "0000", "FFFF"},  // family 0: Reserved_Start
        {"QMK25C82RD", "QMK25C82RD", 57344, "0000", "7FFF"},
        {"QMK25LE843AD", "QMK25LE843AD", 64512, "0000", "FBFF"}, // family 1, AP up to ISP
        {"QMK25LE82AD", "QMK25LE82AD", 64512, "0000", "7FFF"},
        {"QMK25C34RD+", "QMK25C34RD+", 62464, "0000", "F3FF"},   // family 2, K = 2048, AP up to ISP
        {"QMK25LE34RD+", "QMK25LE34RD+", 62464, "0000", "F3FF"},
        {"QMK25C843RD+", "QMK25C843RD+", 63488, "0000", "F7FF"}, // K = 1024, AP up to ISP
        {"QMK25C88RD+", "QMK25C88RD+", 62464, "0000", "4FFF"},   // K = 2048, AP_End shown
        {"QMK25LE88RD+", "QMK25LE88RD+", 62464, "0000", "4FFF"},
        {"QMK25C82RD+", "QMK25C82RD+", 63488, "0000", "7FFF"},
        {"QMK25C84RC", "QMK25C84RC", 14336, "0000", "0FFF"},
        {"QMK25C86RC", "QMK25C86RC", 14336, "0000", "37FF"},
        {"QMK25C34RD+", "QMK25C34RD+ ", 63488, "0000", "F7FF"},  // K follows txtDevice's text
        {"QMK49C9789", "QMK49C9789", 5120, "0000", "07FF"},      // family 3
        {"QMK49C8149", "QMK49C8149", 28672, "0000", "2FFF"},     // family 4 (AP up to ISP: no effect)
        {"QMK49C8367", "QMK49C8367", 28672, "0000", "77FF"},     // family 5, also with High_ISP_Boundary
        {"QMK49C8371", "QMK49C8371", 28672, "0000", "0FFF"},
        {"QMK49C8978", "QMK49C8978", 5120, "0000", "13FF"},      // family 6
    };
    for (const Case &c : cases) {
        DeviceRecord d;
        ASSERT_FALSE(DeviceLookup::load_device_by_name(cache(), QString::fromLatin1(c.model), d).isEmpty()) << c.model;
        const vb::Long apEnd = d.AP_End;
        const DeviceLookup::IspRangeView v = DeviceLookup::show_ISP_range(d, QString::fromLatin1(c.txtDevice));
        EXPECT_EQ(v.ISP_Range_Start, c.start) << c.model;
        EXPECT_EQ(v.Start_Text, QString::fromLatin1(c.box0)) << c.model;
        EXPECT_EQ(v.End_Text, QString::fromLatin1(c.box1)) << c.model;
        EXPECT_EQ(d.AP_End, apEnd);
    }
    // Family 7 (no row is ever loaded, a record can still say 7): the start stays 0.
    DeviceRecord f7;
    f7.Family = 7;
    f7.AP_End = 61439;
    f7.Reserved_Start = 61440;
    EXPECT_EQ(DeviceLookup::show_ISP_range(f7, QString()).ISP_Range_Start, 0);
    EXPECT_EQ(DeviceLookup::show_ISP_range(f7, QString()).End_Text, QStringLiteral("EFFF"));
    // An end above 0xFFFF shows its last four hex digits.
    DeviceRecord big;
    big.Family = 0;
    big.AP_End = 0x12345;
    EXPECT_EQ(DeviceLookup::show_ISP_range(big, QString()).End_Text, QStringLiteral("2345"));
}

TEST(IsPcaModel, Cases)
{
    struct Case {
        vb::Integer family;
        const char *model;
        bool option0;
        vb::Integer value;
    };
    const Case cases[] = {
        {0, "QMK25C81PCA", true, 40},   // the documented example
        {0, "QMK25C81PCA", false, 32},
        {0, "QMK25LV89PCA", false, 32},
        {0, "QMK25C843PCA", true, 40},
        {0, "QMK25C843RD", false, 64},
        {0, "QMK25C843RD", true, 72},
        {0, "QMK25C81PCA ", false, 64}, // exact text
        {1, "QMK25C81PCA", true, 255},
        {7, "QMK25C843RD", false, 255},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeviceLookup::is_PCA_model(c.family, QString::fromLatin1(c.model), c.option0), c.value) << c.model;
}

TEST(GetEraseBlockCount, Boundaries)
{
    struct Case {
        const char *letter;
        const char *version;
        vb::Long lastIndex;
        const char *model;
        vb::Integer count;
    };
    const Case cases[] = {
        {"A", "", 0, "QMK25LE843AD", 124},
        {"B", "", 0, "QMK25LE843X9", 124},
        {"A", "", 0, "QMK25LE82AD", 64},
        {"B", "", 0, "QMK25LE81AD", 32},
        {"A", "", 0, "QMK25LE89AD", 16},
        {"A", "", 0, "QMK25C84RC", 255},
        {"C", "2.8", 0, "QMK25C84RC", 1},       // the documented examples
        {"C", "2.8", 511, "QMK25C84RC", 1},
        {"C", "2.8", 512, "QMK25C84RC", 2},
        {"C", "2.8", 130560, "QMK25C84RC", 255},
        {"C", "2.8", 130047, "", 254},
        {"C", "2.8", 130048, "", 255},
        {"C", "2.75", 1023, "", 2},             // 27.5 + 0.5 = 28 tenths
        {"C", "2.74", 1023, "QMK25C84RC", 30},  // 27 tenths: the model lists
        {"C", "2.7", 0, "QMK25LE86RC", 30},
        {"C", "2.7", 0, "QMK25C81RD+", 126},
        {"C", "2.7", 0, "QMK25LE843RD+", 126},
        {"C", "2.7", 0, "QMK25C843RD", 255},
        {"C", "", 0, "QMK25C89RC", 30},         // no version: 0 tenths
        {"D", "2.8", 0, "QMK25C84RC", 255},
        {"c", "2.8", 0, "QMK25C84RC", 255},
        {"", "", 0, "QMK25LE843AD", 255},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeviceLookup::get_erase_block_count(QString::fromLatin1(c.letter), QString::fromLatin1(c.version),
                                                      c.lastIndex, QString::fromLatin1(c.model)),
                  c.count)
            << c.letter << " " << c.version << " " << c.lastIndex << " " << c.model;
}

// The node list of build_device_tree.
TEST(DeviceTreeNodes, FamiliesModelsAndOrder)
{
    const auto nodes = DeviceLookup::device_tree_nodes(cache(), 0);
    ASSERT_GE(nodes.size(), 5u);
    const std::vector<DeviceLookup::DeviceTreeNode> families = {
        {"", "Family25C8xRC/RD+", "25C8xRC/RD+ 系列"}, {"", "Family49C9789", "49C9789 系列"},
        {"", "Family49C8147", "49C8147 系列"},         {"", "Family25C843RD", "25C843RD 系列"},
        {"", "Family25LE843AD", "25LE843AD 系列"},
    };
    EXPECT_EQ(std::vector(nodes.begin(), nodes.begin() + 5), families);
    // Models: blocks 2, 3, 4, 0, 1 in that order; 16 + 24 + 29 + 4 + 5.
    std::vector<QString> parents;
    int perFamily[5] = {0, 0, 0, 0, 0};
    for (size_t i = 5; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].key, nodes[i].text);
        EXPECT_FALSE(DeviceLookup::isFamilyKey(nodes[i].key));
        if (parents.empty() || parents.back() != nodes[i].parentKey)
            parents.push_back(nodes[i].parentKey);
        for (int f = 0; f < 5; ++f)
            perFamily[f] += nodes[i].parentKey == families[f].key;
    }
    EXPECT_EQ(parents, (std::vector<QString>{"Family25C8xRC/RD+", "Family49C9789", "Family49C8147", "Family25C843RD",
                                             "Family25LE843AD"}));
    EXPECT_EQ(perFamily[0], 16);
    EXPECT_EQ(perFamily[1], 24);
    EXPECT_EQ(perFamily[2], 29);
    EXPECT_EQ(perFamily[3], 4);
    EXPECT_EQ(perFamily[4], 5);
    EXPECT_EQ(nodes[5].key, QStringLiteral("QMK25C84RC"));
    EXPECT_EQ(nodes[5 + 16 + 24 + 28].key, QStringLiteral("49C/LE81xx Series"));
    // Block 4 lists rows 0-6, 11-17, 22-28, 33-39 and 44, in row order.
    std::vector<QString> listed4, expected4;
    for (const auto &n : nodes)
        if (n.parentKey == QLatin1String("Family49C8147"))
            listed4.push_back(n.key);
    for (int r : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 22, 23, 24, 25, 26, 27, 28, 33, 34, 35, 36, 37, 38, 39, 44})
        expected4.push_back(cache().cell(c9_Model_Name, r, 4));
    EXPECT_EQ(listed4, expected4);

    EXPECT_TRUE(DeviceLookup::device_tree_nodes(cache(), 1).empty()); // English: no nodes
}

TEST(DeviceTreeNodes, InDeviceTreeTestSkippedForBlock1Only)
{
    DeviceCache c = cache();
    c.cell(c13_In_Device_Tree, 0, 1) = QStringLiteral("0"); // block 1: still listed
    c.cell(c13_In_Device_Tree, 0, 2) = QStringLiteral("0"); // block 2: no longer listed
    c.cell(c13_In_Device_Tree, 1, 0) = QStringLiteral("2"); // "at least 1"
    const auto nodes = DeviceLookup::device_tree_nodes(c, 0);
    auto has = [&](const char *key) {
        return std::any_of(nodes.begin(), nodes.end(), [&](const auto &n) { return n.key == QLatin1String(key); });
    };
    EXPECT_TRUE(has("QMK25LE843AD"));
    EXPECT_FALSE(has("QMK25C84RC"));
    EXPECT_TRUE(has("QMK25LV843RD"));
    EXPECT_TRUE(DeviceLookup::isFamilyKey(QStringLiteral("Family")));
    EXPECT_FALSE(DeviceLookup::isFamilyKey(QStringLiteral("Famil")));
    EXPECT_FALSE(DeviceLookup::isFamilyKey(QStringLiteral("family49C8147")));
}

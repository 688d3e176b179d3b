/*
 * Reads the device cache's text cells back as DeviceRecords and derives the per-model values that
 * other code asks for. Every search scans blocks in ascending order and rows 0..73 within each
 * block, so the first match by block and then by row wins. find_device_by_ID returns a name and a
 * position, while the load functions copy the whole row through fill_device_record. The remaining
 * rules work only from a record or from texts passed in, and no state is kept between calls.
 */
#include "devices/DeviceLookup.h"

#include "devices/DeviceTables.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace DeviceLookup {
namespace {

// This value lies outside every block and row index of the cache, so it tells a miss apart from a
// hit in table and row.
constexpr vb::Integer kNotFound = 32767;

// A number column: the value of the text's leading number ("" gives 0), rounded half to even.
vb::Long longOf(const QString &text)
{
    // Any empty result from vb::CLng reads as 0, the same as an empty cell; "04095" gives 4095.
    return vb::CLng(vb::Val(text)).value_or(0);
}

// A flag column: "0" False, any other number True.
vb::Integer flagOf(const QString &text)
{
    // "" and "0" give False because Val returns 0 for them; "1" or "2" give True.
    return vb::fromBool(vb::Val(text) != 0);
}

struct RowRef {
    int block = -1;
    int row = -1;
};

// Blocks 0 to 6 (block 7 never), rows 0..73, first row whose column equals the key exactly.
// An empty key is not found: it would meet the empty cells of the unused rows.
RowRef findInBlocks0To6(const DeviceCache &cache, int column, const QString &key)
{
    if (key.isEmpty())
        return {};
    // Block order, then row order, settles duplicates. In block 4 a model name sits in a main row
    // and again in its twin row, for example rows 0 and 45, and a name search stops at row 0. A
    // chip ID taken from row 0's c11 is instead found as c1 of row 45.
    for (int block = 0; block <= 6; ++block) {
        for (int row = 0; row < DeviceCache::kRows; ++row) {
            if (cache.cell(column, row, block) == key)
                return {block, row};
        }
    }
    return {};
}

QString loadByColumn(const DeviceCache &cache, int column, const QString &key, DeviceRecord &dev)
{
    const RowRef at = findInBlocks0To6(cache, column, key);
    if (at.block < 0)
        return QString(); // dev keeps what it held
    fill_device_record(cache, at.block, at.row, dev);
    return key;
}

} // namespace

QString find_device_by_ID(const DeviceCache &cache, const QString &id, vb::Integer &table, vb::Integer &row)
{
    table = kNotFound;
    row = kNotFound;
    const QString key = DeviceTables::trimBlanks(id);
    // Only the trimmed length chooses the range. "56" searches block 1 alone and matches its row
    // 0, while "F001" searches blocks 2 to 6 and matches block 2 row 0. Blocks 0 and 7 are never
    // searched.
    const int first = key.size() == 2 ? 1 : 2;
    const int last = key.size() == 2 ? 1 : 6;
    for (int block = first; block <= last; ++block) {
        for (int r = 0; r < DeviceCache::kRows; ++r) {
            if (cache.cell(c1_Chip_ID, r, block) == key) {
                table = static_cast<vb::Integer>(block);
                row = static_cast<vb::Integer>(r);
                return cache.cell(c9_Model_Name, r, block);
            }
        }
    }
    return QString();
}

void fill_device_record(const DeviceCache &cache, int block, int row, DeviceRecord &dev)
{
    auto cell = [&](int column) -> const QString & { return cache.cell(column, row, block); };
    dev.Family = vb::CInt(vb::Val(cell(c0_Family))).value_or(0);
    dev.Chip_ID = cell(c1_Chip_ID);
    dev.AP_Start = longOf(cell(c2_AP_Start));
    dev.AP_End = longOf(cell(c3_AP_End));
    dev.AP_End_Alt = longOf(cell(c4_AP_End_Alt));
    dev.Data_Start = longOf(cell(c5_Data_Start));
    dev.Data_End = longOf(cell(c6_Data_End));
    dev.Reserved_Start = longOf(cell(c7_Reserved_Start));
    // ISP_Range_Start keeps what it held.
    dev.Reserved_End = longOf(cell(c8_Reserved_End));
    dev.AP_Up_To_ISP = flagOf(cell(c10_AP_Up_To_ISP));
    dev.Model_Name = cell(c9_Model_Name);
    dev.Alt_Chip_ID = cell(c11_Alt_Chip_ID);
    dev.ICE_ROM_File = cell(c12_ICE_ROM_File);
    dev.In_Device_Tree = flagOf(cell(c13_In_Device_Tree));
    dev.Protocol_GH = flagOf(cell(c14_Protocol_GH));
    dev.Parity_On = flagOf(cell(c15_Parity_On));
    dev.Parity_Even = flagOf(cell(c16_Parity_Even));
    dev.Sum_16 = flagOf(cell(c17_Sum_16));
    dev.Fixed_Options = flagOf(cell(c18_Fixed_Options));
    dev.High_ISP_Boundary = flagOf(cell(c19_High_ISP_Boundary));
}

QString load_device_by_name(const DeviceCache &cache, const QString &model, DeviceRecord &dev)
{
    return loadByColumn(cache, c9_Model_Name, model, dev);
}

std::optional<DeviceRecord> lookup_device_by_name(const DeviceCache &cache, const QString &model)
{
    DeviceRecord dev;
    if (load_device_by_name(cache, model, dev).isEmpty())
        return std::nullopt;
    return dev;
}

QString load_device_by_name_2(const DeviceCache &cache, const QString &chipID, DeviceRecord &dev)
{
    return loadByColumn(cache, c1_Chip_ID, chipID, dev);
}

void set_selected_model_values(DeviceState &state)
{
    const DeviceRecord &m = state.Selected_MCU;
    state.ICE_ROM_Name = DeviceTables::trimBlanks(m.ICE_ROM_File);
    state.ICE_Supported = vb::fromBool(!state.ICE_ROM_Name.isEmpty());
    state.MCU_Block_Size = m.Family != 0 ? 512 : 128;
}

IspRangeView show_ISP_range(const DeviceRecord &selected, const QString &txtDeviceText)
{
    static const QStringList kTwoKModels = {QStringLiteral("QMK25LE34RD+"), QStringLiteral("QMK25C34RD+"),
                                            QStringLiteral("QMK25LE88RD+"), QStringLiteral("QMK25C88RD+")};
    // K is the size taken below the reserved end for families 1 and 2: 2048 for the four listed
    // models and 1024 for every other model.
    const vb::Long K = kTwoKModels.contains(txtDeviceText) ? 2048 : 1024;

    vb::Long E = selected.AP_End;
    vb::Long S = 0;
    // Example, block 2 row 2 (Reserved_End 15359, AP_Up_To_ISP 1, not one of the four 2048
    // models): S = 15359 - 1024 + 1 = 14336 and E = 14335, which is shown as "37FF".
    switch (selected.Family) {
    case 0:
        S = selected.Reserved_Start;
        break;
    case 1:
    case 2:
        S = selected.Reserved_End - K + 1;
        if (selected.AP_Up_To_ISP != vb::False)
            E = S - 1;
        break;
    case 3:
    case 6:
        S = 5120;
        break;
    case 4:
    case 5:
        S = 28672;
        break;
    default: // 7: S stays 0
        break;
    }

    IspRangeView v;
    v.ISP_Range_Start = S;
    // The hex text gets zeros in front and is cut to its last four characters: 0 becomes "0000"
    // and 4095 becomes "0FFF"; a value above FFFF loses its leading digits.
    v.Start_Text = vb::Right(QStringLiteral("0000") + vb::Hex(selected.AP_Start), 4);
    v.End_Text = vb::Right(QStringLiteral("0000") + vb::Hex(E), 4);
    return v;
}

vb::Integer is_PCA_model(vb::Integer family, const QString &txtDeviceText, bool option0Selected)
{
    if (family != 0)
        return 255;
    static const QStringList kPCA = {
        QStringLiteral("QMK25C843PCA"),  QStringLiteral("QMK25C82PCA"),  QStringLiteral("QMK25C81PCA"),
        QStringLiteral("QMK25C89PCA"),   QStringLiteral("QMK25LV843PCA"), QStringLiteral("QMK25LV82PCA"),
        QStringLiteral("QMK25LV81PCA"),  QStringLiteral("QMK25LV89PCA"),
    };
    vb::Integer value = kPCA.contains(txtDeviceText) ? 32 : 64;
    // The option adds bit 8 to the result: 64 becomes 72 and 32 becomes 40.
    if (option0Selected)
        value = static_cast<vb::Integer>(value | 8);
    return value;
}

vb::Integer get_erase_block_count(const QString &firmwareLetter, const QString &firmwareVersion, vb::Long apFileLastIndex,
                                  const QString &txtDeviceText)
{
    const QString &m = txtDeviceText;
    // Letters A and B take the count from the model alone. Letter C also depends on the version,
    // and any other letter gives 255.
    if (firmwareLetter == QLatin1String("A") || firmwareLetter == QLatin1String("B")) {
        if (m == QLatin1String("QMK25LE843AD") || m == QLatin1String("QMK25LE843X9"))
            return 124; // 63488 / 512
        if (m == QLatin1String("QMK25LE82AD"))
            return 64; // 32768 / 512
        if (m == QLatin1String("QMK25LE81AD"))
            return 32; // 16384 / 512
        if (m == QLatin1String("QMK25LE89AD"))
            return 16; // 8192 / 512
        return 255;
    }
    if (firmwareLetter != QLatin1String("C"))
        return 255;

    // The version in tenths.
    const double v = std::floor(vb::Val(firmwareVersion) * 10 + 0.5);
    // The floor of x + 0.5 rounds half up, unlike the half-even rules used elsewhere: "2.75" gives
    // 28 and passes, while "2.7" gives 27 and falls through to the model lists.
    if (v >= 28) {
        // From version 2.8 the count follows the file: last index 1023 gives 1023 / 512 = 1, plus
        // 1, so 2 blocks; an index of 130560 gives 256, which is held to 255.
        const qint64 count = static_cast<qint64>(std::floor(static_cast<double>(apFileLastIndex) / 512)) + 1;
        return static_cast<vb::Integer>(std::min<qint64>(count, 255));
    }
    static const QStringList kRC = {QStringLiteral("QMK25C84RC"), QStringLiteral("QMK25LE84RC"),
                                    QStringLiteral("QMK25C89RC"), QStringLiteral("QMK25LE89RC"),
                                    QStringLiteral("QMK25C86RC"), QStringLiteral("QMK25LE86RC")};
    static const QStringList kRD = {QStringLiteral("QMK25C81RD+"),  QStringLiteral("QMK25LE81RD+"),
                                    QStringLiteral("QMK25C88RD+"),  QStringLiteral("QMK25LE88RD+"),
                                    QStringLiteral("QMK25C82RD+"),  QStringLiteral("QMK25LE82RD+"),
                                    QStringLiteral("QMK25C34RD+"),  QStringLiteral("QMK25LE34RD+"),
                                    QStringLiteral("QMK25C843RD+"), QStringLiteral("QMK25LE843RD+")};
    // Below 2.8 only the RC and RD+ lists give a count; a model in neither list gives 255.
    if (kRC.contains(m))
        return 30; // 15360 / 512
    if (kRD.contains(m))
        return 126; // 64512 / 512
    return 255;
}

bool isFamilyKey(const QString &key)
{
    // Left takes at most six characters, so a shorter key never matches; the comparison is
    // case-sensitive.
    return vb::Left(key, 6) == QLatin1String("Family");
}

std::vector<DeviceTreeNode> device_tree_nodes(const DeviceCache &cache, vb::Integer English_Mode)
{
    std::vector<DeviceTreeNode> nodes;
    if (English_Mode != 0)
        return nodes;

    struct Family {
        int block;
        const char *key;
        const char *text;
    };
    // The order in which the family nodes are added, and the blocks walked for the models.
    static const Family kFamilies[] = {
        {2, "Family25C8xRC/RD+", "25C8xRC/RD+ 系列"},
        {3, "Family49C9789", "49C9789 系列"},
        {4, "Family49C8147", "49C8147 系列"},
        {0, "Family25C843RD", "25C843RD 系列"},
        {1, "Family25LE843AD", "25LE843AD 系列"},
    };
    // All five family nodes are added first, block 2's first and block 1's last, and the models
    // follow grouped in the same order. Blocks 5, 6 and 7 are never walked.
    for (const Family &f : kFamilies)
        nodes.push_back({QString(), QString::fromUtf8(f.key), QString::fromUtf8(f.text)});
    for (const Family &f : kFamilies) {
        for (int row = 0; row < DeviceCache::kRows; ++row) {
            const QString &name = cache.cell(c9_Model_Name, row, f.block);
            if (name.isEmpty())
                continue;
            // Block 1 is listed without the c13 test.
            if (f.block != 1 && !(vb::Val(cache.cell(c13_In_Device_Tree, row, f.block)) >= 1))
                continue;
            // Only rows whose c13 is at least 1 reach this point, except in block 1. In block 4
            // the twin rows 45 to 72 carry 0 and stay out, while the series entry at row 44
            // carries 1 and is listed. Key and text are both the model name.
            nodes.push_back({QString::fromUtf8(f.key), name, name});
        }
    }
    return nodes;
}

} // namespace DeviceLookup

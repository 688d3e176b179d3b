/*
 * Assembles the SoftICE image in one buffer filled with 0xFF. It refuses either ROM if it is
 * shorter than its used part, and copies the leading bytes of each ROM to fixed addresses. It then
 * overlays two routine tables, decoded from hex text in the column chosen by the ROM name, and
 * finally writes the three reset bytes. writeRows is the only helper, and it places each 16-byte
 * row at its own address.
 */
#include "targets/EmulatorImage.h"

namespace EmulatorImage {

namespace {

// clang-format off
// Routine table 1, rows at 0x2180: {for "QMK843_9776.ROM", for other names}; "" is a row of 0xFF.
const char *const kTable1[23][2] = {
    {"43B14075B41075B30075B20BAFB6EF20", "53B1FC43B14075B4F075B30075B20BAF"},
    {"E2FA53B1BFE4F5B500000053B1FC0200", "B6EF20E2FA53B1BFE4F5B50200000221"},
    {"0080FEFFFFFFFFFFFFFFFFFFFFFFFFFF", "9EFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
    {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
    {"787FE4F5D0F6D8FD75810D02227043B1", "53B1FC787FE4F5D0F6D8FD75810D0222"},
    {"408E838F828583B48582B38DB575B20E", "7043B1408E838F828583B48582B38DB5"},
    {"AFB6EF20E2FA75B20C00AFB5122255EF", "75B20EAFB6EF20E2FA75B20C00AFB512"},
    {"B505037F00227FFE2243B1408E838F82", "2258EFB505037F00227FFE2243B1408E"},
    {"8583B48582B375B20BAFB6EF20E2FA12", "838F828583B48582B375B20BAFB6EF20"},
    {"22557F002253B1BFE4F5B522FFFFFFFF", "E2FA1222587F002253B1BFE4F5B522FF"},
    {"", ""},
    {"E4FDFCAF05AE0412223974802DFDE43C", "E4FD7CE0AF05AE0412223C74802DFDE4"},
    {"FCC3941140EDE4F50AF50B750823E4F5", "3CFCC394F240ED750AE0750B00750823"},
    {"09FBFA850982850883E493FDAF0BAE0A", "E4F509FBFA850982850883E493FDAF0B"},
    {"12220E050BE50B7002050A0509E50970", "AE0A122211050BE50B7002050A0509E5"},
    {"0205080BBB00010ABA10D8BB80D553B1", "09700205080BBB00010ABA10D8BB80D5"},
    {"FC02100080FEFFFFFFFFFFFFFFFFFFFF", "53B1FC02100080FEFFFFFFFFFFFFFFFF"},
    {"", ""}, {"", ""},
};
// Routine table 2, rows at 0x3300.
const char *const kTable2[6][2] = {
    {"787FE4F5D0F6D8FD75810D02102D43B1", "787FE4F5D0F6D8FD75810D02102F80FE"},
    {"408E838F828583B48582B375B20BAFB6", "43B1408E838F828583B48582B375B20B"},
    {"EF20E2FA53B1BFE4F5B57F00227D007C", "AFB6EF20E2FA53B1BFE4F5B57F00227D"},
    {"22AF05AE0412100E74802DFDE43CFCC3", "007C22AF05AE0412101074802DFDE43C"},
    {"943440EDE4FFFE12100E02218080FEFF", "FCC3943440EDE4FFFE12101002218080"},
    {"", "FEFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
};
// clang-format on

void writeRows(QByteArray &image, int at, const char *const (*rows)[2], int count, int variant)
{
    // Row r lands at at + 16 * r; table 1's row 2, for example, lands at 0x2180 + 32 = 0x21A0.
    for (int r = 0; r < count; ++r) {
        // An empty string decodes to no bytes and leaves that row's 0xFF in place; any row longer
        // than 16 bytes is cut at 16.
        const QByteArray row = QByteArray::fromHex(rows[r][variant]);
        for (int i = 0; i < row.size() && i < 16; ++i)
            image[at + 16 * r + i] = row[i];
    }
}

} // namespace

Result build(const QByteArray &commonRom, const QByteArray &modelRom, const QString &ICE_ROM_Name)
{
    Result r;
    // The sizes are checked first because first(n) needs at least n bytes.
    if (commonRom.size() < kCommonBytes) {
        r.error = Error::CommonShort;
        return r;
    }
    if (modelRom.size() < kModelBytes) {
        r.error = Error::ModelShort;
        return r;
    }
    // The comparison is exact and case-sensitive; any other name, an empty one included, takes
    // column 1.
    const int variant = ICE_ROM_Name == QLatin1String("QMK843_9776.ROM") ? 0 : 1;
    // kImageEnd + 1 is 0x3401 bytes, so address 0x3400 is inside the image.
    QByteArray image(kImageEnd + 1, char(0xFF));
    image.replace(0x2000, kCommonBytes, commonRom.first(kCommonBytes));
    image.replace(0x2300, kModelBytes, modelRom.first(kModelBytes));
    // The regions only touch, with the common ROM ending at 0x217F, table 1 at 0x22EF, the model
    // ROM at 0x32FF and table 2 at 0x335F, so the order of these writes does not matter.
    writeRows(image, 0x2180, kTable1, 23, variant);
    writeRows(image, 0x3300, kTable2, 6, variant);
    image[0] = char(0x02);
    image[1] = char(0x22);
    image[2] = char(0x00);
    // The error stays None, so the caller uses the image.
    r.image = image;
    return r;
}

} // namespace EmulatorImage

// The offline board image against bytes written by hand from its layout: three headers, the
// count limit, the auto-increment block, and a build after an auto-increment build.

#include "link/Checksums.h"
#include "targets/OfflineImage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace OfflineImage;

namespace {

// A header of 256 bytes from (offset, hex) pieces, zeros elsewhere, its CRC at 0xFE.
QByteArray header(std::initializer_list<std::pair<int, const char *>> pieces)
{
    QByteArray h(256, '\0');
    for (const auto &[at, hex] : pieces) {
        const QByteArray b = QByteArray::fromHex(hex);
        h.replace(at, b.size(), b);
    }
    // The CRC covers bytes 0 through 0xFD and is stored first result byte at 0xFE, second at 0xFF,
    // so every expected header below carries the checksum the builder must write.
    const auto crc = Checksums::compute_CRC16(h, 0, 0xFE);
    h[0xFE] = char(crc[0]);
    h[0xFF] = char(crc[1]);
    return h;
}

// Fills the whole code buffer with (index + fillFrom) & 0xFF, so each byte shows where it came
// from: with fillFrom 1, byte 0x13FF holds 0x00 and byte 5 holds 0x06.
FileRecord codeRecord(vb::Long last, quint8 fillFrom = 1)
{
    FileRecord ap = FileRecords::makeCodeRecord();
    for (int i = 0; i < ap.Buffer.size(); ++i)
        ap.Buffer[i] = char((i + fillFrom) & 0xFF);
    ap.Last_Index = last;
    return ap;
}

// Seventeen distinct values, 0x10 through 0x20, so an option byte copied to the wrong header place
// changes the expected hex.
std::array<vb::Integer, 17> optionBytes()
{
    std::array<vb::Integer, 17> ob{};
    for (int i = 0; i < 17; ++i)
        ob[i] = vb::Integer(0x10 + i);
    return ob;
}

DeviceRecord family4()
{
    DeviceRecord m;
    m.Family = 4;
    // The spaces around this ID do not reach the header: the first test expects plain D104 at
    // 0x20.
    m.Chip_ID = QStringLiteral(" D104 ");
    m.Alt_Chip_ID = QStringLiteral("E104");
    m.AP_End = 0x5FFF;
    m.Data_Start = 0x6000;
    m.Data_End = 0x6FFF;
    m.Reserved_Start = 0x7000;
    m.Reserved_End = 0x7FFF;
    m.Protocol_GH = vb::True;
    m.Parity_On = vb::True;
    m.Sum_16 = vb::True;
    return m;
}

// The 256-byte header sits at offset kHeader inside the image.
QByteArray headerOf(const QByteArray &image) { return image.mid(kHeader, 256); }

} // namespace

TEST(OfflineHeader, Family4WithSecondChipId)
{
    DeviceRecord second;
    second.AP_End = 0x3FFF;
    second.Data_Start = 0x4000;
    second.Data_End = 0x47FF;
    // The second record's AP_End and Data_End, 0x3FFF and 0x47FF, reappear in the expected rows at
    // 0xC1 and 0xD3 beside the first record's values.
    HeaderInput in{family4(), &second, optionBytes(), 512};
    FileRecord rec;
    rec.Buffer = QByteArray(kRecordSize, '\0');
    // The header holds 0x4000 plus the last index at 0x43, so 0x1234 gives 005234 there; the plain
    // value appears at 0x70, 0xCA and 0xD3.
    rec.Last_Index = 0x1234;
    QByteArray image(kImageSize, '\0');
    // capacity is passed in and lowered by the call, here from 65536 to 28672, which equals this
    // part's Reserved_Start of 0x7000.
    vb::Long capacity = 65536;
    const HeaderResult r = build_offline_header(image, rec, in, capacity);
    EXPECT_EQ(capacity, 28672);
    // 0x1234 is below the lowered capacity, so tooLong stays false.
    EXPECT_FALSE(r.tooLong);
    EXPECT_EQ(headerOf(image).toHex(), header({
        {0x20, "D104" "E104" "FFFF00FF0000"},
        {0x30, "121318" "1A1B10" "FFFFFFFFFFFFFFFFFFFF"},
        {0x40, "004000" "005234" "000000" "001234"},
        {0x4C, "000000" "00EBFF" "000000" "000000"},
        {0x58, "002000" "003FFF" "00AC00" "00CBFF"},
        {0x70, "001234"}, {0x78, "F3"},
        {0x96, "0200"},
        {0x98, "000000" "005FFF" "0030"},
        {0xA8, "006000" "006FFF" "0008"},
        {0xB0, "007000" "007FFF" "0008"},
        {0xB8, "000000" "005FFF" "006FFF"},
        {0xC1, "000000" "003FFF" "0047FF"},
        {0xCA, "001234" "005FFF" "006FFF"},
        {0xD3, "001234" "003FFF" "0047FF"},
    }).toHex());
}

TEST(OfflineHeader, Family3WithDataTooLongForTheFamily)
{
    DeviceRecord m;
    m.Family = 3;
    m.Chip_ID = QStringLiteral("A301");
    m.AP_End = 0x13FF;
    m.Data_Start = 0x2000;
    m.Data_End = 0x23FF;
    m.Reserved_Start = 0x7C00;
    m.Reserved_End = 0x7FFF;
    // Code runs to 0x1800, past AP_End 0x13FF; only the bytes through AP_End are kept.
    FileRecord ap = codeRecord(0x1800);
    FileRecord data = FileRecords::makeDataRecord();
    data.In_Use = vb::True;
    // The data's Last_Index counts within the data area, so 0x3FF covers 0x2000 to 0x23FF.
    data.Last_Index = 0x3FF;
    data.Buffer.fill(char(0xD5));
    const FileRecord rec = make_file_buffer(ap, data, m);
    // The combined last index adds both ends, 0x13FF + 0x3FF = 0x17FE, the value the header
    // repeats at 0xCA.
    ASSERT_EQ(rec.Last_Index, 0x13FF + 0x3FF);
    // Code byte 0x13FF keeps its fill, (0x13FF + 1) & 0xFF = 0; from 0x1400 up to Data_Start the
    // buffer is zero, and nothing is written after 0x23FF.
    EXPECT_EQ(quint8(rec.Buffer[0x13FF]), quint8((0x13FF + 1) & 0xFF));
    EXPECT_EQ(quint8(rec.Buffer[0x1400]), 0x00);
    EXPECT_EQ(quint8(rec.Buffer[0x2000]), 0xD5);
    EXPECT_EQ(quint8(rec.Buffer[0x23FF]), 0xD5);
    EXPECT_EQ(quint8(rec.Buffer[0x2400]), 0x00);

    QByteArray image(kImageSize, '\0');
    vb::Long capacity = 65536;
    const HeaderResult r = build_offline_header(image, rec, HeaderInput{m, nullptr, optionBytes(), 512}, capacity);
    // Capacity drops to 5120, which is AP_End + 1, and 0x17FE is past it, so tooLong is set; the
    // message shows 5120 / 1024 as 5K.
    EXPECT_EQ(capacity, 5120);
    EXPECT_TRUE(r.tooLong);
    EXPECT_EQ(tooLongMessage(capacity, true),
              QStringLiteral("The max length of procedure and data is  5K, The part that overflows won't download."));
    // With tooLong, 0x70 holds capacity - 1 (0x13FF) rather than the last index, and the gap
    // 0x1400-0x1FFF gets 3072 / 512 = 6 blocks.
    EXPECT_EQ(headerOf(image).toHex(), header({
        {0x20, "A301" "0000" "000000000000"},
        {0x30, "121318" "1A1B10" "FFFFFFFFFFFFFFFFFFFF"},
        {0x40, "004000" "0053FF" "000000" "0013FF"},
        {0x4C, "000000" "00EBFF" "000000" "000000"},
        {0x58, "002000" "003FFF" "00AC00" "00CBFF"},
        {0x70, "0013FF"}, {0x78, "F3"},
        {0x96, "0200"},
        {0x98, "000000" "0013FF" "000A"},
        {0xA0, "001400" "001FFF" "0006"},
        {0xA8, "002000" "0023FF" "0002"},
        {0xB0, "007C00" "007FFF" "0002"},
        {0xB8, "000000" "001FFF" "0023FF"},
        {0xCA, "0017FE" "001FFF" "0023FF"},
    }).toHex());
}

TEST(OfflineHeader, Family2ShortFile)
{
    DeviceRecord m;
    m.Family = 2;
    m.Chip_ID = QStringLiteral("D2A5");
    m.AP_End = 0xEFFF;
    m.Data_Start = 0xF000;
    m.Data_End = 0xF3FF;
    m.Reserved_Start = 0xF400;
    m.Reserved_End = 0xFFFF;
    // Fixed_Options replaces the copied option bytes at 0x30 with the different pattern expected
    // below.
    m.Fixed_Options = vb::True;
    // A code last index of 0x100 is raised to 1023 for family 2, as FamilyLimitsAndBounds also
    // expects.
    const FileRecord rec = make_file_buffer(codeRecord(0x100), FileRecords::makeDataRecord(), m);
    ASSERT_EQ(rec.Last_Index, 1023);
    QByteArray image(kImageSize, '\0');
    vb::Long capacity = 65536;
    // With block size 128 the code count is 0xF000 / 128 = 480 (0x01E0), data 1024 / 128 = 8 and
    // reserved 3072 / 128 = 24 (0x18).
    build_offline_header(image, rec, HeaderInput{m, nullptr, optionBytes(), 128}, capacity);
    // 62464 equals Reserved_Start 0xF400 here.
    EXPECT_EQ(capacity, 62464);
    EXPECT_EQ(headerOf(image).toHex(), header({
        {0x20, "D2A5" "0000" "00000000FF00"},
        {0x30, "FF11FFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {0x40, "004000" "0043FF" "000000" "0003FF"},
        {0x4C, "000000" "00EBFF" "000000" "000000"},
        {0x58, "002000" "003FFF" "00AC00" "00CBFF"},
        {0x70, "0003FF"}, {0x78, "F3"},
        {0x96, "0200"},
        {0x98, "000000" "00EFFF" "01E0"},
        {0xA8, "00F000" "00F3FF" "0008"},
        {0xB0, "00F400" "00FFFF" "0018"},
        {0xB8, "000000" "00EFFF" "00F3FF"},
        {0xCA, "0003FF" "00EFFF" "00F3FF"},
    }).toHex());
}

TEST(OfflineHeader, EdgesOfTheFields)
{
    struct Case {
        const char *name;
        DeviceRecord mcu;
        vb::Long last, capacity, MCU_Block_Size;
        int at;
        const char *bytes;
    };
    DeviceRecord f4 = family4();
    // AP_End 24574 gives a code area of 24575 bytes; 24575 / 512 = 47.998, written as 48 (0x30) at
    // 0x9E.
    f4.AP_End = 24574;
    DeviceRecord f3 = f4;
    f3.Family = 3;
    // Data_Start 5120 directly follows AP_End 5119, so the gap row at 0xA0 has start 0x1400, end
    // 0x13FF and count 0.
    f3.AP_End = 5119;
    f3.Data_Start = 5120;
    DeviceRecord twoDigit = f4;
    twoDigit.Family = 1;
    twoDigit.Chip_ID = QStringLiteral("E5");
    DeviceRecord altF0 = f4;
    altF0.Alt_Chip_ID = QStringLiteral("F004");
    DeviceRecord f0 = f4;
    f0.Family = 0;
    DeviceRecord family7;
    family7.Family = 7;
    DeviceRecord noId = f4;
    noId.Chip_ID.clear();
    // Each case checks one slice at header offset `at`. 0x70 holds the last index cut to capacity
    // - 1 when it is not below capacity: 28672 against 28672 gives 0x6FFF, and an 8192 board gives
    // 0x1FFF. 0x43 holds 0x4000 plus the last index, capped at 0xEBFF when 0xC000 would pass it.
    const Case cases[] = {
        {"block count rounds 47.998 to 48", f4, 100, 65536, 512, 0x9E, "0030"},
        {"gap of family 3 may be empty", f3, 100, 65536, 512, 0xA0, "001400" "0013FF" "0000"},
        {"two-digit chip ID twice", twoDigit, 100, 65536, 512, 0x20, "E5E5"},
        {"second ID from F0 limits the image", altF0, 100, 65536, 512, 0x4F, "007BFF"},
        {"last index equal to capacity is too long", f4, 28672, 65536, 512, 0x70, "006FFF"},
        {"small board", f4, 0x5000, 8192, 512, 0x70, "001FFF"},
        {"main segment capped", family7, 0xC000, 65536, 512, 0x43, "00EBFF"},
        {"family 0: block size 128, no data area", f0, 100, 65536, 128, 0x96, "0080"},
        {"family 0: data area zero", f0, 100, 65536, 128, 0xA8, "0000000000000000"},
        {"empty chip ID leaves its bytes", noId, 100, 65536, 512, 0x20, "0000"},
        {"no block size: counts left", f4, 100, 65536, 0, 0x9E, "0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FileRecord rec;
        rec.Buffer = QByteArray(kRecordSize, '\0');
        rec.Last_Index = c.last;
        QByteArray image(kImageSize, '\0');
        vb::Long capacity = c.capacity;
        // The case's block size is narrowed to vb::Integer; zero leaves the block count at 0x9E
        // zero.
        build_offline_header(image, rec, HeaderInput{c.mcu, nullptr, optionBytes(), vb::Integer(c.MCU_Block_Size)}, capacity);
        const QByteArray want = QByteArray::fromHex(c.bytes);
        EXPECT_EQ(image.mid(kHeader + c.at, want.size()).toHex(), want.toHex());
    }
}

TEST(OfflineImageRecord, FamilyLimitsAndBounds)
{
    struct Case {
        vb::Integer family;
        vb::Long apEnd, high, last, first, wantLast, wantFirst;
    };
    // A first index below zero becomes 0, and one past the family's limit is pulled down to the
    // last index, so 25000 becomes 24063.
    const Case cases[] = {
        {2, 0xEFFF, 0, 0x100, -5, 1023, 0},
        {2, 0xEFFF, 0, 0x12000, 0, 0x12000, 0}, // copies bounded by the record
        {3, 0x13FF, 0, 30000, 25000, 24063, 24063},
        {4, 0x3BFF, 0, 30000, 0, 24063, 0},
        {4, 0x5FFF, 0, 30000, 0, 28671, 0},
        {5, 0x77FF, 1, 31000, 0, 30719, 0},
        {6, 0x13FF, 0, 9000, 0, 5119, 0},
        {6, 0x17FF, 1, 9000, 0, 6143, 0},
    };
    for (const Case &c : cases) {
        // The trace tag packs family and last index into one number, family 4 and 30000 giving
        // 430000.
        SCOPED_TRACE(c.family * 100000 + c.last);
        DeviceRecord m;
        m.Family = c.family;
        m.AP_End = c.apEnd;
        m.High_ISP_Boundary = vb::fromBool(c.high);
        FileRecord ap = codeRecord(c.last);
        ap.First_Index = c.first;
        const FileRecord rec = make_file_buffer(ap, FileRecords::makeDataRecord(), m);
        EXPECT_EQ(rec.Last_Index, c.wantLast);
        EXPECT_EQ(rec.First_Index, c.wantFirst);
        // The record keeps kRecordSize even when Last_Index reports 0x12000.
        EXPECT_EQ(rec.Buffer.size(), kRecordSize);
        // Byte 5 lies inside every code area, so it must be copied unchanged.
        EXPECT_EQ(rec.Buffer[5], ap.Buffer[5]);
    }
}

TEST(OfflineImageLimit, UnaryCountsAndRefusals)
{
    struct Case {
        const char *text;
        LimitError error;
        int firstBytes = 0; // 0xFF bytes from 0xED00, then `firstRest`
        int firstRest = 0;
        int secondBytes = 0;
        int secondRest = 0;
    };
    // In each area a 0xFF byte is 8 units and the byte after the run has that many low bits set.
    // In the second area 255 × 8 + 7 (0x7F) = 2047, and each first-area unit is 2048, so 1000000 =
    // 61 × 8 × 2048 + 72 × 8. The text 1.5 is written as two units, 0x03.
    const Case cases[] = {
        {"1", LimitError::None, 0, 0, 0, 0x01},
        {"2047", LimitError::None, 0, 0, 255, 0x7F},
        {"2048", LimitError::None, 0, 0x01, 0, 0},
        {"1000000", LimitError::None, 61, 0, 72, 0},
        {"1.5", LimitError::None, 0, 0, 0, 0x03},
        {"0.5", LimitError::TooSmall},
        {"0", LimitError::TooSmall},
        {"-3", LimitError::TooSmall},
        {"abc", LimitError::TooSmall},
        {"1000001", LimitError::TooLarge},
        {"1e12", LimitError::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The 0x5A fill shows whether a refusal leaves the image untouched; on success the whole
        // image must equal want, so every byte outside the count runs ends up zero.
        QByteArray image(kImageSize, char(0x5A));
        EXPECT_EQ(write_download_limit(image, QString::fromLatin1(c.text)), c.error);
        if (c.error != LimitError::None) {
            EXPECT_EQ(image, QByteArray(kImageSize, char(0x5A))); // untouched
            EXPECT_FALSE(limitMessage(c.error, false).isEmpty());
            continue;
        }
        QByteArray want(kImageSize, '\0');
        want.replace(0xED00, c.firstBytes, QByteArray(c.firstBytes, char(0xFF)));
        // The byte right after each 0xFF run holds the remainder, even when the run is empty.
        want[0xED00 + c.firstBytes] = char(c.firstRest);
        want.replace(0xEE00, c.secondBytes, QByteArray(c.secondBytes, char(0xFF)));
        want[0xEE00 + c.secondBytes] = char(c.secondRest);
        EXPECT_EQ(image, want);
    }
}

namespace {
// Defaults shared by the auto-increment tests: enabled, format 1, increment 3 both as text and as
// number, and limit 100.
AutoIncreaseInput autoInput(const char *address, const char *count, bool on = true)
{
    AutoIncreaseInput in;
    in.enabled = on;
    in.addressText = QString::fromLatin1(address);
    in.countText = QString::fromLatin1(count);
    in.incrementText = QStringLiteral("3");
    in.format = 1;
    in.nextValue = QStringLiteral("305419896"); // 0x12345678
    in.increment = 3;
    in.limitText = QStringLiteral("100");
    return in;
}
} // namespace

TEST(OfflineImageAutoIncrease, BlockByPlace)
{
    struct Case {
        const char *name;
        AutoIncreaseInput in;
        const char *block; // 0xEC80..0xEC93
        bool regions;      // 0xED40-0xED5F and 0xF400-0xF5FF at 0xFF, number blanked
    };
    // Format -1 is written to the block as 0xFF where the other cases have 01.
    AutoIncreaseInput noFormat = autoInput("1FFF", "2");
    noFormat.format = -1;
    // The number ends at the given address: 0x0101 with 4 bytes starts at 0xFE and crosses the
    // 256-byte boundary at 0x100, 0x00FF starts at 0xFC and stays below it, and 0x1200FF is read
    // as 0x00FF.
    const Case cases[] = {
        {"crosses a block boundary", autoInput("0101", "4"),
         "01" "0000FE" "02" "000100" "02" "03" "01" "0000000000" "12345678", true},
        {"stays in one block", autoInput("00FF", "4"),
         "01" "0000FC" "04" "000000" "00" "03" "01" "0000000000" "12345678", true},
        {"address read as its last four digits", autoInput("1200FF", "4"),
         "01" "0000FC" "04" "000000" "00" "03" "01" "0000000000" "12345678", true},
        {"no format checked", noFormat,
         "01" "001FFE" "02" "000000" "00" "03" "FF" "0000000000" "12345678", true},
        {"off: place written, value and regions not", autoInput("0101", "4", false),
         "00" "0000FE" "02" "000100" "02" "03" "01" "0000000000" "00000000", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray image(kImageSize, '\0');
        FileRecord rec;
        // The 0x11 fill makes the 0xFF number run and its untouched neighbours both visible.
        rec.Buffer = QByteArray(kRecordSize, char(0x11));
        ASSERT_EQ(write_auto_increase_block(image, rec, c.in), AutoIncreaseError::None);
        EXPECT_EQ(image.mid(0xEC80, 20).toHex(), QByteArray::fromHex(c.block).toHex());
        const NumberPlace p = number_place(c.in);
        // Only an enabled block sets 0xED40-0xED5F, 0xF400-0xF5FF and the number's buffer bytes to
        // 0xFF; disabled, the place fields are written but the value stays zero.
        EXPECT_EQ(image.mid(0xED40, 32) == QByteArray(32, char(0xFF)), c.regions);
        EXPECT_EQ(image.mid(0xF400, 512) == QByteArray(512, char(0xFF)), c.regions);
        EXPECT_EQ(rec.Buffer.mid(p.F, p.C) == QByteArray(p.C, char(0xFF)), c.regions);
        // The bytes at p.F - 1 and p.F + p.C, just outside the checked run, must keep their 0x11.
        EXPECT_EQ(quint8(rec.Buffer[p.F - 1]), 0x11);
        EXPECT_EQ(quint8(rec.Buffer[p.F + p.C]), 0x11);
    }
}

TEST(OfflineImageAutoIncrease, RefusalsAndOverflowInFourDecimals)
{
    struct Case {
        const char *name;
        const char *address, *count, *increment, *next, *limit;
        vb::Integer inc;
        AutoIncreaseError want;
    };
    // The next value plus limit × increment may reach 2147483648 but not pass it, with the limit
    // rounded to four decimals: 1.0001 adds 0.0001 and fails, 1.00001 rounds to 1 and passes, and
    // 2147283649 + 1000 × 200 = 2147483649 fails.
    const Case cases[] = {
        {"sum exactly 2147483648 passes", "0101", "4", "1", "2147483647", "1", 1, AutoIncreaseError::None},
        {"a ten-thousandth more overflows", "0101", "4", "1", "2147483647", "1.0001", 1, AutoIncreaseError::Overflow},
        {"past four decimals rounds away", "0101", "4", "1", "2147483647", "1.00001", 1, AutoIncreaseError::None},
        {"limit times increment", "0101", "4", "200", "2147283649", "1000", 200, AutoIncreaseError::Overflow},
        {"increment over 255", "0101", "4", "256", "1", "1", 256, AutoIncreaseError::Increment},
        {"increment below 0", "0101", "4", "-1", "1", "1", -1, AutoIncreaseError::Increment},
        {"number before address 0", "0002", "4", "1", "1", "1", 1, AutoIncreaseError::Place},
        {"no bytes", "0010", "0", "1", "1", "1", 1, AutoIncreaseError::Place},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AutoIncreaseInput in = autoInput(c.address, c.count);
        in.incrementText = QString::fromLatin1(c.increment);
        in.nextValue = QString::fromLatin1(c.next);
        in.limitText = QString::fromLatin1(c.limit);
        in.increment = c.inc;
        QByteArray image(kImageSize, '\0');
        FileRecord rec;
        rec.Buffer = QByteArray(kRecordSize, char(0x11));
        // Increment and place errors also come from check_auto_increase; an overflow shows only
        // when the block is written.
        const bool refusedEarly = c.want == AutoIncreaseError::Increment || c.want == AutoIncreaseError::Place;
        EXPECT_EQ(check_auto_increase(in), refusedEarly ? c.want : AutoIncreaseError::None);
        EXPECT_EQ(write_auto_increase_block(image, rec, in), c.want);
        if (c.want == AutoIncreaseError::None) {
            // On success 0xEC90 holds nextValue as four big-endian bytes, matching its eight-digit
            // hex.
            EXPECT_EQ(image.mid(0xEC90, 4).toHex(), vb::HexPad(vb::Long(vb::Val(in.nextValue)), 8).toLower().toLatin1());
        } else {
            // Any refusal leaves the value, the record buffer and the region at 0xF400 as they
            // were.
            EXPECT_EQ(image.mid(0xEC90, 4), QByteArray(4, '\0'));
            EXPECT_EQ(rec.Buffer, QByteArray(kRecordSize, char(0x11)));
            EXPECT_EQ(image.mid(0xF400, 512), QByteArray(512, '\0'));
            EXPECT_FALSE(autoIncreaseMessage(c.want, true).isEmpty());
        }
        if (refusedEarly) {
            // An early refusal writes nothing at all to the image.
            EXPECT_EQ(image, QByteArray(kImageSize, '\0'));
        }
    }
    // Disabled, the checks are skipped, so address 0002 and increment 999 pass.
    AutoIncreaseInput off = autoInput("0002", "4", false);
    off.incrementText = QStringLiteral("999");
    EXPECT_EQ(check_auto_increase(off), AutoIncreaseError::None);
}

namespace {
// The driver's build steps in order, with the board's capacity 64 KB.
QByteArray build(QByteArray image, const AutoIncreaseInput &in)
{
    DeviceRecord m = family4();
    // Code through 0x5FFF fills exactly the family-4 code area ending at AP_End.
    FileRecord rec = make_file_buffer(codeRecord(0x5FFF), FileRecords::makeDataRecord(), m);
    EXPECT_EQ(write_download_limit(image, in.limitText), LimitError::None);
    EXPECT_EQ(write_auto_increase_block(image, rec, in), AutoIncreaseError::None);
    vb::Long capacity = 65536;
    build_offline_header(image, rec, HeaderInput{m, nullptr, optionBytes(), 512}, capacity);
    write_block_CRC_table(image, rec);
    copy_segments_to_image(image, rec);
    return image;
}
} // namespace

TEST(OfflineImageBuild, AfterAnAutoIncrementBuildEqualsAFirstBuild)
{
    const QByteArray fresh(kImageSize, '\0');
    const QByteArray withAuto = build(fresh, autoInput("0101", "4"));
    // The enabled build leaves 0xFF at 0xF400-0xF5FF, so the equality below needs the disabled
    // build to reset those bytes.
    ASSERT_EQ(withAuto.mid(0xF400, 512), QByteArray(512, char(0xFF)));
    const AutoIncreaseInput off = autoInput("0101", "4", false);
    QByteArray dirty = withAuto;
    // Bytes 0x4000-0x8BFF are overwritten with 0x77; equality with a fresh build shows the
    // disabled build rewrites every one of them.
    dirty.replace(0x4000, 0x4C00, QByteArray(0x4C00, char(0x77))); // an extended board's copy
    EXPECT_EQ(build(dirty, off), build(fresh, off));
}

TEST(OfflineImageBuild, SegmentsAndBlockCrcs)
{
    FileRecord rec;
    rec.Buffer = QByteArray(kRecordSize, '\0');
    for (int i = 0; i < 0x10000; ++i)
        rec.Buffer[i] = char((i * 7 + (i >> 8)) & 0xFF);
    rec.Buffer[0x10000] = char(0xEE);
    QByteArray image(kImageSize, '\0');
    write_block_CRC_table(image, rec);
    copy_segments_to_image(image, rec);
    // Buffer 0-0xABFF lands at image 0x4000 onward, and buffer 0xAC00-0xCBFF at image
    // 0x2000-0x3FFF.
    EXPECT_EQ(image.mid(0x4000, 0xAC00), rec.Buffer.mid(0, 0xAC00));
    EXPECT_EQ(image.mid(0x2000, 0x2000), rec.Buffer.mid(0xAC00, 0x2000));
    // One CRC per 128-byte block, two bytes each at 0xF000 + 2k; block 511 ends at buffer 0xFFFF
    // and its CRC at image 0xF3FF.
    for (int k : {0, 1, 300, 511}) {
        const auto crc = Checksums::compute_CRC16(rec.Buffer, k * 128, 128);
        EXPECT_EQ(quint8(image[0xF000 + 2 * k]), crc[0]);
        EXPECT_EQ(quint8(image[0xF001 + 2 * k]), crc[1]);
    }
    // Nothing is written after the table, and image bytes below 0x2000 stay zero.
    EXPECT_EQ(quint8(image[0xF400]), 0x00);
    EXPECT_EQ(image.mid(0, 0x2000), QByteArray(0x2000, '\0'));
}

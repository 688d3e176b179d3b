/*
 * Builds the offline board's image and the image record from values handed in, with no I/O. Every
 * field goes through the bounded writers at the top, so a value that does not fit its field, or an
 * index outside the array, leaves the byte as it was. write_download_limit replaces the image with
 * a zeroed one, so it has to run before anything else is written. The auto-increment block has to
 * be in place before build_offline_header, because the header CRC covers it. The blanking of the
 * number's bytes in the record has to come before write_block_CRC_table, which reads the record.
 */
#include "targets/OfflineImage.h"

#include "link/Checksums.h"
#include "targets/UserCommand.h"

#include <algorithm>
#include <cmath>

namespace OfflineImage {

namespace {

// A field that its value does not fit is left as it was.
void putByte(QByteArray &b, qint64 at, qint64 v)
{
    // Both the index and the value are checked, so a negative value or one above 0xFF is skipped
    // rather than truncated.
    if (at >= 0 && at < b.size() && v >= 0 && v <= 0xFF)
        b[at] = char(v);
}
// Big-endian: 0x1234 puts 0x12 at `at` and 0x34 at `at`+1; a value past 16 bits writes neither
// byte.
void put16(QByteArray &b, qint64 at, qint64 v)
{
    if (v < 0 || v > 0xFFFF)
        return;
    putByte(b, at, v >> 8);
    putByte(b, at + 1, v & 0xFF);
}
// Big-endian in three bytes; 0x1000000 or more, or a negative value, writes nothing.
void put24(QByteArray &b, qint64 at, qint64 v)
{
    if (v < 0 || v > 0xFFFFFF)
        return;
    putByte(b, at, v >> 16);
    putByte(b, at + 1, (v >> 8) & 0xFF);
    putByte(b, at + 2, v & 0xFF);
}
void fill(QByteArray &b, qint64 from, qint64 to, char v)
{
    // Inclusive and clipped to the array; `from` past `to` writes nothing, which writeUnary relies
    // on when its count is under 8.
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, b.size() - 1);
    for (qint64 i = from; i <= to; ++i)
        b[i] = v;
}
// Bytes from..to of `src` to `dst` at `at` onward, clipped to both arrays.
void copyRange(const QByteArray &src, qint64 from, qint64 to, QByteArray &dst, qint64 at)
{
    // A negative `from` is clamped for reading, but `d` still uses the original `from`, so the
    // copied bytes keep their offsets.
    for (qint64 i = std::max<qint64>(from, 0); i <= to && i < src.size(); ++i) {
        const qint64 d = at + (i - from);
        if (d >= 0 && d < dst.size())
            dst[d] = src[i];
    }
}

// Unary count of q units from `at`: q div 8 bytes of 0xFF, then r low bits.
void writeUnary(QByteArray &image, int at, vb::Long q)
{
    // Example q = 19: bytes at and at+1 become 0xFF, then at+2 gets (1<<3)-1 = 0x07. A q of 0
    // writes nothing.
    fill(image, at, at + q / 8 - 1, char(0xFF));
    if (q % 8 != 0)
        putByte(image, at + q / 8, (1 << (q % 8)) - 1);
}

vb::Long roundedCount(const QString &text)
{
    // A value outside the Long range reads -1, which every caller's range test then refuses.
    return vb::CLng(vb::Val(text)).value_or(-1);
}

// A value of the typed text in fixed point with four decimals (the scale of the overflow test).
std::optional<qint64> fixed4(double v)
{
    // Rounding half to even at four decimals; the 9.2e18 bound keeps the cast inside the qint64
    // range.
    const double scaled = vb::roundHalfEven(v * 10000.0);
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
        return std::nullopt;
    return qint64(scaled);
}

} // namespace

std::optional<vb::Long> family_maximum(const DeviceRecord &mcu)
{
    // The high ISP boundary raises the maximum only for families 5 and 6.
    const bool high = mcu.High_ISP_Boundary != vb::False;
    switch (mcu.Family) {
    case 1: return 63488;
    case 2: return 62464;
    case 3: return 5120;
    case 4: return 28672;
    case 5: return high ? 30720 : 28672;
    case 6: return high ? 6144 : 5120;
    case 7: return 61440;
    default: return std::nullopt;
    }
}

FileRecord make_file_buffer(const FileRecord &AP_File, const FileRecord &Data_File, const DeviceRecord &mcu)
{
    FileRecord rec;
    rec.Buffer = QByteArray(kRecordSize, '\0');
    const bool dataFamily = mcu.Family >= 3 && mcu.Family <= 6;
    // Data families with a data record in use take the code record's load range and checksum.
    if (dataFamily && Data_File.In_Use != vb::False) {
        rec.Buffer_Name = QStringLiteral("File_Buffer");
        rec.Load_Start = AP_File.Load_Start;
        rec.Load_End = AP_File.Load_End;
        rec.Spare_Long = AP_File.Spare_Long;
        rec.Check_Sum = AP_File.Check_Sum;
        rec.First_Index = 0;
        // An empty data record (Last_Index under 1) copies the code alone; otherwise code
        // 0..AP_End, then the data at Data_Start.
        if (Data_File.Last_Index < 1) {
            copyRange(AP_File.Buffer, 0, AP_File.Last_Index, rec.Buffer, 0);
            rec.Last_Index = AP_File.Last_Index;
        } else {
            copyRange(AP_File.Buffer, 0, mcu.AP_End, rec.Buffer, 0);
            copyRange(Data_File.Buffer, 0, Data_File.Last_Index, rec.Buffer, mcu.Data_Start);
            rec.Last_Index = mcu.AP_End + Data_File.Last_Index;
        }
        return rec;
    }
    // Without a data record at least 1024 bytes are copied. Example: a code Last_Index of 300
    // becomes 1023.
    rec.Last_Index = std::max<vb::Long>(AP_File.Last_Index, 1023);
    rec.First_Index = std::max<vb::Long>(AP_File.First_Index, 0);
    copyRange(AP_File.Buffer, 0, rec.Last_Index, rec.Buffer, 0);
    if (dataFamily) {
        const bool high = mcu.High_ISP_Boundary != vb::False;
        vb::Long limit = 0;
        switch (mcu.Family) {
        case 3: limit = 24063; break;
        // Family 4 picks its limit by the code size: an AP_End under 15360 caps at 24063.
        case 4: limit = mcu.AP_End < 15360 ? 24063 : 28671; break;
        case 5: limit = high ? 30719 : 28671; break;
        default: limit = high ? 6143 : 5119; break;
        }
        rec.Last_Index = std::min(rec.Last_Index, limit);
        rec.First_Index = std::min(rec.First_Index, limit);
    }
    return rec;
}

LimitError check_download_limit(const QString &txt_download_max, vb::Long *N)
{
    const auto n = vb::CLng(vb::Val(txt_download_max));
    // CLng fails only past the Long range; the sign of the value then picks the refusal.
    if (!n)
        return vb::Val(txt_download_max) < 0 ? LimitError::TooSmall : LimitError::TooLarge;
    // N is written before the range tests, so the caller gets a refused value such as -5 as well.
    if (N)
        *N = *n;
    if (*n <= 0)
        return LimitError::TooSmall;
    if (*n > kLimitMax)
        return LimitError::TooLarge;
    return LimitError::None;
}

LimitError write_download_limit(QByteArray &image, const QString &txt_download_max)
{
    vb::Long N = 0;
    const LimitError e = check_download_limit(txt_download_max, &N);
    if (e != LimitError::None)
        return e;
    // The whole image is reset here and only on a valid limit, which is what keeps an earlier
    // build out of this one.
    image = QByteArray(kImageSize, '\0');
    // Example N = 5000: 5000/2048 = 2 puts 0x03 at 0xED00; 5000 mod 2048 = 904 fills 113 bytes
    // 0xEE00..0xEE70 with 0xFF. The largest limit, 1000000, gives 488 units, which end at 0xED3C.
    writeUnary(image, 0xED00, N / 2048);
    writeUnary(image, 0xEE00, N % 2048);
    return LimitError::None;
}

QString limitMessage(LimitError e, bool english)
{
    switch (e) {
    case LimitError::None: return {};
    case LimitError::TooSmall:
        return english ? QStringLiteral("The number of MCU is too small.")
                       : QStringLiteral("脱机下载板下载数量上限应大于 0。");
    case LimitError::TooLarge:
        return english ? QStringLiteral("The number of MCU should be equal to or small in 1000000.")
                       : QStringLiteral("脱机下载板下载数量上限应小于、等于 1000000。");
    }
    return {};
}

NumberPlace number_place(const AutoIncreaseInput &in)
{
    NumberPlace p;
    // The address's last four hex digits, zero-padded on the left. Example "201" with count "4": A
    // = 513, C = 4, F = 510, q = 3, P = 512, S = 2.
    p.A = vb::Long(UserCommand::leading_hex_value(vb::Right(QStringLiteral("0000") + vb::Trim(in.addressText), 4)));
    p.C = roundedCount(in.countText);
    p.F = p.A - p.C + 1;
    // Integer division toward minus infinity keeps P above F for a negative F as well.
    const vb::Long q = p.F >= 0 ? p.F / 128 : -((-p.F + 127) / 128);
    p.P = (q + 1) * 128;
    // S counts the number's bytes at or past P, so with A = 511, C = 4 the number ends below P =
    // 512 and S is 0.
    p.S = p.A >= p.P ? p.A - p.P + 1 : 0;
    return p;
}

AutoIncreaseError check_auto_increase(const AutoIncreaseInput &in)
{
    // A block that is off is accepted without reading any of its texts.
    if (!in.enabled)
        return AutoIncreaseError::None;
    const vb::Long inc = roundedCount(in.incrementText);
    if (inc < 0 || inc > 255)
        return AutoIncreaseError::Increment;
    const NumberPlace p = number_place(in);
    // A count of 1..255 keeps every count byte, C - S and S alike, inside a byte.
    if (p.C < 1 || p.C > 255 || p.F < 0 || p.A > 0xFFFF)
        return AutoIncreaseError::Place;
    return AutoIncreaseError::None;
}

bool auto_increase_overflows(const AutoIncreaseInput &in)
{
    // Text that cannot be scaled counts as an overflow.
    const auto V = fixed4(vb::Val(in.nextValue));
    const auto L = fixed4(vb::Val(in.limitText));
    if (!V || !L)
        return true;
    // L x increment: four decimals times a whole number stays exact.
    const qint64 product = *L * qint64(in.increment);
    // Example: next value 2147483000, limit 100, increment 7 gives 2147483700 in scaled units,
    // above 2147483648, so the block is refused.
    const qint64 limit = qint64(2147483648LL) * 10000;
    return *V + product > limit;
}

AutoIncreaseError write_auto_increase_block(QByteArray &image, FileRecord &rec, const AutoIncreaseInput &in)
{
    const AutoIncreaseError refused = check_auto_increase(in);
    if (refused != AutoIncreaseError::None)
        return refused;
    const NumberPlace p = number_place(in);
    // When the number crosses a 128-byte boundary it is stored in two pieces. With A = 513, C = 4
    // the first piece is 2 bytes at 510 and the second is 2 bytes at 512.
    const bool twoPieces = p.A >= p.P;
    // These bytes are written even with the block off, then with an enable byte of 0.
    putByte(image, 0xEC80, in.enabled ? 1 : 0);
    put24(image, 0xEC81, p.F);
    putByte(image, 0xEC84, twoPieces ? p.C - p.S : p.C);
    put24(image, 0xEC85, twoPieces ? p.P : 0);
    putByte(image, 0xEC88, twoPieces ? p.S : 0);
    // The increment byte comes from the typed text, while the overflow test uses in.increment.
    putByte(image, 0xEC89, roundedCount(in.incrementText));
    // The format byte stays 0xFF unless the option index is 0, 1 or 2.
    putByte(image, 0xEC8A, 0xFF);
    if (in.format >= 0 && in.format <= 2)
        putByte(image, 0xEC8A, in.format);
    if (!in.enabled)
        return AutoIncreaseError::None;
    if (auto_increase_overflows(in))
        return AutoIncreaseError::Overflow;
    // The next value is written as 32 bits, big-endian; one that fails CLng leaves 0xEC90..0xEC93
    // as they were.
    if (const auto V = vb::CLng(vb::Val(in.nextValue))) {
        const quint32 u = quint32(*V);
        for (int i = 0; i < 4; ++i)
            putByte(image, 0xEC90 + i, (u >> (24 - 8 * i)) & 0xFF);
    }
    fill(image, 0xED40, 0xED5F, char(0xFF));
    fill(image, 0xF400, 0xF5FF, char(0xFF));
    // The number's own bytes in the record become 0xFF, so the block CRCs built later see them
    // blank.
    fill(rec.Buffer, p.F, p.F + p.C - 1, char(0xFF));
    return AutoIncreaseError::None;
}

QString autoIncreaseMessage(AutoIncreaseError e, bool english)
{
    switch (e) {
    case AutoIncreaseError::None: return {};
    case AutoIncreaseError::Increment:
        return english ? QStringLiteral("The increment of the auto-increase must be 0 to 255 for the offline board.")
                       : QStringLiteral("脱机下载板的自动增量的增量应为 0 到 255。");
    case AutoIncreaseError::Place:
        return english ? QStringLiteral("The auto-increase number must lie inside 0 to FFFFH for the offline board.")
                       : QStringLiteral("脱机下载板的自动增量数应在 0 到 FFFFH 之内。");
    case AutoIncreaseError::Overflow:
        return english ? QStringLiteral("NextValue + (increment * 'Number of MCU') too big( >2147483648 ), \r\n"
                                        "Please decrease the NextValue, or decrease the increment，or decrease the 'Number of MCU'.")
                       : QStringLiteral("自动增量下一值 + (增量*脱机下载板下载数限量) 太大( >2147483648 ), \r\n"
                                        "请减小自动增量下一值, 或减小增量, 或减小脱机下载板下载数限量");
    }
    return {};
}

void write_chip_id(QByteArray &bytes, int at, const QString &chipId)
{
    const QString id = vb::Trim(chipId);
    if (id.isEmpty())
        return;
    bool ok = false;
    // Example "D17E" gives 0xD1 and 0x7E. A two-character ID such as "5A" puts the same pair in
    // both bytes.
    const int first = vb::Left(id, 2).toInt(&ok, 16);
    if (ok)
        putByte(bytes, at, first);
    const int last = vb::Right(id, 2).toInt(&ok, 16);
    if (ok)
        putByte(bytes, at + 1, last);
}

namespace {

// The chip IDs and the model's protocol flags.
void writeChipFields(QByteArray &image, const DeviceRecord &m)
{
    const int h = kHeader;
    write_chip_id(image, h + 0x20, m.Chip_ID);
    // Zeroed first, so an empty Alt_Chip_ID leaves 0x0000 there.
    put16(image, h + 0x22, 0);
    write_chip_id(image, h + 0x22, m.Alt_Chip_ID);
    const vb::Integer flags[6] = {m.Protocol_GH, m.Parity_On, m.Parity_Even, m.Sum_16, m.Fixed_Options, m.High_ISP_Boundary};
    // The six flags go to h+0x24..h+0x29, each as 0xFF when set and 0x00 when clear.
    for (int i = 0; i < 6; ++i)
        putByte(image, h + 0x24 + i, flags[i] != vb::False ? 0xFF : 0x00);
}

// The composed option bytes the family uses; 0xFF elsewhere.
void writeOptionBytes(QByteArray &image, const DeviceRecord &m, const std::array<vb::Integer, 17> &ob)
{
    const int h = kHeader;
    fill(image, h + 0x30, h + 0x3F, char(0xFF));
    // Family 2 writes only byte 0x31. Families 3 to 7 write ob[2], ob[3], ob[8], ob[10], ob[11]
    // and ob[0] at 0x30..0x35. Any other family leaves all sixteen bytes at 0xFF.
    if (m.Family == 2) {
        putByte(image, h + 0x31, ob[1]);
    } else if (m.Family >= 3 && m.Family <= 7) {
        const int order[6] = {2, 3, 8, 10, 11, 0};
        for (int i = 0; i < 6; ++i)
            putByte(image, h + 0x30 + i, ob[order[i]]);
    }
}

// The block size, then the code, gap, data and reserved areas with their block counts.
void writeAreas(QByteArray &image, const HeaderInput &in, std::optional<vb::Long> M)
{
    const DeviceRecord &m = in.mcu;
    const int h = kHeader;
    put16(image, h + 0x96, m.Family > 0 ? 512 : 128);
    auto area = [&](int at, vb::Long start, vb::Long end) {
        put24(image, at, start);
        put24(image, at + 3, end);
        // The block count is the area length divided by the block size, rounded half to even;
        // 0..0x3FFF at 512 gives 32. A block size of 0 leaves the count field unwritten.
        if (in.MCU_Block_Size != 0) {
            const double count = vb::roundHalfEven(double(end - start + 1) / in.MCU_Block_Size);
            put16(image, at + 6, qint64(count));
        }
    };
    // The code area ends at the family maximum when AP_End lies beyond it.
    area(h + 0x98, m.AP_Start, M ? std::min(m.AP_End, *M) : m.AP_End);
    // Only family 3 has a gap between code and data.
    if (m.Family == 3)
        area(h + 0xA0, m.AP_End + 1, m.Data_Start - 1);
    else
        fill(image, h + 0xA0, h + 0xA7, 0);
    if (m.Family >= 2 && m.Family <= 7)
        area(h + 0xA8, m.Data_Start, m.Data_End);
    else
        fill(image, h + 0xA8, h + 0xAF, 0);
    area(h + 0xB0, m.Reserved_Start, m.Reserved_End);
}

// The model maps (the selected model, and the second one when Alt_Chip_ID names it), then the
// extents of the record `R` bytes long against each.
void writeModelMaps(QByteArray &image, const DeviceRecord &m, const DeviceRecord *second, vb::Long R)
{
    const int h = kHeader;
    const vb::Long top = 0xF7FF;
    // Every map end is capped at 0xF7FF; for family 3 the code map runs up to the byte before the
    // data.
    const vb::Long A = m.Family == 3 ? m.Data_Start - 1 : std::min(m.AP_End, top);
    const vb::Long B = std::min(m.Data_End, top);
    put24(image, h + 0xB8, 0);
    put24(image, h + 0xBB, A);
    put24(image, h + 0xBE, B);
    fill(image, h + 0xC1, h + 0xC9, 0);
    // The second model is used only when Alt_Chip_ID is not empty; otherwise its fields stay zero
    // from the fills.
    const DeviceRecord *s = vb::Trim(m.Alt_Chip_ID).isEmpty() ? nullptr : second;
    if (s) {
        put24(image, h + 0xC1, 0);
        put24(image, h + 0xC4, std::min(s->AP_End, top));
        put24(image, h + 0xC7, std::min(s->Data_End, top));
    }
    const vb::Long C = std::min(m.Data_Start - 1, top);
    // The extents compare the record end R with each map end and keep the larger.
    put24(image, h + 0xCA, R);
    put24(image, h + 0xCD, std::max(C, R));
    put24(image, h + 0xD0, std::max(B, R));
    fill(image, h + 0xD3, h + 0xDB, 0);
    if (s) {
        const vb::Long C2 = std::min(s->Data_Start - 1, top);
        const vb::Long B2 = std::min(s->Data_End, top);
        put24(image, h + 0xD3, R);
        put24(image, h + 0xD6, std::max(C2, R));
        put24(image, h + 0xD9, std::max(B2, R));
    }
}

} // namespace

HeaderResult build_offline_header(QByteArray &image, const FileRecord &rec, const HeaderInput &in,
                                  vb::Long &Board_Capacity)
{
    const DeviceRecord &m = in.mcu;
    const int h = kHeader;
    HeaderResult r;
    writeChipFields(image, m);
    // The third segment.
    r.L = vb::Trim(m.Alt_Chip_ID).startsWith(QLatin1String("F0")) ? 0x7C00 : 0xEC00;
    put24(image, h + 0x4C, 0);
    put24(image, h + 0x4F, r.L - 1);
    put24(image, h + 0x52, 0);
    put24(image, h + 0x55, 0);
    // The capacity lowered to the family maximum; the code ends inside it.
    const auto M = family_maximum(m);
    // Board_Capacity is changed for the caller too, so tooLongMessage reports the lowered value.
    if (M && Board_Capacity > *M)
        Board_Capacity = *M;
    // Example: family 1 lowers a capacity of 65536 to 63488; a Last_Index of 63500 is then too
    // long and E = 63487.
    r.tooLong = rec.Last_Index >= Board_Capacity;
    r.E = r.tooLong ? Board_Capacity - 1 : rec.Last_Index;
    put24(image, h + 0x70, r.E);
    put16(image, h + 0x76, 0);
    putByte(image, h + 0x78, 0xF3);
    // The main and high segments.
    r.X = r.E + 0x4000 < 0xEC00 ? r.E + 0x4000 : 0xEBFF;
    put24(image, h + 0x40, 0x4000);
    put24(image, h + 0x43, r.X);
    put24(image, h + 0x46, 0);
    put24(image, h + 0x49, r.X - 0x4000);
    put24(image, h + 0x58, 0x2000);
    put24(image, h + 0x5B, 0x3FFF);
    put24(image, h + 0x5E, 0xAC00);
    put24(image, h + 0x61, 0xCBFF);
    fill(image, h + 0x64, h + 0x6F, 0);
    writeOptionBytes(image, m, in.optionBytes);
    writeAreas(image, in, M);
    writeModelMaps(image, m, in.second, rec.Last_Index);
    // The header's CRC in its last two bytes.
    const auto crc = Checksums::compute_CRC16(image, h, 0xFE);
    putByte(image, h + 0xFE, crc[0]);
    putByte(image, h + 0xFF, crc[1]);
    return r;
}

QString tooLongMessage(vb::Long Board_Capacity, bool english)
{
    const QString K = vb::Str(double(Board_Capacity) / 1024.0);
    if (english)
        return QStringLiteral("The max length of procedure and data is ") + K +
               QStringLiteral("K, The part that overflows won't download.");
    return QStringLiteral("此脱机下载板版本或该型号的 MCU 最多下载") + K +
           QStringLiteral("K 程序和数据, 超出部分将不下载。\r\n\r\n                      按确定继续");
}

void write_block_CRC_table(QByteArray &image, const FileRecord &rec)
{
    for (int k = 0; k < 512; ++k) {
        // 512 blocks of 128 bytes cover record bytes 0..0xFFFF; the table fills 0xF000..0xF3FF,
        // first CRC byte first.
        const auto crc = Checksums::compute_CRC16(rec.Buffer, qint64(k) * 128, 128);
        putByte(image, 0xF000 + 2 * k, crc[0]);
        putByte(image, 0xF001 + 2 * k, crc[1]);
    }
}

void copy_segments_to_image(QByteArray &image, const FileRecord &rec)
{
    // Record bytes above 0xCBFF are not copied.
    copyRange(rec.Buffer, 0, 0xABFF, image, 0x4000);
    copyRange(rec.Buffer, 0xAC00, 0xCBFF, image, 0x2000);
}

} // namespace OfflineImage

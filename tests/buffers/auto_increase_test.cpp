// Serial numbers: reading the panel, the range check per family, the three encodings written at
// the end address, advancing, overflow.

#include "buffers/AutoIncrease.h"

#include <gtest/gtest.h>

using namespace AutoIncrease;

namespace {

// The flag picks the code or data buffer by record name; next value and format default to "0" and
// 1.
AutoIncreaseRecord rec(bool code, vb::Long address, int bytes, const char *next = "0", int format = 1)
{
    AutoIncreaseRecord r;
    r.Record_Name = code ? QStringLiteral("AP_AUTO_INCREASE") : QStringLiteral("Data_Auto_Increase");
    r.Address = address;
    r.Byte_Count = static_cast<vb::Integer>(bytes);
    r.Next_Value = QString::fromLatin1(next);
    r.Format = static_cast<vb::Integer>(format);
    return r;
}

// Fills only the fields the range check reads.
ModelMap family(int f, vb::Long apEnd, vb::Long dataStart, vb::Long dataEnd)
{
    ModelMap m;
    m.Family = static_cast<vb::Integer>(f);
    m.AP_End = apEnd;
    m.Data_Start = dataStart;
    m.Data_End = dataEnd;
    return m;
}

} // namespace

// parseAddress reads hex, a longer entry such as 12FFFF0 reading as 0xFFFF0, and gives a negative
// value for text that is not hex.
TEST(AutoIncrease, ReadsThePanel)
{
    EXPECT_EQ(parseAddress("ffff"), 0xFFFF);
    EXPECT_EQ(parseAddress("12FFFF0"), 0xFFFF0);
    EXPECT_EQ(parseAddress(""), 0);
    EXPECT_LT(parseAddress("12G4"), 0);

    AutoIncreaseRecord r;
    r.Byte_Count = 3;
    r.Increment = 2;
    // Panel fields are address, byte count, next value, increment and format; text is trimmed and
    // byte count 2.5 rounds to even, giving 2.
    auto read = readPanel({" 1FFF ", "2.5", " 0347 ", "1", 2}, true, r);
    EXPECT_TRUE(read.byteCountFits && read.incrementFits);
    EXPECT_EQ(r.Record_Name, QStringLiteral("AP_AUTO_INCREASE"));
    EXPECT_EQ(r.Address, 0x1FFF);
    EXPECT_EQ(r.Byte_Count, 2); // half to even
    EXPECT_EQ(r.Next_Value, QStringLiteral("0347"));
    EXPECT_EQ(r.Increment, 1);
    EXPECT_EQ(r.Format, 2);

    // 40000 and −40000 do not fit in 16 bits, so both fields keep their earlier values and the fit
    // flags say so; format −1 keeps the format.
    read = readPanel({"0", "40000", "1", "-40000", -1}, false, r);
    EXPECT_FALSE(read.byteCountFits);
    EXPECT_FALSE(read.incrementFits);
    EXPECT_EQ(r.Byte_Count, 2); // kept
    EXPECT_EQ(r.Increment, 1);
    EXPECT_EQ(r.Format, 2);     // no option selected: kept
    EXPECT_EQ(r.Record_Name, QStringLiteral("Data_Auto_Increase"));
}

// Code numbers are checked against AP_End in family 0, against Data_End in family 2, and in family
// 5 against AP_End or Data_End depending on the data area's size. Data addresses are offsets into
// the data area, so 0x4000..0x47FF allows 0x7FF but not 0x800.
TEST(AutoIncrease, RangeCheckPerFamily)
{
    struct Case {
        const char *name;
        AutoIncreaseRecord r;
        ModelMap m;
        RangeError error;
    };
    const ModelMap f2 = family(2, 0x3FFF, 0x4000, 0x47FF);
    const ModelMap f0 = family(0, 0x3FFF, 0x4000, 0x47FF);
    const ModelMap f5big = family(5, 0x3FFF, 0x4000, 0x47FF);
    const ModelMap f5small = family(5, 0x3FFF, 0x4000, 0x4040);
    const Case cases[] = {
        {"family 2 code above AP_End, within data", rec(true, 0x4100, 2), f2, RangeError::None},
        {"family 0 code above AP_End", rec(true, 0x4100, 2), f0, RangeError::CodeTooBig},
        {"family 5 large data area: AP_End", rec(true, 0x4000, 2), f5big, RangeError::CodeTooBig},
        {"family 5 small data area: Data_End", rec(true, 0x4040, 2), f5small, RangeError::None},
        {"family 2 above Data_End", rec(true, 0x4800, 2), f2, RangeError::CodeTooBig},
        {"data at its span", rec(false, 0x7FF, 2), f2, RangeError::None},
        {"data past its span", rec(false, 0x800, 2), f2, RangeError::DataTooBig},
        {"number fills 0..3", rec(true, 3, 4), f0, RangeError::None},
        {"number would start below 0", rec(true, 3, 5), f0, RangeError::CodeTooSmall},
        {"data number below 0", rec(false, 3, 5), f0, RangeError::DataTooSmall},
        {"zero bytes", rec(true, 0, 0), f0, RangeError::None},
        {"negative address", rec(true, parseAddress("12G4"), 1), f0, RangeError::CodeTooSmall},
    };
    // A number ends at its address and covers Byte_Count bytes below it: address 3 with 4 bytes
    // fills 0..3, and with 5 it would start at −1. Range_Checked is True after a passing check and
    // False after a failing one.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkRange(c.r, c.m), c.error);
        EXPECT_EQ(c.r.Range_Checked, c.error == RangeError::None ? vb::True : vb::False);
    }
    // Fit flags that failed in readPanel give their own errors and leave Range_Checked False.
    auto r = rec(true, 0x100, 2);
    EXPECT_EQ(checkRange(r, f0, {false, true}), RangeError::ByteCountUnfit);
    EXPECT_EQ(checkRange(r, f0, {true, false}), RangeError::IncrementUnfit);
    EXPECT_EQ(r.Range_Checked, vb::False);

    // Language 0 selects the Chinese text and 1 the English.
    EXPECT_EQ(rangeErrorText(RangeError::CodeTooBig, true, 0), QStringLiteral("文件缓冲区自动增量存放地址太大"));
    EXPECT_EQ(rangeErrorText(RangeError::CodeTooSmall, true, 1), QStringLiteral("The address is too small or the bytes is too big."));
    EXPECT_EQ(rangeErrorText(RangeError::DataTooBig, false, 0), QStringLiteral("数据文件缓冲区自动增量存放地址太大"));
    EXPECT_EQ(rangeErrorText(RangeError::DataTooSmall, false, 1),
              QStringLiteral("The address in the data file buffer is too small or the bytes is too big."));
}

// Format 0 writes binary (347 is 0x015B), format 1 two decimal digits per byte (00 03 47) and
// format 2 one ASCII digit per byte, each right-aligned and zero-filled.
TEST(AutoIncrease, EncodesMostSignificantByteFirst)
{
    struct Case {
        int format, bytes;
        const char *next;
        WriteError error;
        QByteArray expected;
    };
    // Binary allows at most 4 bytes and values below 2147483648, format 1 at most 10 bytes. Too
    // long a value is BytesTooSmall, any non-digit, a space included, is NotDecimal, and an empty
    // value encodes as zeros. Zero bytes pass only in format 1.
    const Case cases[] = {
        {0, 3, "347", WriteError::None, QByteArray::fromHex("00015B")},
        {1, 3, "347", WriteError::None, QByteArray::fromHex("000347")},
        {2, 6, "347", WriteError::None, QByteArray::fromHex("303030333437")},
        {0, 2, "65535", WriteError::None, QByteArray::fromHex("FFFF")},
        {0, 2, "065536", WriteError::BytesTooSmall, {}},
        {0, 4, "2147483647", WriteError::None, QByteArray::fromHex("7FFFFFFF")},
        {0, 4, "02147483648", WriteError::TooLarge, {}},
        {0, 5, "1", WriteError::HexTooManyBytes, {}},
        {1, 11, "1", WriteError::TooManyBytes, {}},
        {1, 10, "12", WriteError::None, QByteArray::fromHex("00000000000000000012")},
        {1, 2, "12345", WriteError::BytesTooSmall, {}},
        {2, 2, "99", WriteError::None, QByteArray("99")},
        {1, 2, "", WriteError::None, QByteArray::fromHex("0000")},
        {1, 2, "3a", WriteError::NotDecimal, {}},
        {1, 2, " 348", WriteError::NotDecimal, {}},
        {0, 0, "0", WriteError::BytesTooSmall, {}},
        {1, 0, "0", WriteError::None, {}},
        {2, 0, "5", WriteError::BytesTooSmall, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + std::to_string(c.bytes) + " " + c.next);
        auto e = encode(rec(true, 0x0FFF, c.bytes, c.next, c.format));
        EXPECT_EQ(e.error, c.error);
        if (c.error == WriteError::None) {
            EXPECT_EQ(e.bytes.toHex(), c.expected.toHex());
        }
    }
}

// The encoded bytes end at the address: 03 47 land at indexes 14 and 15 while 13 stays 0. "1234"
// in four ASCII bytes ending at index 1 loses indexes −2 and −1, so only "34" is written.
TEST(AutoIncrease, WritesEndingAtTheAddressWithinTheBuffer)
{
    QByteArray buf(16, '\0');
    write(encode(rec(true, 0x0F, 2, "347", 1)), 0x0F, buf);
    EXPECT_EQ(buf.right(3).toHex(), QByteArray("000347"));
    QByteArray edge(4, '\x11');
    write(encode(rec(true, 1, 4, "1234", 2)), 1, edge); // starts below 0: only the bytes inside
    EXPECT_EQ(edge.toHex(), QByteArray("3334") + QByteArray("1111"));
}

// The message and title follow the language; TooManyBytes has an empty title.
TEST(AutoIncrease, Messages)
{
    EXPECT_EQ(writeErrorText(WriteError::NotDecimal, 0), QStringLiteral(" '下一个值' 应输入10进制数"));
    EXPECT_EQ(writeErrorText(WriteError::HexTooManyBytes, 0), QStringLiteral("选择 16进制时，字节数必须小于或等于 4。"));
    EXPECT_EQ(writeErrorText(WriteError::TooLarge, 1), QStringLiteral("The Next Value must be small in 2147483648."));
    EXPECT_EQ(writeErrorTitle(WriteError::BytesTooSmall, 0), QStringLiteral("设置程序文件自动增量"));
    EXPECT_EQ(writeErrorTitle(WriteError::NotDecimal, 1), QStringLiteral("Set program Automatic Increment"));
    EXPECT_EQ(writeErrorTitle(WriteError::TooManyBytes, 1), QString());
}

// advance adds the step and keeps the text's width, so 0347 + 1 gives 0348. In the decimal formats
// a result needing more digits than the width is an overflow and the value stays: 999 + 1 would
// need 1000. Negative steps are allowed and the sign goes inside the width (0000 − 1 gives 00-1),
// and format −1 leaves the value unchanged.
TEST(AutoIncrease, Advances)
{
    struct Case {
        const char *next, *step;
        int format, bytes;
        bool overflow;
        const char *result;
    };
    const Case cases[] = {
        {"0347", "1", 1, 2, false, "0348"},
        {"65535", "1", 0, 2, false, "065536"},      // the hex width holds it; the write refuses it
        {"2147483647", "1", 0, 4, false, "02147483648"},
        {"5", "1", 0, 1, false, "006"},
        {"999", "1", 2, 3, true, "999"},            // would roll over to 000
        {"99", "1", 1, 1, true, "99"},
        {"9999", "1", 1, 2, true, "9999"},
        {"0012", "0", 1, 2, false, "0012"},         // increment 0 repeats on purpose
        {"0012", "-1", 1, 2, false, "0011"},
        {"0000", "-1", 1, 2, false, "00-1"},        // the next write refuses the sign
        {"12", "1", -1, 2, false, "12"},            // no option selected
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.next) + " + " + c.step);
        auto a = advance(c.next, c.step, c.format, static_cast<vb::Integer>(c.bytes));
        EXPECT_EQ(a.overflow, c.overflow);
        EXPECT_EQ(a.nextValue, QString::fromLatin1(c.result));
    }
}

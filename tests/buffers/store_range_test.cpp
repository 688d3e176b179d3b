// The range of the code buffer that the store page writes.

#include "buffers/StoreRange.h"

#include <gtest/gtest.h>

// Each row parses start and length as hex text, then slices the buffer. "0"/"10" gives 16 bytes
// from 0. "FFFF"/"2" would run to 0x10001, so it is too big, while "0"/"10000" ends exactly at
// 0xFFFF and is accepted. "12345" keeps its last four digits, 0x2345.
TEST(StoreRange, ParseAndSlice)
{
    using E = StoreRange::Error;
    struct Case {
        const char *start, *length;
        E error;
        qint64 first, count;
    };
    const Case cases[] = {
        {"0", "10", E::None, 0, 16},
        {"FFFF", "1", E::None, 0xFFFF, 1},
        {"FFFF", "2", E::LengthTooBig, 0xFFFF, 2},
        {"1G", "10", E::StartTooSmall, 0, 0},
        {"12345", "1", E::None, 0x2345, 1}, // last four digits
        {" ff00 ", "100", E::None, 0xFF00, 0x100},
        {"0", "0", E::LengthTooSmall, 0, 0},
        {"0", "", E::LengthTooSmall, 0, 0},
        {"0", "1X", E::LengthTooSmall, 0, 0},
        {"0", "10000", E::None, 0, 0x10000},
        {"1", "10000", E::LengthTooBig, 1, 0x10000},
    };
    QByteArray buf(0x12001, '\0');
    // Each byte is i * 7 truncated to a char, so a slice taken from the wrong offset would not
    // match buf.mid.
    for (int i = 0; i < buf.size(); ++i)
        buf[i] = static_cast<char>(i * 7);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.length);
        auto r = StoreRange::parse(c.start, c.length);
        EXPECT_EQ(r.error, c.error);
        QByteArray s = StoreRange::slice(buf, r);
        if (c.error == E::None) {
            EXPECT_EQ(r.start, c.first);
            EXPECT_EQ(s, buf.mid(c.first, c.count));
        } else {
            // On any error, slice returns nothing rather than a partial range.
            EXPECT_TRUE(s.isEmpty());
        }
    }
}

TEST(StoreRange, Messages)
{
    using E = StoreRange::Error;
    // With 0 each message adds a Chinese second line after CRLF. With 1 only the English sentence
    // is returned.
    EXPECT_EQ(StoreRange::errorText(E::StartTooSmall, 0), QStringLiteral("The start address is too small.\r\n      起始地址小于 0。"));
    EXPECT_EQ(StoreRange::errorText(E::LengthTooSmall, 0), QStringLiteral("File length too small.\r\n文件长度不能小于 0。"));
    EXPECT_EQ(StoreRange::errorText(E::LengthTooBig, 0), QStringLiteral("File length too big.\r\n文件长度太大。"));
    EXPECT_EQ(StoreRange::errorText(E::LengthTooBig, 1), QStringLiteral("File length too big."));
}

/*
 * Reads Intel HEX text into an image of data spans. A type 02 or 04 record sets the base address
 * and a type 00 record adds data bytes. Type 01 ends the reading, while 03 and 05 are skipped. A
 * malformed address record or any other type rejects the file and quotes the line. Lines whose
 * check sum does not match are collected but still loaded.
 */
#include "buffers/HexReader.h"

#include "buffers/HexText.h"

#include <algorithm>
#include <cmath>

namespace HexReader {
namespace {

int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The value of a two-character pair read as "&H" & pair: reading stops at the first character
// that is not a hex digit; a missing pair is 0.
int pairValue(const char *rest, qsizetype len, qsizetype i)
{
    // A pair index past the text reads as 0, so a short record yields zeros instead of failing.
    qsizetype at = 2 * i;
    if (i < 0 || at >= len)
        return 0;
    int hi = nibble(rest[at]);
    if (hi < 0)
        return 0;
    if (at + 1 >= len)
        return hi;
    int lo = nibble(rest[at + 1]);
    return lo < 0 ? hi : hi * 16 + lo;
}

bool isItemEnd(char c)
{
    return c == '\r' || c == '\n' || c == ',';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

Result read(const QByteArray &text, qint64 offset)
{
    Result r;
    LoadedImage &img = r.image;
    img.data.reserve(text.size() / 2);
    const char *s = text.constData();
    const qsizetype size = text.size();
    qint64 base = 0;
    qsizetype pos = HexText::bomLength(text);
    // Items split by commas on one line share its number; a CR LF counts once.
    qint64 lineNumber = 1; // of the next item
    while (pos < size) {
        qsizetype begin = pos;
        while (pos < size && !isItemEnd(s[pos]))
            ++pos;
        qsizetype end = pos;
        const qint64 number = lineNumber;
        if (pos < size) {
            // A line ends at LF, CR LF or a lone CR; a comma only splits items.
            if (s[pos] == '\n' || (s[pos] == '\r' && (pos + 1 >= size || s[pos + 1] != '\n')))
                ++lineNumber;
            ++pos;
        }
        while (begin < end && isBlank(s[begin]))
            ++begin;
        while (end > begin && isBlank(s[end - 1]))
            --end;
        if (begin >= end || s[begin] != ':')
            continue;

        const char *rest = s + begin + 1;
        const qsizetype len = end - begin - 1;
        // n = the rounded value of (length / 2 - 2): pairs p(0) .. p(n+1), data bytes n - 3.
        const qsizetype n = static_cast<qsizetype>(vb::roundHalfEven(len / 2.0 - 2.0));
        int sum = 0;
        for (qsizetype i = 0; i <= n; ++i)
            sum += pairValue(rest, len, i);
        // A check sum mismatch is only recorded, and the record is still processed.
        if ((sum & 255) != ((256 - pairValue(rest, len, n + 1)) & 255))
            img.badChecksumLines.push_back(LineQuote::of(s + begin, end - begin, number));

        const int type = pairValue(rest, len, 3);
        const qsizetype count = std::max<qsizetype>(n - 3, 0);
        if (type == 0x01)
            break;
        if (type == 0x03 || type == 0x05)
            continue;
        if (type == 0x02 || type == 0x04) {
            if (count != 2) {
                r.error = Error::BadAddressRecord;
                r.line = LineQuote::of(s + begin, end - begin, number);
                r.recordType = type;
                return r;
            }
            qint64 v = pairValue(rest, len, 4) * 256 + pairValue(rest, len, 5);
            // Type 02 shifts its value by four bits and type 04 by sixteen: 04 with 0001 gives
            // base &H10000.
            base = type == 0x02 ? v * 16 : v << 16;
            continue;
        }
        if (type != 0x00) {
            r.error = Error::UnknownRecordType;
            r.line = LineQuote::of(s + begin, end - begin, number);
            r.recordType = type;
            return r;
        }
        if (count == 0)
            continue;
        // The base, the record address and the load offset add up with no wrap to 16 bits.
        const qint64 address = base + pairValue(rest, len, 1) * 256 + pairValue(rest, len, 2) + offset;
        const qsizetype start = img.data.size();
        for (qsizetype j = 0; j < count; ++j) {
            int b = pairValue(rest, len, j + 4);
            img.checkSum += static_cast<quint32>(b);
            img.data.append(static_cast<char>(b));
        }
        // Records that continue the previous one extend its span.
        if (!img.spans.empty()) {
            auto &last = img.spans.back();
            // A record extends the last span only when it follows it both in the buffer address
            // and in the data array.
            if (last.address + last.length == address && last.start + last.length == start) {
                last.length += count;
                img.highest = std::max(img.highest, address + count - 1);
                continue;
            }
        }
        img.spans.push_back({address, start, count});
        img.highest = std::max(img.highest, address + count - 1);
    }
    return r;
}

QString errorText(const Result &r, vb::Integer English_Mode)
{
    // The record type appears in the message as byte text. English_Mode 0 adds the Chinese line,
    // then a blank line and the quoted record line.
    const QString type = HexText::byteText(static_cast<quint8>(r.recordType));
    QString en, cn;
    switch (r.error) {
    case Error::None:
        return QString();
    case Error::UnknownRecordType:
        en = QStringLiteral("Unsupported HEX record type %1, the file is not loaded:").arg(type);
        cn = QStringLiteral("不支持的 HEX 记录类型 %1, 文件未加载:").arg(type);
        break;
    case Error::BadAddressRecord:
        en = QStringLiteral("Bad HEX address record (type %1), the file is not loaded:").arg(type);
        cn = QStringLiteral("HEX 地址记录 (类型 %1) 有错, 文件未加载:").arg(type);
        break;
    }
    QString head = English_Mode == 0 ? en + QStringLiteral("\r\n") + cn : en;
    return head + QStringLiteral("\r\n\r\n") + r.line.shown(English_Mode);
}

} // namespace HexReader

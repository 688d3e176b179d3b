/*
 * Turns the automatic-increment panel into a record, checks its address against the model's memory
 * map, encodes the next value into bytes and writes them into a buffer. Callers run readPanel,
 * then checkRange with its result, then encode and write; advance then yields the panel's
 * following next value. Errors come back as enum values, which the text functions turn into
 * English or Chinese messages by English_Mode.
 */
#include "buffers/AutoIncrease.h"

#include "buffers/HexText.h"

#include <cmath>

namespace AutoIncrease {
namespace {
const QString kZeros15 = QStringLiteral("000000000000000");
}

vb::Long parseAddress(const QString &text)
{
    // Left-padded with zeros and cut to the last five characters; the 3 put in front makes six
    // digits, and the 0x300000 taken off is that digit's weight, so "1A" ends as 0x1A.
    QString five = (QStringLiteral("00000") + text.trimmed()).right(5);
    return static_cast<vb::Long>(HexText::leadingValue(QStringLiteral("3") + five) - 0x300000);
}

ReadResult readPanel(const AutoIncreasePanel &panel, bool code, AutoIncreaseRecord &inc)
{
    ReadResult r;
    inc.Record_Name = code ? QStringLiteral("AP_AUTO_INCREASE") : QStringLiteral("Data_Auto_Increase");
    inc.Address = parseAddress(panel.address);
    // A length or increment outside -32768..32767 leaves the record's field as it was and is only
    // flagged, so checkRange reports it before any address test.
    if (auto bc = vb::CInt(vb::Val(panel.length)))
        inc.Byte_Count = *bc;
    else
        r.byteCountFits = false;
    inc.Next_Value = panel.nextValue.trimmed();
    if (auto step = vb::CInt(vb::Val(panel.increase)))
        inc.Increment = *step;
    else
        r.incrementFits = false;
    if (panel.format >= 0)
        inc.Format = static_cast<vb::Integer>(panel.format);
    return r;
}

RangeError checkRange(AutoIncreaseRecord &inc, const ModelMap &m, const ReadResult &read)
{
    if (!read.byteCountFits)
        return RangeError::ByteCountUnfit;
    if (!read.incrementFits)
        return RangeError::IncrementUnfit;
    const vb::Long span = m.Data_End - m.Data_Start;
    const bool code = inc.isCode();
    // Code addresses are limited by Data_End for families 2 and up, except family 6 and family 5
    // with a span above 100, which like families below 2 use AP_End; data addresses are limited by
    // the data area's span.
    if (code) {
        vb::Long limit = m.AP_End;
        if ((m.Family == 5 && span > 100) || m.Family == 6)
            limit = m.AP_End;
        else if (m.Family >= 2)
            limit = m.Data_End;
        if (inc.Address > limit)
            return RangeError::CodeTooBig;
    } else if (inc.Address > span) {
        return RangeError::DataTooBig;
    }
    // The bytes end at Address and run downward, so they must not pass 0: Address 1 with 2 bytes
    // fits, Address 0 with 2 bytes does not. Range_Checked is set only here.
    if (qint64(inc.Address) + 1 - inc.Byte_Count >= 0) {
        inc.Range_Checked = vb::True;
        return RangeError::None;
    }
    return code ? RangeError::CodeTooSmall : RangeError::DataTooSmall;
}

QString rangeErrorText(RangeError e, bool code, vb::Integer English_Mode)
{
    const bool en = English_Mode != 0;
    switch (e) {
    case RangeError::None:
        return QString();
    case RangeError::CodeTooBig:
        return en ? QStringLiteral("The address is too big.") : QStringLiteral("文件缓冲区自动增量存放地址太大");
    case RangeError::CodeTooSmall:
        return en ? QStringLiteral("The address is too small or the bytes is too big.")
                  : QStringLiteral("文件缓冲区自动增量存放地址太小或字节数太长");
    case RangeError::DataTooBig:
        return en ? QStringLiteral("The address in the data file buffer is too big.")
                  : QStringLiteral("数据文件缓冲区自动增量存放地址太大");
    case RangeError::DataTooSmall:
        return en ? QStringLiteral("The address in the data file buffer is too small or the bytes is too big.")
                  : QStringLiteral("数据文件缓冲区自动增量存放地址太小或字节数太长");
    case RangeError::ByteCountUnfit:
        return en ? QStringLiteral("The bytes must lie between -32768 and 32767.")
                  : (code ? QStringLiteral("文件缓冲区自动增量字节数超出范围 (-32768 .. 32767)")
                          : QStringLiteral("数据文件缓冲区自动增量字节数超出范围 (-32768 .. 32767)"));
    case RangeError::IncrementUnfit:
        return en ? QStringLiteral("The increment must lie between -32768 and 32767.")
                  : (code ? QStringLiteral("文件缓冲区自动增量的增量超出范围 (-32768 .. 32767)")
                          : QStringLiteral("数据文件缓冲区自动增量的增量超出范围 (-32768 .. 32767)"));
    }
    return QString();
}

Encoded encode(const AutoIncreaseRecord &inc)
{
    Encoded e;
    for (QChar c : inc.Next_Value) {
        // Only ASCII digits pass, so a sign or point in the next value is refused.
        if (c < u'0' || c > u'9') {
            e.error = WriteError::NotDecimal;
            return e;
        }
    }
    const double v = vb::Val(inc.Next_Value);
    if (v > 2147483647.0) {
        e.error = WriteError::TooLarge;
        return e;
    }
    const int bc = inc.Byte_Count;
    QString d;
    // Format 0 stores the value in binary: its hex digits padded with 8 zeros so up to 4 bytes
    // fill; "300" in 2 bytes gives hex 12C and the bytes 01 2C.
    if (inc.Format == 0) {
        QString digits = vb::Hex(static_cast<vb::Long>(v));
        if (digits.size() > 2 * bc) {
            e.error = WriteError::BytesTooSmall;
            return e;
        }
        if (bc > 4) {
            e.error = WriteError::HexTooManyBytes;
            return e;
        }
        d = QStringLiteral("00000000") + digits;
    } else if (inc.Format == 1 || inc.Format == 2) {
        const int n = inc.Format == 1 ? 2 * bc : bc;
        d = vb::Right(kZeros15 + inc.Next_Value, n);
        if (v > vb::Val(d)) {
            e.error = WriteError::BytesTooSmall;
            return e;
        }
        if (bc > 10) {
            e.error = WriteError::TooManyBytes;
            return e;
        }
        if (inc.Format == 2) {
            // Each digit becomes the hex pair of its ASCII code, 3 followed by the digit, so 7 is
            // written as 37.
            QString ascii;
            for (QChar c : d)
                ascii += QStringLiteral("3") + c;
            d = ascii;
        }
    }
    if (bc <= 0)
        return e;
    e.bytes = QByteArray(bc, '\0');
    // Pairs come from the right end into the last byte first, so the most significant byte is
    // first; once fewer than 2 characters remain, the rest of the bytes are 0.
    for (int k = 0; k < bc; ++k) {
        quint8 b = 0;
        if (d.size() >= 2) {
            b = static_cast<quint8>(HexText::leadingValue(d.right(2)));
            d.chop(2);
        } else {
            d.clear();
        }
        e.bytes[bc - 1 - k] = static_cast<char>(b);
    }
    return e;
}

void write(const Encoded &e, vb::Long address, QByteArray &buffer)
{
    // The bytes end at address: 2 bytes at 0x10 land at 0x0F and 0x10; positions outside the
    // buffer are skipped.
    const qint64 first = qint64(address) - e.bytes.size() + 1;
    for (qsizetype k = 0; k < e.bytes.size(); ++k) {
        qint64 at = first + k;
        if (at >= 0 && at < buffer.size())
            buffer[at] = e.bytes[k];
    }
}

QString writeErrorText(WriteError e, vb::Integer English_Mode)
{
    const bool en = English_Mode != 0;
    switch (e) {
    case WriteError::None:
        return QString();
    case WriteError::NotDecimal:
        return en ? QStringLiteral("The Next Value must be 10 base.") : QStringLiteral(" '下一个值' 应输入10进制数");
    case WriteError::TooLarge:
        return en ? QStringLiteral("The Next Value must be small in 2147483648.") : QStringLiteral("下一值必须小于 2147483648。");
    case WriteError::BytesTooSmall:
        return en ? QStringLiteral("The bytes is too small.") : QStringLiteral("自动增量字节数太小");
    case WriteError::HexTooManyBytes:
        return en ? QStringLiteral("If choose HEX, the bytes must be small in or be equal to 4.")
                  : QStringLiteral("选择 16进制时，字节数必须小于或等于 4。");
    case WriteError::TooManyBytes:
        return en ? QStringLiteral("The bytes must be small in or be equal to 10.") : QStringLiteral("字节数必须小于或等于 10。");
    }
    return QString();
}

QString writeErrorTitle(WriteError e, vb::Integer English_Mode)
{
    if (English_Mode == 0)
        return QStringLiteral("设置程序文件自动增量");
    // In English only the NotDecimal message has a title; the others get an empty one.
    return e == WriteError::NotDecimal ? QStringLiteral("Set program Automatic Increment") : QString();
}

Advanced advance(const QString &nextText, const QString &increaseText, int format, vb::Integer Byte_Count)
{
    Advanced a{false, nextText};
    if (format < 0 || format > 2)
        return a;
    const QString sum = vb::Str(vb::Val(nextText) + vb::Val(increaseText)).trimmed();
    int n = 0;
    if (format == 0)
        n = static_cast<int>(std::floor(Byte_Count * 241 / 100.0 + 1.5));
    else
        n = format == 1 ? 2 * Byte_Count : Byte_Count;
    const QString kept = vb::Right(kZeros15 + sum, n);
    const qsizetype cut = sum.size() - n;
    // Digits cut off on the left must all be 0, or the next value stays unchanged and overflow is
    // set: format 1 with 1 byte keeps 2 digits, so 99 + 1 gives "100" and overflows.
    if (cut > 0) {
        for (QChar c : sum.left(cut)) {
            if (c != u'0') {
                a.overflow = true;
                return a;
            }
        }
    }
    a.nextValue = kept;
    return a;
}

QString overflowText(vb::Integer English_Mode)
{
    return English_Mode != 0 ? QStringLiteral("The Next Value does not fit the bytes any more; the automatic increment stops.")
                             : QStringLiteral("下一个值已超出自动增量字节数, 自动增量停止。");
}

} // namespace AutoIncrease

#include "buffers/StoreRange.h"

#include "buffers/HexText.h"

namespace StoreRange {
namespace {

// The value of "3" followed by the last `width` characters of the trimmed text left-padded with
// "0", minus the 3 in front: a valid text gives 0 .. 16^width - 1, any other text a negative value.
qint64 prefixedValue(const QString &text, int width)
{
    QString t = text.trimmed().rightJustified(width, u'0').right(width);
    return HexText::leadingValue(QStringLiteral("3") + t) - (qint64(3) << (4 * width));
}

} // namespace

Range parse(const QString &startText, const QString &lengthText)
{
    Range r;
    r.start = prefixedValue(startText, 4);
    if (r.start < 0) {
        r.error = Error::StartTooSmall;
        return r;
    }
    r.length = prefixedValue(lengthText, 5);
    if (r.length <= 0) {
        r.error = Error::LengthTooSmall;
        return r;
    }
    if (r.start + r.length - 1 >= 0x10000)
        r.error = Error::LengthTooBig;
    return r;
}

QByteArray slice(const QByteArray &buffer, const Range &r)
{
    if (r.error != Error::None || r.start < 0 || r.length <= 0 || r.start + r.length > buffer.size())
        return QByteArray();
    return buffer.mid(r.start, r.length);
}

QString errorText(Error e, vb::Integer English_Mode)
{
    const bool cn = English_Mode == 0;
    switch (e) {
    case Error::None:
        return QString();
    case Error::StartTooSmall:
        return QStringLiteral("The start address is too small.") + (cn ? QStringLiteral("\r\n      起始地址小于 0。") : QString());
    case Error::LengthTooSmall:
        return QStringLiteral("File length too small.") + (cn ? QStringLiteral("\r\n文件长度不能小于 0。") : QString());
    case Error::LengthTooBig:
        return QStringLiteral("File length too big.") + (cn ? QStringLiteral("\r\n文件长度太大。") : QString());
    }
    return QString();
}

} // namespace StoreRange

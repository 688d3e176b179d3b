/*
 * Converts between hex text and numbers for the buffer routines. Each function stands alone and
 * keeps no state.
 */
#include "buffers/HexText.h"

namespace HexText {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

qint64 leadingValue(const QString &text, int *digits)
{
    qint64 v = 0;
    int n = 0;
    static const QString hexDigits = QStringLiteral("0123456789ABCDEF");
    for (QChar c : text) {
        // Characters at 128 or above map to -1 before the lookup, so only ASCII hex digits count;
        // toUpper lets lower-case digits match the upper-case table.
        const int d = c.unicode() < 128 ? static_cast<int>(hexDigits.indexOf(c.toUpper())) : -1;
        // Reading stops at 15 digits (60 bits), so v * 16 + d stays within qint64; e.g. "1A2G"
        // gives 0x1A2 with 3 digits.
        if (d < 0 || n >= 15)
            break;
        v = v * 16 + d;
        ++n;
    }
    if (digits)
        *digits = n;
    return v;
}

QString byteText(quint8 b)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar t[2] = {QLatin1Char(digits[b >> 4]), QLatin1Char(digits[b & 15])};
    return QString(t, 2);
}

qsizetype bomLength(const QByteArray &text)
{
    return text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

} // namespace HexText

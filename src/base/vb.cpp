/*
 * Implements the numeric and text rules declared in vb.h. The conversions round half to even and
 * then range-check. The parsers share a Scanner that skips blanks wherever it peeks. The
 * formatters cast to unsigned widths to get two's-complement hex. parseInteger and parseLong run
 * startsWithNumber before Val, since Val gives 0 both for "0" and for text holding no number.
 */
#include "base/vb.h"

#include <cmath>
#include <limits>

namespace vb {

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double fl = std::floor(v);
    double diff = v - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd)
    // gives -2; infinities and NaN pass through unchanged.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

std::optional<Integer> CInt(double v)
{
    double r = roundHalfEven(v);
    // The range test is on the rounded value, so 32767.4 fits and 32767.5, rounding to 32768, does
    // not.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<Integer>(r);
}

std::optional<Long> CLng(double v)
{
    double r = roundHalfEven(v);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<Long>(r);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Scans the text skipping blanks; returns the next significant character or QChar() at the end.
struct Scanner {
    const QString *s;
    qsizetype i = 0;
    // peek skips blanks before answering and next advances only one place, so callers peek before
    // each next to step over the significant character.
    QChar peek()
    {
        while (i < s->size() && isBlank((*s)[i]))
            ++i;
        return i < s->size() ? (*s)[i] : QChar();
    }
    void next() { ++i; }
};

int digitValue(QChar c, int base)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c.unicode() - u'0';
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    // A digit outside the base is rejected, so '8' ends an octal number.
    return d >= 0 && d < base ? d : -1;
}

// "&H"/"&O" digits after the prefix: up to 4 hex digits as Integer, up to 8 as Long.
double radixValue(Scanner &sc, int base)
{
    quint64 value = 0;
    int digits = 0;
    for (QChar c = sc.peek(); !c.isNull(); c = sc.peek()) {
        int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
        ++digits;
        sc.next();
        // Checked after each digit, so once the value passes 32 bits the whole text reads as 0.
        if (value > 0xFFFFFFFFull)
            return 0; // more than 32 bits: read as no number
    }
    if (digits == 0)
        return 0;
    if (value <= 0xFFFF && digits <= 4 && base == 16)
        return static_cast<double>(static_cast<Integer>(static_cast<quint16>(value)));
    // "&O177777" is 0xFFFF and reads -1; a seventh digit, even a leading 0, makes it a positive
    // Long.
    if (base == 8 && value <= 0xFFFF && digits <= 6)
        return static_cast<double>(static_cast<Integer>(static_cast<quint16>(value)));
    return static_cast<double>(static_cast<Long>(static_cast<quint32>(value)));
}

} // namespace

double Val(const QString &text)
{
    Scanner sc{&text};
    QChar c = sc.peek();
    if (c == u'&') {
        sc.next();
        QChar p = sc.peek();
        if (p == u'H' || p == u'h') {
            sc.next();
            return radixValue(sc, 16);
        }
        if (p == u'O' || p == u'o') {
            sc.next();
            return radixValue(sc, 8);
        }
        return 0;
    }
    QString number;
    if (c == u'+' || c == u'-') {
        number += c;
        sc.next();
    }
    bool anyDigit = false;
    bool point = false;
    for (c = sc.peek(); !c.isNull(); c = sc.peek()) {
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            anyDigit = true;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        sc.next();
    }
    if (!anyDigit)
        return 0;
    // Exponent: E or D followed by an optional sign and digits.
    if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        // The position is saved so an E or D without exponent digits stays unread: "12E" reads 12,
        // while "1D3" reads 1000 because D becomes e.
        Scanner save = sc;
        sc.next();
        QString exp = QStringLiteral("e");
        QChar s = sc.peek();
        if (s == u'+' || s == u'-') {
            exp += s;
            sc.next();
        }
        bool expDigit = false;
        for (QChar d = sc.peek(); !d.isNull() && d.isDigit() && d.unicode() < 128; d = sc.peek()) {
            exp += d;
            expDigit = true;
            sc.next();
        }
        if (expDigit)
            number += exp;
        else
            sc = save;
    }
    bool ok = false;
    double v = number.toDouble(&ok);
    return ok ? v : 0;
}

std::optional<Long> hexWithLeadingZero(const QString &text)
{
    QString t = text.trimmed();
    qint64 value = 0;
    for (QChar c : t) {
        if (isBlank(c))
            continue;
        int d = digitValue(c, 16);
        if (d < 0)
            break;
        value = value * 16 + d;
        // Checked after each digit: "7FFFFFFF" gives 2147483647, "80000000" gives nullopt; parsing
        // stops at the first non-hex character.
        if (value > INT32_MAX)
            return std::nullopt;
    }
    return static_cast<Long>(value);
}

QString Str(qint64 v)
{
    return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
}

QString Str(double v)
{
    // Whole values under 1e15 take the integer form, so 3.0 gives " 3".
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return Str(static_cast<qint64>(v));
    QString t = QString::number(std::fabs(v), 'g', 15);
    // Only a leading "0." loses its zero: 0.5 gives " .5" and -0.25 gives "-.25".
    if (t.startsWith(QStringLiteral("0.")))
        t.remove(0, 1);
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

QString Hex(Long v)
{
    // The unsigned cast yields two's complement: -1 gives FFFFFFFF here and FFFF through
    // HexInteger.
    return QString::number(static_cast<quint32>(v), 16).toUpper();
}

QString HexInteger(Integer v)
{
    return QString::number(static_cast<quint16>(v), 16).toUpper();
}

QString HexPad(Long v, int width)
{
    // Padding never truncates: HexPad(0x1A, 4) gives "001A", and HexPad(0x12345, 4) keeps all five
    // digits.
    return Hex(v).rightJustified(width, u'0');
}

QString Right(const QString &s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

QString Left(const QString &s, int n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString Trim(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == u' ')
        ++first;
    while (last > first && s.at(last - 1) == u' ')
        --last;
    return s.mid(first, last - first);
}

QString Mid(const QString &s, int start1, int length)
{
    // start1 is 1-based; outside 1..size gives an empty text, and a negative length takes the
    // rest: Mid("ABCDE", 2, 3) gives "BCD".
    if (start1 < 1 || start1 > s.size())
        return QString();
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}

QString timeText(const QTime &t)
{
    return t.toString(QStringLiteral("hh:mm:ss"));
}

bool startsWithNumber(const QString &text)
{
    Scanner sc{&text};
    QChar c = sc.peek();
    if (c == u'&') {
        sc.next();
        QChar p = sc.peek();
        if (p != u'H' && p != u'h' && p != u'O' && p != u'o')
            return false;
        sc.next();
        // The digit after &H or &O must suit that base, so "&HG" and "&O8" start no number.
        return digitValue(sc.peek(), (p == u'H' || p == u'h') ? 16 : 8) >= 0;
    }
    if (c == u'+' || c == u'-') {
        sc.next();
        c = sc.peek();
    }
    // One sign and then one point may come before the first digit: "-.5" starts a number, while
    // "." and "+x" do not.
    if (c == u'.') {
        sc.next();
        c = sc.peek();
    }
    return !c.isNull() && c.isDigit() && c.unicode() < 128;
}

std::optional<Integer> parseInteger(const QString &text)
{
    if (!startsWithNumber(text))
        return std::nullopt;
    return CInt(Val(text));
}

std::optional<Long> parseLong(const QString &text)
{
    if (!startsWithNumber(text))
        return std::nullopt;
    return CLng(Val(text));
}

} // namespace vb

#pragma once
// The window's numeric and text rules, kept on purpose where the behaviour depends on them:
// 16- and 32-bit integer ranges, rounding halves to even, the leading-number parse of text,
// "&H" hex text with its 16-bit sign, fixed text forms.
// Every subsystem uses these; none re-derives them inline.

#include <QByteArray>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace vb {

using Integer = std::int16_t; // 16-bit signed
using Long = std::int32_t;    // 32-bit signed

// Booleans are Integers: 0 false, -1 true.
constexpr Integer True = -1;
constexpr Integer False = 0;
constexpr Integer fromBool(bool b) { return b ? True : False; }

// Round half to even ("banker's rounding"), as CInt/CLng and assignment to an integer do.
double roundHalfEven(double v);

// CInt / CLng: round half to even, then fail (nullopt) outside the type's range (an overflow).
std::optional<Integer> CInt(double v);
std::optional<Long> CLng(double v);

// Val: the leading number of a text. Blanks, tabs and line feeds are skipped anywhere in the
// number; the parse stops at the first character that cannot continue it ("12G4" -> 12, "" -> 0).
// "&H" text is hex and "&O" text is octal: up to 4 digits read as a signed 16-bit Integer
// ("&HFFFF" -> -1, "&H8000" -> -32768), 5 to 8 digits as a signed 32-bit Long ("&H0FFFF" -> 65535,
// which is why a start address typed as "FFFF" is read as Val("&H0" & text)).
double Val(const QString &text);

// Val("&H0" & text) as an integer: the hex text read with a leading 0 digit, so up to 7 digits
// come out non-negative. nullopt when the result would not fit a Long.
std::optional<Long> hexWithLeadingZero(const QString &text);

// Str: a number as text with a leading blank for values >= 0 and "-" otherwise.
// Fractions drop the 0 before the point (" .5").
QString Str(double v);
QString Str(qint64 v);

// CStr of a Boolean Integer: "True" or "False".
inline QString CStrBool(Integer b) { return b != 0 ? QStringLiteral("True") : QStringLiteral("False"); }

// Hex: upper-case hex digits without leading zeros. A negative Integer gives 4 digits,
// a negative Long 8 digits (two's complement).
QString Hex(Long v);
QString HexInteger(Integer v);
// Hex with leading zeros to at least `width` digits (Right("000" & Hex(v), width) style).
QString HexPad(Long v, int width);

// Right$, Left$, Mid$, clamped to the text (never out of range).
QString Right(const QString &s, int n);
QString Left(const QString &s, int n);
QString Mid(const QString &s, int start1, int length = -1);
// Trim$: the text without leading and trailing blanks (spaces only; tabs and line ends stay).
QString Trim(const QString &s);

// Format(time, "hh:mm:ss").
QString timeText(const QTime &t);

// Integer ranges.
constexpr bool fitsInteger(qint64 v) { return v >= -32768 && v <= 32767; }
constexpr bool fitsLong(qint64 v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The integer part of a text that should hold an Integer/Long (a stored setting, a typed
// count): Val, rounded half to even, nullopt when the text holds no number at all or the
// value is out of range. Used where a bad stored value must fall back to a default.
std::optional<Integer> parseInteger(const QString &text);
std::optional<Long> parseLong(const QString &text);
// True when the text starts a number (Val would read at least one digit).
bool startsWithNumber(const QString &text);

} // namespace vb

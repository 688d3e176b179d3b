/*
 * Maps a caret in the hex view text to the data digit it selects and to the buffer byte a typed
 * digit changes. A view line is read as a five-character address, three spaces, then two-digit
 * groups three characters apart.
 */
#include "buffers/HexEdit.h"

#include "buffers/HexText.h"

namespace HexEdit {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A match needs two non-blank characters between blanks, so the five-character address never
// matches. A negative caret starts at 0, and positions below 2 are skipped. Characters with codes
// below 15 (CR, LF) reject the group.
std::optional<int> selectDigit(const QString &text, int caret)
{
    const int n = static_cast<int>(text.size());
    auto at = [&](int i) { return i >= 0 && i < n ? text[i] : QChar(); };
    auto blank = [](QChar c) { return c == u' '; };
    auto filled = [](QChar c) { return !c.isNull() && c != u' '; };
    for (int p = caret < 0 ? 0 : caret; p < n; ++p) {
        if (p < 2)
            continue;
        const QChar c1 = at(p - 2), c2 = at(p - 1), c3 = at(p), c4 = at(p + 1), c5 = at(p + 2);
        const bool before = blank(c2) && filled(c3) && filled(c4) && blank(c5);
        const bool between = blank(c1) && filled(c2) && filled(c3) && blank(c4);
        if (!before && !between)
            continue;
        // A line end (CR LF) is never selected.
        if (c3.unicode() < 15 || (!c4.isNull() && c4.unicode() < 15))
            continue;
        return p;
    }
    return std::nullopt;
}

std::optional<Target> targetOf(const QString &text, int p)
{
    if (p < 1 || p > text.size())
        return std::nullopt;
    // The line text: up to the caret on the first line, else the 59 characters before the digit.
    const QString line = p <= 59 ? text.left(p) : text.mid(p - 60, 59);
    // The address is the five characters just before the first run of three spaces, so that run
    // must start at position 6 or later.
    const qsizetype k = line.indexOf(QStringLiteral("   ")) + 1; // 1-based, 0 when absent
    if (k < 6)
        return std::nullopt;
    const QString address = line.mid(k - 6, 5);
    int digits = 0;
    const qint64 lineAddress = HexText::leadingValue(address, &digits);
    if (digits != 5)
        return std::nullopt;
    // The three characters ending at the caret, with spaces removed, must be exactly two digits.
    QString group = text.mid(p - 2, 3);
    group.remove(u' ');
    int groupDigits = 0;
    const qint64 value = HexText::leadingValue(group, &groupDigits);
    if (groupDigits != 2 || group.size() != 2)
        return std::nullopt;
    // The group's column from the address gap. For "00100   3F" with the caret after F, k is 6 and
    // (10 - 6 + 1) / 3 - 1 gives 0. With " 2A" typed next, a length of 13 gives 1.
    const qint64 place = (line.size() - k + 1) / 3 - 1;
    if (place < 0 || place > 15)
        return std::nullopt;
    return Target{lineAddress + place, static_cast<int>(value)};
}

} // namespace HexEdit

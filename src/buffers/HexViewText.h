#pragma once
// The hex view text: two empty lines, then one line per 16 bytes: a blank, the six-digit address,
// three blanks and each byte as two hex digits and a blank, ending in CR LF. Only a window of the
// buffer is ever turned into text.

#include "base/vb.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace HexViewText {

inline constexpr int kLineLength = 60; // 58 characters and CR LF
inline constexpr int kTextStart = 4;   // after the two empty lines

struct Render {
    QString text;
    // The highlight of the serial number, when its first byte is in the window and is not the
    // buffer's first byte (otherwise the previous highlight stays).
    std::optional<vb::Long> selStart;
    vb::Long selLength = 0;
};

// Lines of a box from its height in twips (194 twips a line, rounded).
int linesForHeight(double heightTwips);

// The window from `first` (rounded down to its line) for `lines` lines, at most up to `last`;
// `incAddress` and `incBytes` are the serial number's last byte and byte count.
Render render(const QByteArray &buf, vb::Long first, vb::Long last, int lines, vb::Long incAddress, vb::Integer incBytes);

} // namespace HexViewText

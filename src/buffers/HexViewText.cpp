/*
 * Builds the hex view text for a window of the buffer. It also finds where the serial number's
 * bytes land in that text, so the caller can highlight them.
 */
#include "buffers/HexViewText.h"

#include "buffers/HexText.h"

#include <algorithm>

namespace HexViewText {

int linesForHeight(double heightTwips)
{
    // Half-way values round to even, e.g. 291 twips (1.5 lines) give 2 lines and 1940 twips give
    // 10.
    return static_cast<int>(vb::roundHalfEven(heightTwips / 194.0));
}

Render render(const QByteArray &buf, vb::Long first, vb::Long last, int lines, vb::Long incAddress, vb::Integer incBytes)
{
    Render r;
    // before is the byte just ahead of the serial number; the highlight starts right after that
    // byte's text. E.g. last byte 0x105 with 4 bytes gives before 0x101 and a highlight from
    // 0x102.
    const qint64 before = qint64(incAddress) - incBytes;
    // The window starts on a 16-byte line; end is clipped to the requested lines, to last and to
    // the buffer's last byte.
    qint64 a = (qint64(first) / 16) * 16;
    qint64 end = std::min<qint64>(a + 16 * qint64(lines) - 1, last);
    end = std::min<qint64>(end, buf.size() - 1);
    if (a < 0)
        a = 0;
    r.text.reserve(kTextStart + kLineLength * std::max(lines, 0));
    r.text = QStringLiteral("\r\n\r\n");
    while (a <= end) {
        QString line = QStringLiteral(" ") + vb::Right(vb::HexPad(static_cast<vb::Long>(a), 6), 6) + QStringLiteral("   ");
        const qint64 lineEnd = std::min(a + 15, end);
        for (; a <= lineEnd; ++a) {
            line += HexText::byteText(static_cast<quint8>(buf[a]));
            line += u' ';
            if (a == before) {
                r.selStart = static_cast<vb::Long>(r.text.size() + line.size());
                // Each byte takes three characters, less the final blank; running into the next
                // line adds 12 (CR LF, blank, six digits, three blanks). E.g. before at column 14
                // with 2 bytes gives 5 + 12 = 17.
                r.selLength = 3 * incBytes - 1 + ((before % 16) + incBytes > 15 ? 12 : 0);
            }
        }
        r.text += line;
        r.text += QStringLiteral("\r\n");
    }
    return r;
}

} // namespace HexViewText

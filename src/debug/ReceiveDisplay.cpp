/*
 * Takes the bytes between the read and write indices of the terminal ring, formats bytes as spaced
 * hex, and trims the receive box. drain returns the waiting bytes in order, across the wrap if
 * needed, and moves the read index to the write index.
 */
#include "debug/ReceiveDisplay.h"

namespace ReceiveDisplay {
namespace {

bool inRing(int i)
{
    return i >= 0 && i < kTerminalRingSlots;
}

} // namespace

int waiting(const DebugState &d)
{
    const int w = d.Ring_Write_Index, r = d.Ring_Read_Index;
    if (!inRing(w) || !inRing(r))
        return 0;
    // Across the wrap, w = 2 and r = kTerminalRingSlots - 3 give 5 bytes waiting.
    return w >= r ? w - r : kTerminalRingSlots + w - r;
}

QByteArray drain(DebugState &d)
{
    if (!inRing(d.Ring_Write_Index) || !inRing(d.Ring_Read_Index)) {
        // With an index out of range, the reader jumps to the writer, or to 0, and the waiting
        // bytes are dropped.
        d.Ring_Read_Index = inRing(d.Ring_Write_Index) ? d.Ring_Write_Index : 0;
        return {};
    }
    const int w = d.Ring_Write_Index, r = d.Ring_Read_Index;
    const auto *ring = reinterpret_cast<const char *>(d.Terminal_Ring.data());
    QByteArray out;
    if (w >= r) {
        out = QByteArray(ring + r, w - r);
    } else {
        out.reserve(kTerminalRingSlots - r + w);
        out.append(ring + r, kTerminalRingSlots - r);
        out.append(ring, w);
    }
    // After this, waiting() reports 0 until new bytes arrive.
    d.Ring_Read_Index = w;
    return out;
}

QString hexText(const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    // Three characters per byte; the last byte also gets a trailing space.
    QString s(bytes.size() * 3, Qt::Uninitialized);
    QChar *p = s.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = QLatin1Char(digits[b >> 4]);
        *p++ = QLatin1Char(digits[b & 15]);
        *p++ = QLatin1Char(' ');
    }
    return s;
}

std::optional<QString> cut(const QString &box)
{
    if (box.size() <= kCutAbove)
        return std::nullopt;
    qsizetype from = box.size() - kCutTo;
    // Moves the start by one so a surrogate pair or a CR LF pair is never split.
    if (box[from].isLowSurrogate() || (box[from] == u'\n' && box[from - 1] == u'\r'))
        ++from;
    return box.mid(from);
}

} // namespace ReceiveDisplay

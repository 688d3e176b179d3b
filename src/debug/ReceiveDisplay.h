#pragma once
// The terminal's receive display as text work: draining the receive ring, the hex form of the
// bytes and the cut that keeps the receive box bounded.

#include "debug/DebugState.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace ReceiveDisplay {

inline constexpr qsizetype kCutAbove = 65000; // a box longer than this is cut ...
inline constexpr qsizetype kCutTo = 30720;    // ... to its last this many characters

// Takes every byte waiting in the ring, oldest first, and moves the read index up to the write
// index. Indexes outside the ring are taken as an empty ring.
QByteArray drain(DebugState &d);
// Bytes waiting in the ring.
int waiting(const DebugState &d);

// Each byte as two upper-case hex digits and a blank: 05 A0 41 .
QString hexText(const QByteArray &bytes);

// The box's text after the cut, or nothing when it stays as it is. The cut never starts inside
// a surrogate pair or between CR and LF.
std::optional<QString> cut(const QString &box);

} // namespace ReceiveDisplay

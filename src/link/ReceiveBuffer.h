#pragma once
// Bounded access to Receive_Buffer shared by the receive routes.

#include "link/LinkState.h"

#include <QByteArrayView>
#include <algorithm>

namespace ReceiveBuffer {

// Appends at Receive_Count; bytes that would land beyond index 2100 are dropped, not counted.
inline void append(LinkState &s, QByteArrayView bytes)
{
    const qsizetype room = std::max<qsizetype>(kReceiveBufferSize - s.Receive_Count, 0);
    const qsizetype n = std::min<qsizetype>(bytes.size(), room);
    std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes.data()), n, s.Receive_Buffer.begin() + s.Receive_Count);
    s.Receive_Count = static_cast<vb::Integer>(s.Receive_Count + n);
}

// Indexes [from, to) of the buffer (0 <= from <= to <= 2101).
inline QByteArrayView bytes(const LinkState &s, int from, int to)
{
    return QByteArrayView(reinterpret_cast<const char *>(s.Receive_Buffer.data()) + from, to - from);
}

// Receive_Count within 0..2101 before a route works on it.
inline void clampCount(LinkState &s)
{
    s.Receive_Count = std::clamp<vb::Integer>(s.Receive_Count, 0, kReceiveBufferSize);
}

} // namespace ReceiveBuffer

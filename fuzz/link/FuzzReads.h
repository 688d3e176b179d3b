#pragma once
// Cuts a fuzz input into the reads of a receive route: byte 0 holds option bits, then each read
// is a length byte followed by that many bytes (the last read takes what is left).

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace fuzzreads {

inline void forEachRead(const uint8_t *data, size_t size, const std::function<void(uint8_t options, QByteArrayView read)> &feed)
{
    if (size == 0)
        return;
    const uint8_t options = data[0];
    size_t at = 1;
    while (at < size) {
        size_t n = data[at++];
        if (n > size - at)
            n = size - at;
        feed(options, QByteArrayView(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(n)));
        at += n;
    }
}

// Stops the run loudly when an invariant breaks.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace fuzzreads

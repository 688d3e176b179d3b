/*
 * Writes a loaded image into a buffer span by span. Also builds the image of a raw binary file as
 * one span with its byte sum.
 */
#include "buffers/LoadedImage.h"

#include <algorithm>

namespace LoadedImages {

void store(const LoadedImage &image, QByteArray &buffer, qint64 limit)
{
    // top is the last writable address. Each span is clipped to 0 .. top and applied in order, so
    // a later span overwrites bytes of an earlier one.
    const qint64 top = std::min<qint64>(limit, buffer.size() - 1);
    char *out = buffer.data();
    const char *in = image.data.constData();
    for (const auto &s : image.spans) {
        qint64 first = std::max<qint64>(s.address, 0);
        qint64 last = std::min<qint64>(s.address + s.length - 1, top);
        if (first > last)
            continue;
        // Source and destination shift by the same clipped amount: a span at address -2 of length
        // 5 copies data[start + 2 .. start + 4] to addresses 0 .. 2.
        std::copy(in + s.start + (first - s.address), in + s.start + (last - s.address) + 1, out + first);
    }
}

LoadedImage fromBinary(const QByteArray &bytes, qint64 offset, qsizetype bufferSize)
{
    LoadedImage img;
    // An offset outside the buffer gives an empty image with highest -1 and sum 0.
    if (offset < 0 || offset >= bufferSize)
        return img;
    // E.g. 300 bytes at offset 0x1F0 into a 512-byte buffer keep 16 bytes, with highest 0x1FF.
    qsizetype n = std::min<qint64>(bytes.size(), bufferSize - offset);
    img.data = bytes.left(n);
    if (n > 0) {
        img.spans.push_back({offset, 0, n});
        img.highest = offset + n - 1;
    }
    for (qsizetype i = 0; i < n; ++i)
        img.checkSum += static_cast<quint8>(img.data[i]);
    return img;
}

} // namespace LoadedImages

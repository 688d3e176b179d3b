#pragma once
// The whole content of a code or data file, read before the buffer is touched: the data bytes
// with their buffer addresses, their sum and the highest address written. A rejected file never
// reaches the buffer, so the buffer stays as it was.

#include "base/vb.h"
#include "buffers/LineQuote.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct LoadedImage {
    struct Span {
        qint64 address; // buffer address of the first byte
        qsizetype start; // index into `data`
        qsizetype length;
    };
    std::vector<Span> spans; // in file order; a later span overwrites an earlier one
    QByteArray data;
    quint32 checkSum = 0;     // additive sum of the data bytes (32-bit, wraps)
    qint64 highest = -1;      // highest address of any data byte; -1 when none
    std::vector<LineQuote> badChecksumLines; // HEX lines whose check did not match, in file order

    vb::Long checkSumLong() const { return static_cast<vb::Long>(checkSum); }
};

namespace LoadedImages {

// Writes the image into the buffer: every byte whose address lies within 0 .. limit and within
// the buffer. Returns nothing; bytes outside are left out.
void store(const LoadedImage &image, QByteArray &buffer, qint64 limit);

// The image of a raw binary file placed at `offset`: the bytes that fit into a buffer of
// `bufferSize` bytes (reading ends at the buffer's end).
LoadedImage fromBinary(const QByteArray &bytes, qint64 offset, qsizetype bufferSize);

} // namespace LoadedImages

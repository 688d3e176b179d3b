#pragma once
// The checks around a file load into a buffer: the start offset, the messages of the HEX check
// sum, the range check per model family after the bytes are stored, and the shown check sum.

#include "buffers/FileRecord.h"
#include "buffers/LoadedImage.h"
#include "buffers/ModelMap.h"

#include <QByteArray>
#include <QString>

namespace LoadCheck {

enum class Reader { Hex, Bin };

// The start offset check: true when the offset lies outside the model's map (the load is then
// refused with startOffsetText()).
bool startOffsetRefused(const FileRecord &rec, const ModelMap &m);
QString startOffsetText(const FileRecord &rec, vb::Integer English_Mode);

// The message box of a bad HEX line (the first three) and the question from the third on.
QString badChecksumText(const LineQuote &line, vb::Integer English_Mode);
QString badChecksumQuestion(vb::Integer English_Mode);

// Load_End as the reader leaves it: the highest address written, at least 511.
vb::Long loadEndOf(const LoadedImage &image);

// The highest buffer address this load may store: the range limit of the family groups whose
// message says the excess was cleared (families 3 to 7), else the buffer's own limit. For the HEX
// reader the model's Reserved_End also applies.
qint64 storeLimit(const ModelMap &m, bool isCode, Reader reader);

struct RangeResult {
    vb::Long Load_End = 0;
    QString message; // empty: no message box
    QString title;
};

// The range check after the bytes are stored: may clear forbidden areas of the buffer and cut
// Load_End; returns the message to show.
RangeResult checkRange(const ModelMap &m, bool isCode, Reader reader, QByteArray &buffer, vb::Long Load_Start,
                       vb::Long Load_End, vb::Integer English_Mode);

} // namespace LoadCheck

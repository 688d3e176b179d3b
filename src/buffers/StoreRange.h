#pragma once
// The range of the code buffer that the store page saves to a raw binary file.

#include "base/vb.h"

#include <QByteArray>
#include <QString>

namespace StoreRange {

enum class Error { None, StartTooSmall, LengthTooSmall, LengthTooBig };

struct Range {
    Error error = Error::None;
    qint64 start = 0;
    qint64 length = 0;
};

// The start from the last four characters of the start text and the length from the last five of
// the length text (both hex; a character that is not a hex digit makes the value negative).
Range parse(const QString &startText, const QString &lengthText);

// The bytes start .. start + length - 1 of the buffer (an empty array when the range does not
// lie within it).
QByteArray slice(const QByteArray &buffer, const Range &r);

QString errorText(Error e, vb::Integer English_Mode);

} // namespace StoreRange

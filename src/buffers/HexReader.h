#pragma once
// The Intel HEX reader. It reads the whole file text into a LoadedImage without touching any
// buffer. Lines are the items of the text (split at line ends and commas); items that do not
// begin with ":" are skipped. A record's data length follows from the line length, not from its
// count field. Type 00 holds data, 01 ends the file, 02 and 04 set the segment and the linear
// address base for the records that follow, 03 and 05 (start addresses) are ignored; any other
// type rejects the file. A leading UTF-8 byte-order mark is skipped. The reader is linear in the
// size of the text; lines are quoted by number and their first characters only.

#include "buffers/LoadedImage.h"

#include <QByteArray>
#include <QString>

namespace HexReader {

enum class Error {
    None,
    UnknownRecordType, // a record type other than 00 to 05
    BadAddressRecord,  // a type 02 or 04 record without exactly two data bytes
};

struct Result {
    Error error = Error::None;
    LineQuote line;     // the offending line
    int recordType = 0; // of the offending line
    LoadedImage image;
};

// `offset` is added to every record address (the operator's start offset).
Result read(const QByteArray &text, qint64 offset);

// The message for a rejected file (two languages when English_Mode is 0).
QString errorText(const Result &r, vb::Integer English_Mode);

} // namespace HexReader

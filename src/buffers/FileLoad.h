#pragma once
// A code or data file read whole and then placed into its record: the image is built first, so a
// rejected file leaves the buffer as it was; placing it stores the bytes within the model's limits,
// sets the load range and the check sum, and runs the range check.

#include "buffers/FileKind.h"
#include "buffers/FileRecord.h"
#include "buffers/HexReader.h"
#include "buffers/LoadCheck.h"
#include "buffers/ModelMap.h"

namespace FileLoad {

// The first buffer index of the load: Load_Offset, plus &H10000 when negative.
qint64 offsetOf(const FileRecord &rec);

struct Parsed {
    LoadCheck::Reader reader = LoadCheck::Reader::Bin;
    bool emptyFile = false; // the file has no bytes at all
    HexReader::Result hex;  // the image (HEX and BIN alike) and a HEX rejection
};
// Reads the file content as HEX or binary (`kind` is Hex or Bin) for the record.
Parsed parse(const QByteArray &content, FileKind::Kind kind, const FileRecord &rec);

// Why the parsed file is not loaded, naming it by `path`; empty when it can be placed. Besides a
// rejected HEX record, a file that yields no data byte is refused: a zero-length file, and a file
// read as HEX without a data record (blank lines, text in another encoding, binary content),
// so that a half-written or wrong file never replaces the buffer with nothing.
QString refusalText(const Parsed &parsed, const QString &path, vb::Integer English_Mode);

// Stores the image into rec.Buffer and sets Load_Start, Load_End and Check_Sum; then the range
// check. Returns the range check's message (empty: none).
LoadCheck::RangeResult place(FileRecord &rec, const Parsed &parsed, const ModelMap &m, vb::Integer English_Mode);

} // namespace FileLoad

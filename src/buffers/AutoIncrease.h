#pragma once
// The serial-number rules: reading a panel group into its record, the range check against the
// selected model, the encoding written into the buffer, and the advance of the counter.

#include "buffers/AutoIncreaseRecord.h"
#include "buffers/ModelMap.h"

#include <QByteArray>
#include <QString>

namespace AutoIncrease {

// --- reading the panel -----------------------------------------------------------------------

// The address box: "00000" in front of the trimmed text, the last five characters read as hex;
// a character that is not a hex digit gives a negative address.
vb::Long parseAddress(const QString &text);

// Copies one panel group into its record. A byte count or increment that does not fit 16 bits
// leaves its member as it was; the result then says so (the range check reports it).
struct ReadResult {
    bool byteCountFits = true;
    bool incrementFits = true;
};
ReadResult readPanel(const AutoIncreasePanel &panel, bool code, AutoIncreaseRecord &inc);

// --- range check -----------------------------------------------------------------------------

enum class RangeError {
    None,
    CodeTooBig,
    CodeTooSmall,
    DataTooBig,
    DataTooSmall,
    ByteCountUnfit, // the byte count box holds a value outside -32768 .. 32767
    IncrementUnfit, // the increment box likewise
};

// On success sets inc.Range_Checked True.
RangeError checkRange(AutoIncreaseRecord &inc, const ModelMap &m, const ReadResult &read = {});
QString rangeErrorText(RangeError e, bool code, vb::Integer English_Mode);

// --- writing the number ----------------------------------------------------------------------

enum class WriteError {
    None,
    NotDecimal,    // 1
    TooLarge,      // 2
    BytesTooSmall, // 3
    HexTooManyBytes, // 4
    TooManyBytes,  // 5
};

struct Encoded {
    WriteError error = WriteError::None;
    QByteArray bytes; // Byte_Count bytes, most significant first
};
Encoded encode(const AutoIncreaseRecord &inc);

// Writes the encoded number so that its last byte lands at inc.Address; bytes whose index lies
// outside the buffer are not written.
void write(const Encoded &e, vb::Long address, QByteArray &buffer);

QString writeErrorText(WriteError e, vb::Integer English_Mode);
// The title of the write messages (the English ones other than message 1 carry none).
QString writeErrorTitle(WriteError e, vb::Integer English_Mode);

// --- advancing -------------------------------------------------------------------------------

struct Advanced {
    bool overflow = false; // the new value has more digits than the setting holds
    QString nextValue;     // the new text of the next-value box (unchanged on overflow)
};
// The next-value text after one step: box (2) plus box (3), padded or cut to the width of the
// format and byte count. `format` is the selected option (-1: none, the text stays as it is).
Advanced advance(const QString &nextText, const QString &increaseText, int format, vb::Integer Byte_Count);
QString overflowText(vb::Integer English_Mode);

} // namespace AutoIncrease

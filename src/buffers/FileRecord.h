#pragma once
// A buffer together with what is known about the file last loaded into it. The code record
// "AP_FILE" and the data record "Data_File" live for the life of the window; their buffers are
// sized once at start-up and never resized.

#include "base/vb.h"

#include <QByteArray>
#include <QString>

struct FileRecord {
    QString Buffer_Name;      // "AP_FILE" (code) or "Data_File" (data); compared upper-cased
    QString Spare_Text;       // not used by any operation
    vb::Long Load_Start = 0;  // buffer index at which the last load began (&H10FFFF while none written)
    vb::Long Load_End = 0;    // highest buffer index written by the last load
    vb::Long Spare_Long = 0;  // not used; copied along with the record
    vb::Long First_Index = 0; // first index of the range in use
    vb::Long Last_Index = 0;  // last index of the range in use
    QByteArray Buffer;        // indexes 0 To &H12000 (code) or 0 To &H10000 (data)
    vb::Long Check_Sum = 0;   // additive sum of the data bytes of the last load
    vb::Long Load_Offset = 0; // the start offset typed for the load, read as hex
    vb::Integer Clear_First = vb::False;
    vb::Integer In_Use = vb::False;

    bool isCode() const { return Buffer_Name.toUpper() == QLatin1String("AP_FILE"); }
};

namespace FileRecords {
inline constexpr int kCodeBufferSize = 0x12000 + 1; // 73,729 bytes
inline constexpr int kDataBufferSize = 0x10000 + 1; // 65,537 bytes
inline constexpr vb::Long kNothingLoadedYet = 0x10FFFF;

// The start values of Form_Load: the name, "" and zeros, and the buffer sized.
FileRecord makeCodeRecord();
FileRecord makeDataRecord();
// The clear of clear_file_buffer on the record alone (no views): every byte = fill, the load
// range back to 0..&H3FF, the sum 0, not in use; the name, offset and clear choice kept.
void clearRecord(FileRecord &rec, quint8 fill);
// The check-sum box text: the sum in upper-case hex, padded with "0" to seven digits and cut to
// its last seven, then "H" and seven spaces.
QString checkSumText(vb::Long sum);
} // namespace FileRecords

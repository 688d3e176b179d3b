/*
 * Creates the code and data records with zeroed buffers, resets a record for a clear, and formats
 * a check sum for its box.
 */
#include "buffers/FileRecord.h"

namespace FileRecords {

static FileRecord make(const char *name, int size)
{
    FileRecord r;
    r.Buffer_Name = QString::fromLatin1(name);
    r.Buffer = QByteArray(size, '\0');
    return r;
}

FileRecord makeCodeRecord()
{
    return make("AP_FILE", kCodeBufferSize);
}

FileRecord makeDataRecord()
{
    return make("Data_File", kDataBufferSize);
}

void clearRecord(FileRecord &rec, quint8 fill)
{
    rec.Buffer.fill(static_cast<char>(fill));
    rec.Load_Start = 0;
    rec.Load_End = 0x3FF;
    rec.Spare_Long = 0;
    rec.First_Index = 0;
    rec.Last_Index = 0x3FF;
    rec.Check_Sum = 0;
    rec.In_Use = vb::False;
}

QString checkSumText(vb::Long sum)
{
    // For example, the sum &H12345678 shows as "2345678H" followed by seven spaces.
    return vb::Right(vb::HexPad(sum, 7), 7) + QStringLiteral("H       ");
}

} // namespace FileRecords

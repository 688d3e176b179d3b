/*
 * Turns file content into an image, decides whether it may be loaded, and then writes it into the
 * record. parse comes first. refusalText on its result must be empty before place is called,
 * because place overwrites the buffer, the load range and the check sum.
 */
#include "buffers/FileLoad.h"

#include <algorithm>
#include <limits>

namespace FileLoad {

qint64 offsetOf(const FileRecord &rec)
{
    // A negative offset wraps into the 64 K range: -&H100 gives &HFF00.
    return rec.Load_Offset < 0 ? qint64(rec.Load_Offset) + 0x10000 : qint64(rec.Load_Offset);
}

Parsed parse(const QByteArray &content, FileKind::Kind kind, const FileRecord &rec)
{
    Parsed p;
    p.emptyFile = content.isEmpty();
    if (kind == FileKind::Kind::Hex) {
        p.reader = LoadCheck::Reader::Hex;
        p.hex = HexReader::read(content, offsetOf(rec));
    } else {
        p.reader = LoadCheck::Reader::Bin;
        // The binary image is given the record's buffer size along with the offset.
        p.hex.image = LoadedImages::fromBinary(content, offsetOf(rec), rec.Buffer.size());
    }
    return p;
}

QString refusalText(const Parsed &parsed, const QString &path, vb::Integer English_Mode)
{
    // A HEX rejection is reported before anything else. Any data byte at all then means the file
    // can be loaded; only an image with no data picks one of the three refusals.
    if (parsed.hex.error != HexReader::Error::None)
        return HexReader::errorText(parsed.hex, English_Mode);
    if (!parsed.hex.image.data.isEmpty())
        return QString();
    QString en, cn;
    if (parsed.emptyFile) {
        en = QStringLiteral("The file is empty, it is not loaded:");
        cn = QStringLiteral("文件是空的, 文件未加载:");
    } else if (parsed.reader == LoadCheck::Reader::Hex) {
        en = QStringLiteral("The HEX file holds no data record, it is not loaded:");
        cn = QStringLiteral("HEX 文件中没有数据记录, 文件未加载:");
    } else {
        en = QStringLiteral("No byte of the file fits into the buffer, it is not loaded:");
        cn = QStringLiteral("文件的数据都不在缓冲区内, 文件未加载:");
    }
    const QString crlf = QStringLiteral("\r\n");
    return (English_Mode == 0 ? en + crlf + cn : en) + crlf + crlf + path;
}

LoadCheck::RangeResult place(FileRecord &rec, const Parsed &parsed, const ModelMap &m, vb::Integer English_Mode)
{
    const LoadedImage &img = parsed.hex.image;
    const qint64 offset = offsetOf(rec);
    LoadedImages::store(img, rec.Buffer, LoadCheck::storeLimit(m, rec.isCode(), parsed.reader));
    rec.Check_Sum = img.checkSumLong();
    rec.Load_Start = static_cast<vb::Long>(offset);
    if (parsed.reader == LoadCheck::Reader::Hex) {
        rec.Load_End = LoadCheck::loadEndOf(img);
    } else {
        // A binary load ends at offset plus the length of its first span, minus 1, but never below
        // 511. For example, 100 bytes at offset 0 end at 99, raised to 511.
        qint64 count = img.spans.empty() ? 0 : img.spans.front().length;
        rec.Load_End = static_cast<vb::Long>(std::max<qint64>(offset + count - 1, 511));
    }
    LoadCheck::RangeResult r =
        LoadCheck::checkRange(m, rec.isCode(), parsed.reader, rec.Buffer, rec.Load_Start, rec.Load_End, English_Mode);
    // The range check may move Load_End, and the record keeps the checked value.
    rec.Load_End = r.Load_End;
    return r;
}

} // namespace FileLoad

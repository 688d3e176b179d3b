/*
 * Checks a load against the selected model's memory map and builds the one- or two-language texts
 * around it. checkRange sorts the model into one of three groups by family and data span. The
 * group routine then cuts Load_End, may zero forbidden buffer areas and composes the message.
 * storeLimit uses the same grouping to bound the addresses stored before the check. The remaining
 * functions only build a text or a value.
 */
#include "buffers/LoadCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LoadCheck {
namespace {

const QString CRLF = QStringLiteral("\r\n");

enum class Group { A, B, C };

// Family 6 is always group A, family 5 only when its data span exceeds 100. Families 3, 4, 5 and 7
// are otherwise group B, and all others are group C. E.g. family 5 with Data_Start 0x100 and
// Data_End 0x1FF (span 255) is A.
Group groupOf(const ModelMap &m)
{
    const vb::Long span = m.Data_End - m.Data_Start;
    if ((m.Family == 5 && span > 100) || m.Family == 6)
        return Group::A;
    if (m.Family == 3 || m.Family == 4 || m.Family == 7 || m.Family == 5)
        return Group::B;
    return Group::C;
}

// True when some byte in first .. last (clipped to the buffer) is not 0x00.
bool anyData(const QByteArray &buf, qint64 first, qint64 last)
{
    // Clipping turns a range that is inverted or lies past the buffer into no iterations, so it
    // reports false.
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, buf.size() - 1);
    for (qint64 i = first; i <= last; ++i)
        if (buf[i] != 0)
            return true;
    return false;
}

void zero(QByteArray &buf, qint64 first, qint64 last)
{
    // Same clipping as anyData; the guard below skips the fill when nothing of the range is inside
    // the buffer.
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, buf.size() - 1);
    if (first <= last)
        std::fill(buf.begin() + first, buf.begin() + last + 1, '\0');
}

QString hexText(qint64 v)
{
    return vb::Hex(static_cast<vb::Long>(v));
}

QString spaces(double n)
{
    // Rounds half to even and never goes below zero, e.g. 7.5 gives 8 blanks and -2 gives none.
    return QString(static_cast<qsizetype>(std::max(0.0, vb::roundHalfEven(n))), u' ');
}

bool isDualDataModel(const ModelMap &m)
{
    const QString name = m.Model_Name.trimmed();
    return name == QLatin1String("QMK25C88RD+") || name == QLatin1String("QMK25LE88RD+");
}

QString titleOf(Reader reader)
{
    return reader == Reader::Hex ? QStringLiteral("Open HEX file") : QStringLiteral("Open BIN file");
}

RangeResult groupA(const ModelMap &m, bool isCode, Reader reader, vb::Long loadEnd, vb::Integer em)
{
    // Group A only cuts Load_End; the buffer is not touched here, and storeLimit applies the same
    // limit to the stored bytes.
    RangeResult r{loadEnd, QString(), titleOf(reader)};
    // For a data file the limit is the data span, e.g. Data_Start 0x1000 and Data_End 0x10FF give
    // 0xFF.
    const vb::Long limit = isCode ? m.AP_End : m.Data_End - m.Data_Start;
    if (r.Load_End <= limit)
        return r;
    r.Load_End = limit;
    if (em == 0)
        r.message = QStringLiteral("文件超出最大有效空间, 超出的部分已被清除。") + CRLF + CRLF
                    + QStringLiteral("               按确定继续");
    else
        r.message = reader == Reader::Hex ? QStringLiteral("    File over the valid scope.")
                                          : QStringLiteral("File over the valid scope.");
    return r;
}

RangeResult groupB(const ModelMap &m, Reader reader, QByteArray &buf, vb::Long loadEnd, vb::Integer em)
{
    RangeResult r{loadEnd, QString(), titleOf(reader)};
    QString gap, data, over;
    // Bytes between AP_End and Data_Start belong to neither area. Any nonzero byte there is
    // reported, and the whole gap is zeroed.
    if (anyData(buf, qint64(m.AP_End) + 1, qint64(m.Data_Start) - 1)) {
        const QString from = hexText(qint64(m.AP_End) + 1), to = hexText(qint64(m.Data_Start) - 1);
        gap = em == 0 ? QStringLiteral("无效区间 ") + from + QStringLiteral(" -- ") + to
                            + QStringLiteral(" 中有数据, 这些数据已被清除。") + CRLF
                      : QStringLiteral("    File over the valid scope(") + from + QStringLiteral(" -- ") + to
                            + QStringLiteral(").");
        zero(buf, qint64(m.AP_End) + 1, qint64(m.Data_Start) - 1);
    }
    // The HEX reader looks for nonzero bytes in the data area; the binary reader only asks whether
    // the load reaches past Data_Start.
    const bool hasData = reader == Reader::Hex ? anyData(buf, m.Data_Start, m.Data_End) : r.Load_End > m.Data_Start;
    if (hasData)
        data = em == 0 ? QStringLiteral("Data Memory 空间有数据。") + CRLF : QStringLiteral("Data Memory contain datas.") + CRLF;
    if (r.Load_End > m.Data_End) {
        over = em == 0 ? QStringLiteral("文件超出最大有效空间, 超出的部分已被清除。") + CRLF
                       : QStringLiteral("    File over the valid scope.") + CRLF;
        r.Load_End = m.Data_End;
    }
    // w is the length of the longest part. The closing line is indented by half of it, or by half
    // less 5 for the English word; e.g. w 30 gives 15 or 10 blanks.
    qsizetype w = 0;
    for (const QString *part : {&gap, &data, &over}) {
        if (part->isEmpty())
            continue;
        r.message += *part + CRLF;
        w = std::max(w, part->size());
    }
    if (!r.message.isEmpty()) {
        r.message += CRLF;
        r.message += em == 0 ? spaces(w / 2.0) + QStringLiteral("按确定继续。") : spaces(w / 2.0 - 5) + QStringLiteral("Continue");
    }
    return r;
}

RangeResult groupC(const ModelMap &m, Reader reader, QByteArray &buf, vb::Long loadStart, vb::Long loadEnd,
                   vb::Integer em)
{
    RangeResult r{loadEnd, QString(), titleOf(reader)};
    const bool hex = reader == Reader::Hex;
    const qint64 S = m.Shown_End;
    const qint64 I = m.ISP_Range_Start;
    bool over = false, data = false;
    // When the load reaches the ISP range, this marks over and cuts Load_End to I - 1, e.g. I
    // 0x7000 with Load_End 0x7100 gives 0x6FFF.
    auto cutToIsp = [&] {
        if (r.Load_End >= I) {
            over = true;
            r.Load_End = static_cast<vb::Long>(I - 1);
        }
    };
    // With AP_Up_To_ISP set, HEX loads are cut at the ISP range and binary loads at S.
    if (m.AP_Up_To_ISP != vb::False) {
        if (hex) {
            cutToIsp();
        } else if (r.Load_End > S) {
            over = true;
            r.Load_End = static_cast<vb::Long>(S);
        }
    } else if (m.Family == 2) {
        // Family 2 reports a load past S as data rather than over. HEX loads test this after the
        // cut to I - 1, binary loads before it.
        if (hex) {
            cutToIsp();
            data = r.Load_End > S;
        } else {
            data = r.Load_End > S;
            cutToIsp();
        }
    } else if (hex) {
        // For the other families, HEX loads are cut to I - 1 and then to S.
        cutToIsp();
        if (r.Load_End > S) {
            r.Load_End = static_cast<vb::Long>(S);
            over = true;
        }
    } else {
        if (r.Load_End > S) {
            over = true;
            r.Load_End = static_cast<vb::Long>(S);
        }
        // Binary loads of these families also lose every byte from S + 1 up to Reserved_Start - 1.
        zero(buf, S + 1, qint64(m.Reserved_Start) - 1);
    }

    // The two dual-data models have a forbidden area from S + 1 to 0x7FFF and data from 0x8000.
    // HEX loads are judged by the bytes there, binary loads by where Load_Start and Load_End fall.
    // Either way the forbidden area is zeroed and earlier over/data results are replaced.
    const bool dual = isDualDataModel(m);
    if (dual) {
        if (hex) {
            over = anyData(buf, S + 1, 0x7FFF);
            data = anyData(buf, 0x8000, I - 1);
        } else {
            over = (loadStart > S && loadStart < 0x8000) || (r.Load_End > S && r.Load_End < 0x8000)
                   || (loadStart <= S && r.Load_End > 0x7FFF);
            data = loadStart > 0x7FFF || r.Load_End > 0x7FFF;
        }
        zero(buf, S + 1, 0x7FFF);
    } else if (hex && m.Family == 2) {
        // For HEX family 2, nonzero bytes between S and the ISP range count as data when the load
        // end did not already.
        if (!data)
            data = anyData(buf, S + 1, I - 1);
    }
    // For HEX families 0 and 1 not yet over, nonzero bytes between S and the ISP range count as
    // over and are zeroed.
    if (hex && (m.Family == 0 || m.Family == 1) && !over) {
        over = anyData(buf, S + 1, I - 1);
        if (over)
            zero(buf, S + 1, I - 1);
    }

    if (over) {
        if (em == 0)
            r.message = QStringLiteral("    File over the valid scope.") + CRLF + QStringLiteral("文件超出有效空间, 超出的部分已丢失。");
        else
            r.message = (hex ? QStringLiteral(" File over the valid scope.") : QStringLiteral("    File over the valid scope.")) + CRLF;
        // After an over, Load_End becomes Data_End; only binary loads of a dual-data model keep
        // the cut value.
        if (hex || !dual)
            r.Load_End = m.Data_End;
    }
    // The data note follows any over note after a blank line; its Chinese line is added only when
    // English_Mode is 0.
    if (data) {
        if (!r.message.isEmpty())
            r.message += CRLF + CRLF;
        if (hex)
            r.message += QStringLiteral(" Data Memory contain datas.") + CRLF
                         + (em == 0 ? QStringLiteral("  Data Memory 空间有数据。") : QString());
        else
            r.message += QStringLiteral("   Data Memory contain datas.") + CRLF
                         + (em == 0 ? QStringLiteral("     Data Memory 空间有数据。") : QString());
    }
    if (!r.message.isEmpty()) {
        QString closing = hex ? (em == 0 ? QStringLiteral("       按确定继续。") : QStringLiteral("        Continue"))
                              : (em == 0 ? QStringLiteral("         按确定继续。") : QStringLiteral("          Continue"));
        r.message += CRLF + CRLF + closing;
    }
    return r;
}

} // namespace

// Code files are checked against Data_End and data files against the data span; e.g. a span of
// 0xFF refuses offset 0x100.
bool startOffsetRefused(const FileRecord &rec, const ModelMap &m)
{
    const vb::Long limit = rec.isCode() ? m.Data_End : m.Data_End - m.Data_Start;
    return rec.Load_Offset > limit;
}

QString startOffsetText(const FileRecord &rec, vb::Integer English_Mode)
{
    QString t = QStringLiteral("Buffer Start Address Outrun the valid scope. ") + CRLF;
    if (English_Mode == 0)
        t += rec.isCode() ? QStringLiteral("   缓冲区起始地址超出有效空间。") : QStringLiteral("        缓冲区起始地址超出有效空间。");
    return t;
}

QString badChecksumText(const LineQuote &line, vb::Integer English_Mode)
{
    return (English_Mode == 0 ? QStringLiteral("校验和错:") : QStringLiteral("The checksum is error:")) + CRLF + CRLF
           + line.shown(English_Mode);
}

QString badChecksumQuestion(vb::Integer English_Mode)
{
    if (English_Mode == 0)
        return QStringLiteral("不再检测校验和, 继续加载文件请输入 Y") + CRLF + CRLF + QStringLiteral("中止加载文件, 立即返回请输入 N");
    return QStringLiteral("Not test Checksum and continue, input Y") + CRLF + CRLF + QStringLiteral("Stop Load File, input N");
}

vb::Long loadEndOf(const LoadedImage &image)
{
    // highest -1 (no data) or any value below 511 gives 511; a value above vb::Long's range is
    // held at its maximum.
    return static_cast<vb::Long>(std::clamp<qint64>(image.highest, 511, std::numeric_limits<vb::Long>::max()));
}

qint64 storeLimit(const ModelMap &m, bool isCode, Reader reader)
{
    // HEX loads start from Reserved_End and binary loads from no limit. Groups A and B then take
    // the smaller of that and their own range limit.
    qint64 limit = reader == Reader::Hex ? qint64(m.Reserved_End) : std::numeric_limits<qint64>::max();
    switch (groupOf(m)) {
    case Group::A:
        return std::min<qint64>(limit, isCode ? m.AP_End : m.Data_End - m.Data_Start);
    case Group::B:
        return std::min<qint64>(limit, m.Data_End);
    case Group::C:
        return limit;
    }
    return limit;
}

RangeResult checkRange(const ModelMap &m, bool isCode, Reader reader, QByteArray &buffer, vb::Long Load_Start,
                       vb::Long Load_End, vb::Integer English_Mode)
{
    // Only groups B and C receive the buffer, and only group C uses Load_Start.
    switch (groupOf(m)) {
    case Group::A:
        return groupA(m, isCode, reader, Load_End, English_Mode);
    case Group::B:
        return groupB(m, reader, buffer, Load_End, English_Mode);
    case Group::C:
        return groupC(m, reader, buffer, Load_Start, Load_End, English_Mode);
    }
    return {Load_End, QString(), QString()};
}

} // namespace LoadCheck

/*
 * Sorts a chosen file into project, HEX or binary: the suffix decides first, and only a file with
 * neither suffix is judged by its content.
 */
#include "buffers/FileKind.h"

#include "buffers/HexText.h"

#include <QFileInfo>

namespace FileKind {
namespace {

bool hasSuffix(const QString &path, const char *suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Reads at most three non-empty items, split at CR, LF and comma, with leading blanks skipped. Any
// item not starting with ":" makes the file binary. Content with no item at all, or only blanks,
// is binary too.
bool looksLikeHex(const QByteArray &content)
{
    int items = 0;
    qsizetype pos = HexText::bomLength(content);
    const qsizetype size = content.size();
    while (pos < size && items < 3) {
        qsizetype begin = pos;
        while (pos < size && content[pos] != '\r' && content[pos] != '\n' && content[pos] != ',')
            ++pos;
        qsizetype end = pos;
        ++pos;
        while (begin < end && (content[begin] == ' ' || content[begin] == '\t'))
            ++begin;
        if (begin == end)
            continue;
        if (content[begin] != ':')
            return false;
        ++items;
    }
    return items > 0;
}

} // namespace

bool isProject(const QString &path)
{
    return hasSuffix(path, "QMK");
}

Kind ofFile(const QString &path, const QByteArray &content)
{
    if (isProject(path))
        return Kind::Project;
    if (hasSuffix(path, "HEX"))
        return Kind::Hex;
    return looksLikeHex(content) ? Kind::Hex : Kind::Bin;
}

} // namespace FileKind

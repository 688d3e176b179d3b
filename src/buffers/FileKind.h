#pragma once
// What a chosen file is: a project file, Intel HEX text or a raw binary image. The choice looks
// at the file's own suffix (case-insensitively), never at the folders of its path.

#include <QByteArray>
#include <QString>

namespace FileKind {

enum class Kind { Project, Hex, Bin };

// ".QMK" files are projects, never code images.
bool isProject(const QString &path);
// ".HEX" files are read as HEX without looking inside; other files are HEX when their first
// three non-empty lines (items, split at line ends and commas) all begin with ":", else binary.
// A leading UTF-8 byte-order mark is not part of the first line.
Kind ofFile(const QString &path, const QByteArray &content);

} // namespace FileKind

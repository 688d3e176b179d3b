#pragma once
// Small readers of hex text shared by the buffer routines.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace HexText {
// The value of one hex digit (either case): 0..15, or -1 for any other character.
int digitValue(QChar c);
// The value of the leading hex digits of the text (no sign, no blanks skipped); 0 when it starts
// with no hex digit. `digits` receives the number of digits read.
qint64 leadingValue(const QString &text, int *digits = nullptr);
// Two upper-case hex digits of a byte.
QString byteText(quint8 b);
// The length of a UTF-8 byte-order mark at the start of the text (editors add one): 3 or 0.
qsizetype bomLength(const QByteArray &text);
} // namespace HexText

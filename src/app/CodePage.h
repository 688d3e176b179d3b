#pragma once
// The one code page of every text file and text sent as bytes: GB18030, a superset of the
// Chinese ANSI code page the tool's files were first written in, so those files read unchanged
// and every character of a QString can be written.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text as bytes of the code page.
QByteArray toSystemCodePage(const QString &text);
// The bytes as text; a byte sequence that is not valid in the code page reads as U+FFFD.
QString fromSystemCodePage(QByteArrayView bytes);

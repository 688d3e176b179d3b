#pragma once
// Text in the system code page, both ways: what the serial control sends for a text and how
// received bytes read as text, and the encoding of text files. The code page is GB18030, a
// superset of the Chinese code page the tool was written for, so every text it wrote reads back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// The text as bytes of the system code page.
QByteArray toSystemCodePage(const QString &text);
// Bytes of the system code page as text; a byte sequence that is no character reads as U+FFFD.
QString fromSystemCodePage(QByteArrayView bytes);

// A decoder that keeps an incomplete character at the end of one piece of bytes for the next
// piece, so a double-byte character split between two pieces reads whole.
class CodePageStream
{
public:
    CodePageStream();
    QString decode(QByteArrayView bytes);
    // Forgets a kept partial character.
    void reset();

private:
    QStringDecoder m_decoder;
};

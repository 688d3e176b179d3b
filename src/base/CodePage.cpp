#include "base/CodePage.h"

#include <QStringEncoder>

namespace {
constexpr const char *kCodePage = "GB18030";
} // namespace

QByteArray toSystemCodePage(const QString &text)
{
    QStringEncoder encoder(kCodePage);
    return encoder.encode(text);
}

QString fromSystemCodePage(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage);
    QString text = decoder.decode(bytes);
    // An incomplete character at the end reads as U+FFFD instead of vanishing: a NUL byte cannot
    // continue it, so the decoder gives it out; the NUL itself is taken off again.
    text += decoder.decode(QByteArrayView("\0", 1));
    text.chop(1);
    return text;
}

CodePageStream::CodePageStream() : m_decoder(kCodePage) {}

QString CodePageStream::decode(QByteArrayView bytes)
{
    return m_decoder.decode(bytes);
}

void CodePageStream::reset()
{
    m_decoder = QStringDecoder(kCodePage);
}

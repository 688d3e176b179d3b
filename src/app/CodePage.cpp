/*
 * Converts between QString and GB18030 bytes, building a fresh Qt encoder or decoder on each call.
 */
#include "app/CodePage.h"

#include <QStringDecoder>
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
    return decoder.decode(bytes);
}

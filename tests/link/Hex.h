#pragma once
// Bytes written as hex pairs with blanks, as frames are printed: hex("46 B9 6A").

#include <QByteArray>

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

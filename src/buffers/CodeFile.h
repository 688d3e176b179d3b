#pragma once
// Reading a code or data file whole before it is loaded. Only a regular file is opened (a FIFO
// would block the window in the open call, a device such as /dev/zero never ends), and at most
// kMaxBytes are read, far above any real code file.

#include "app/vb.h"

#include <QByteArray>
#include <QString>

namespace CodeFile {

constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

struct Read {
    bool ok = false;
    QByteArray content;
    QString message; // when not ok: the can't-read message naming the file and the reason
};

Read read(const QString &path, vb::Integer English_Mode);

} // namespace CodeFile

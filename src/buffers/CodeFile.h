#pragma once
// Reading a code or data file whole before it is loaded. Only a regular file is opened (a FIFO
// would block the window in the open call, a device such as /dev/zero never ends), and at most
// kMaxBytes are read, far above any real code file.

#include "base/vb.h"

#include <QByteArray>
#include <QString>

namespace CodeFile {

constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

enum class Failure { None, Unreadable, NotRegularFile, TooLarge };

struct Read {
    bool ok = false;
    QByteArray content;
    QString message; // when not ok: the can't-read message naming the file and the reason
    Failure failure = Failure::None;
    QString reason;  // when not ok: the reason alone (the system's words for Unreadable)
};

// At most maxBytes are read; a longer file is refused as TooLarge.
Read read(const QString &path, vb::Integer English_Mode, qint64 maxBytes = kMaxBytes);

// Writes the bytes to a temporary file beside path and renames it over path, so a failed write
// leaves the old file as it was and no temporary behind. False with the system's reason (no
// space left, a read-only file system, no permission) when any byte could not be written. The
// writes are unbuffered: a buffered write that fails only when the buffer is flushed at the
// rename would otherwise be renamed over the old file cut short. An existing device or FIFO is
// written into directly (on Unix), never replaced by a file.
bool writeWhole(const QString &path, const QByteArray &bytes, QString &reason);

// The message of a file that could not be written: the file and the reason.
QString cannotWriteText(const QString &path, const QString &reason, vb::Integer English_Mode);

} // namespace CodeFile

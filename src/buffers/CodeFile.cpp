#include "buffers/CodeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace CodeFile {
namespace {

QString cannotRead(const QString &path, const QString &reason, vb::Integer em)
{
    return QStringLiteral("Can not read the file:") + (em == 0 ? QStringLiteral(" / 无法读取文件:") : QString())
           + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + reason;
}

QString notRegular(vb::Integer em)
{
    return em == 0 ? QStringLiteral("Not a regular file / 不是普通文件") : QStringLiteral("Not a regular file");
}

#ifdef Q_OS_UNIX
// Opens without waiting (a FIFO would block the open until its other end comes); the descriptor
// is then switched back to blocking. -1 with the system's reason when the open fails.
int openNoWait(const QString &path, int flags, QString &reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno); // worded as the file's own errors, in Qt's language
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Hands the descriptor to the file, which closes it from then on.
bool adopt(QFile &file, int fd, QIODevice::OpenMode mode, QString &reason)
{
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    reason = file.errorString();
    return false;
}
#endif

// Opens the file for reading only when it is a regular file. On Unix the type is taken from the
// opened file itself.
bool openRegular(QFile &file, QString &reason, Failure &failure, vb::Integer em)
{
    failure = Failure::Unreadable;
#ifdef Q_OS_UNIX
    const int fd = openNoWait(file.fileName(), O_RDONLY, reason);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = notRegular(em);
        failure = Failure::NotRegularFile;
        return false;
    }
    return adopt(file, fd, QIODevice::ReadOnly, reason);
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        reason = notRegular(em);
        failure = Failure::NotRegularFile;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    return true;
#endif
}

// Writes every byte. A write that stops short (a full disk, the file size limit) reports no
// error of its own; the write of the rest then fails and leaves the system's reason behind.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

#ifdef Q_OS_UNIX
// A device or FIFO is written into, not replaced: a file renamed over it would take the place of
// the device node itself.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString &reason)
{
    QFile file(path);
    const int fd = openNoWait(path, O_WRONLY, reason);
    if (fd < 0 || !adopt(file, fd, QIODevice::WriteOnly | QIODevice::Unbuffered, reason))
        return false;
    if (writeAll(file, bytes))
        return true;
    reason = file.errorString();
    return false;
}
#endif

} // namespace

Read read(const QString &path, vb::Integer English_Mode, qint64 maxBytes)
{
    Read r;
    QFile file(path);
    QString reason;
    if (!openRegular(file, reason, r.failure, English_Mode)) {
        r.reason = reason;
        r.message = cannotRead(path, reason, English_Mode);
        return r;
    }
    r.content = file.read(maxBytes + 1);
    if (r.content.size() > maxBytes) {
        const QString mb = QString::number(maxBytes / (1024 * 1024));
        reason = English_Mode == 0 ? QStringLiteral("The file is larger than %1 MB / 文件大于 %1 MB").arg(mb)
                                   : QStringLiteral("The file is larger than %1 MB").arg(mb);
        r.failure = Failure::TooLarge;
    } else if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        r.failure = Failure::Unreadable;
    }
    if (!reason.isEmpty()) {
        r.content.clear();
        r.reason = reason;
        r.message = cannotRead(path, reason, English_Mode);
        return r;
    }
    r.failure = Failure::None;
    r.ok = true;
    return r;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString &reason)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return writeInPlace(path, bytes, reason);
#endif
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes) && file.commit();
    if (!ok) {
        reason = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

QString cannotWriteText(const QString &path, const QString &reason, vb::Integer English_Mode)
{
    return QStringLiteral("Can not write the file:") + (English_Mode == 0 ? QStringLiteral(" / 文件写入失败:") : QString())
           + QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + reason;
}

} // namespace CodeFile

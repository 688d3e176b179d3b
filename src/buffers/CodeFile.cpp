#include "buffers/CodeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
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

// Opens the file for reading only when it is a regular file. On Unix the open does not wait (a
// FIFO would block it until a writer comes) and the type is taken from the opened file itself.
bool openRegular(QFile &file, QString &reason, Failure &failure, vb::Integer em)
{
    failure = Failure::Unreadable;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = notRegular(em);
        failure = Failure::NotRegularFile;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = file.errorString();
        return false;
    }
    return true;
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
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.commit();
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

#include "buffers/CodeFile.h"

#include <QFile>
#include <QFileInfo>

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
bool openRegular(QFile &file, QString &reason, vb::Integer em)
{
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

Read read(const QString &path, vb::Integer English_Mode)
{
    Read r;
    QFile file(path);
    QString reason;
    if (!openRegular(file, reason, English_Mode)) {
        r.message = cannotRead(path, reason, English_Mode);
        return r;
    }
    r.content = file.read(kMaxBytes + 1);
    if (r.content.size() > kMaxBytes) {
        reason = English_Mode == 0 ? QStringLiteral("The file is larger than 64 MB / 文件大于 64 MB")
                                   : QStringLiteral("The file is larger than 64 MB");
    } else if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
    }
    if (!reason.isEmpty()) {
        r.content.clear();
        r.message = cannotRead(path, reason, English_Mode);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace CodeFile

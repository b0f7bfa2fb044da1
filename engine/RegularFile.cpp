#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

// Where a link leads, when that is somewhere inside the folder it lies in; empty otherwise.
QString TargetInsideFolder(const QFileInfo& link) {
    const QString target = link.canonicalFilePath();
    const QString folder = link.absoluteDir().canonicalPath();
    if (target.isEmpty() || folder.isEmpty())
        return {};
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return target.startsWith(prefix) ? target : QString();
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

int OpenNoFollow(const QString& path) {
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

bool OpenForReading(const QString& path, QFile& file) {
    int fd = OpenNoFollow(path);
    if (fd < 0 && errno == ELOOP) {
        // A link: followed only when it stays in the folder. Its resolved path holds no link.
        const QString target = TargetInsideFolder(QFileInfo(path));
        if (target.isEmpty())
            return false;
        fd = OpenNoFollow(target);
    }
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    // A regular file never makes a read wait, so blocking reads are safe from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

#else

bool OpenForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (!IsOffered(info))
        return false;
    file.setFileName(info.isSymLink() ? info.canonicalFilePath() : path);
    return file.open(QIODevice::ReadOnly);
}

#endif

bool IsOffered(const QFileInfo& entry) {
    if (entry.isSymLink())
        return !TargetInsideFolder(entry).isEmpty() && QFileInfo(entry.canonicalFilePath()).isFile();
    return entry.isFile();
}

} // namespace RegularFile

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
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

int OpenNoFollow(const QByteArray& path) {
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray Resolved(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

// The stored name's path, as bytes, under the folder's.
QByteArray StoredPath(const QString& folder, const QByteArray& storedName) {
    return QFile::encodeName(folder) + '/' + storedName;
}

// Where a link leads, as bytes, when that is somewhere inside the folder it lies in; empty
// otherwise. Bytes all the way, so that no name is lost to decoding.
QByteArray TargetInsideFolder(const QString& folder, const QByteArray& storedName) {
    const QByteArray target = Resolved(StoredPath(folder, storedName));
    QByteArray prefix = Resolved(QFile::encodeName(folder));
    if (target.isEmpty() || prefix.isEmpty())
        return {};
    if (!prefix.endsWith('/'))
        prefix += '/';
    return target.startsWith(prefix) ? target : QByteArray();
}

} // namespace

bool OpenForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    return OpenForReading(info.path(), QFile::encodeName(info.fileName()), file);
}

bool OpenForReading(const QString& folder, const QByteArray& storedName, QFile& file) {
    int fd = OpenNoFollow(StoredPath(folder, storedName));
    if (fd < 0 && errno == ELOOP) {
        // A link: followed only when it stays in the folder. Its resolved path holds no link.
        const QByteArray target = TargetInsideFolder(folder, storedName);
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

bool IsOffered(const QString& folder, const QByteArray& storedName) {
    struct stat status;
    if (::lstat(StoredPath(folder, storedName).constData(), &status) != 0)
        return false;
    if (S_ISREG(status.st_mode))
        return true;
    if (!S_ISLNK(status.st_mode))
        return false;
    const QByteArray target = TargetInsideFolder(folder, storedName);
    return !target.isEmpty() && ::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

#else

bool OpenForReading(const QString& folder, const QByteArray& storedName, QFile& file) {
    return OpenForReading(QDir(folder).filePath(QFile::decodeName(storedName)), file);
}

bool IsOffered(const QString& folder, const QByteArray& storedName) {
    return IsOffered(QFileInfo(QDir(folder).filePath(QFile::decodeName(storedName))));
}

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
        return !TargetInsideFolder(entry).isEmpty() &&
               QFileInfo(entry.canonicalFilePath()).isFile();
    return entry.isFile();
}

} // namespace RegularFile

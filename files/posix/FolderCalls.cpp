#include "FolderCalls.h"

#include "Descriptor.h"
#include "LinkTarget.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderCalls {

namespace {

// O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
int OpenNoFollow(int folder, const QByteArray& name) {
    int fd;
    do
        fd = ::openat(folder, name.constData(),
                      O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

int OpenFolder(const QByteArray& path) {
#ifdef O_PATH
    const int access = O_PATH;
#else
    const int access = O_RDONLY;
#endif
    int fd;
    do
        fd = ::open(path.constData(), access | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

QByteArray PathNow(int folder, const QByteArray& fallback) {
#ifdef __linux__
    char path[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder);
    const ssize_t n = ::readlink(link.constData(), path, sizeof path);
    if (n > 0 && n < ssize_t(sizeof path) && path[0] == '/')
        return QByteArray(path, n);
#endif
    return fallback;
}

UntrustedFile::Status OpenUntrusted(int folder, const QByteArray& fallbackPath,
                                    const QByteArray& storedName, bool followLinkInFolder,
                                    QFile& file) {
    using Status = UntrustedFile::Status;
    int fd = OpenNoFollow(folder, storedName);
    if (fd < 0 && errno == ELOOP) {
        if (!followLinkInFolder)
            return Status::Link;
        // The resolved path holds no link, so opening it cannot be led elsewhere.
        const QString here = QFile::decodeName(PathNow(folder, fallbackPath));
        const QByteArray target = LinkTargetInsideFolder(here, storedName);
        if (target.isEmpty())
            return Status::Link;
        fd = OpenNoFollow(AT_FDCWD, target);
    }
    if (fd < 0)
        return Status::Unreadable;
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return known ? Status::NotRegular : Status::Unreadable;
    }
    // A regular file never makes a read wait, so blocking reads are safe from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::Unreadable;
    }
    return Status::Read;
}

QList<FolderEntry> TakeEntries(DIR* listing) {
    QList<FolderEntry> entries;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        entries.append({QByteArray(entry->d_name), entry->d_type == DT_DIR});
    }
    ::closedir(listing);
    return entries;
}

bool SyncFolder(int folder) {
    // A search-only handle cannot be flushed; the folder opened for reading can.
    const Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.valid())
        return errno == EACCES;
    return ::fsync(readable.get()) == 0 || errno == EINVAL || errno == EROFS;
}

bool ReplaceDurably(int folder, const QByteArray& name, const QByteArray& temporary,
                    const QByteArray& bytes) {
    Descriptor file(::openat(folder, temporary.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return false;
    // One write: on a full disk it comes up short, and the short file is thrown away below.
    const bool written =
        ::write(file.get(), bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()) &&
        ::fsync(file.get()) == 0 && file.Close();
    if (!written || ::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    // The rename itself is on the disk only once the folder is.
    return SyncFolder(folder);
}

} // namespace FolderCalls

#include "UntrustedFile.h"

#include "FolderEntries.h"
#include "LinkTarget.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
int OpenNoFollow(const QByteArray& path) {
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

UntrustedFile::Status UntrustedFile::open(const QString& folder, const QByteArray& storedName,
                                          bool followLinkInFolder, QFile& file) {
    int fd = OpenNoFollow(StoredPath(folder, storedName));
    if (fd < 0 && errno == ELOOP) {
        if (!followLinkInFolder)
            return Status::Link;
        // The resolved path holds no link, so opening it cannot be led elsewhere.
        const QByteArray target = LinkTargetInsideFolder(folder, storedName);
        if (target.isEmpty())
            return Status::Link;
        fd = OpenNoFollow(target);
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

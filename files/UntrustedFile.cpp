#include "UntrustedFile.h"

#include "LinkTarget.h"

#include <QFile>
#include <QFileInfo>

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

ssize_t ReadSome(int fd, char* into, size_t size) {
    ssize_t n;
    do
        n = ::read(fd, into, size);
    while (n < 0 && errno == EINTR);
    return n;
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

UntrustedFile::Status UntrustedFile::read(const QString& path, const ReadPolicy& policy,
                                          const std::function<void(QByteArrayView)>& onChunk) {
    const QFileInfo info(path);
    QFile file;
    const Status opened =
        open(info.path(), QFile::encodeName(info.fileName()), policy.followLinkInFolder, file);
    if (opened != Status::Read)
        return opened;
    const int fd = file.handle();

    // The file may grow while it is read; the cap holds for what is read, not for what fstat saw.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total >= policy.sizeCap) {
            // One byte more tells a file of exactly sizeCap bytes from a longer one.
            char probe;
            const ssize_t n = ReadSome(fd, &probe, 1);
            return n == 0 ? Status::Read : n > 0 ? Status::TooLarge : Status::Unreadable;
        }
        const size_t want = size_t(qMin<qint64>(buffer.size(), policy.sizeCap - total));
        const ssize_t n = ReadSome(fd, buffer.data(), want);
        if (n < 0)
            return Status::Unreadable;
        if (n == 0)
            return Status::Read;
        total += n;
        onChunk(QByteArrayView(buffer.constData(), n));
    }
}

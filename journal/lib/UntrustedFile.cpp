#include "UntrustedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

UntrustedFile::Status UntrustedFile::read(const QString& path, qint64 readCap,
                                          const std::function<void(QByteArrayView)>& onChunk) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ELOOP ? Status::Link : Status::Unreadable;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return Status::Unreadable;
    if (!S_ISREG(st.st_mode))
        return Status::NotRegular;

    // The file may grow while it is read; the cap holds for what is read, not for what fstat saw.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total >= readCap) {
            // One byte more tells a file of exactly readCap bytes from a longer one.
            char probe;
            ssize_t n;
            do
                n = ::read(fd.get(), &probe, 1);
            while (n < 0 && errno == EINTR);
            return n == 0 ? Status::Read : n > 0 ? Status::TooLarge : Status::Unreadable;
        }
        const size_t want = size_t(qMin<qint64>(buffer.size(), readCap - total));
        const ssize_t n = ::read(fd.get(), buffer.data(), want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Status::Unreadable;
        if (n == 0)
            return Status::Read;
        total += n;
        onChunk(QByteArrayView(buffer.constData(), n));
    }
}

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

UntrustedFile::Contents UntrustedFile::read(const QString& path, qint64 sizeCap) {
    Contents out;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(),
                                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        out.status = errno == ELOOP ? Status::Link : Status::Unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        out.status = Status::Unreadable;
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.status = Status::NotRegular;
        return out;
    }
    if (st.st_size > sizeCap) {
        out.status = Status::TooLarge;
        return out;
    }

    // The file may grow while it is read; the cap holds for what is read, not for what fstat saw.
    out.bytes.resize(qsizetype(st.st_size) + 4096);
    qsizetype total = 0;
    for (;;) {
        if (total == out.bytes.size()) {
            if (total > sizeCap) {
                out.bytes.clear();
                out.status = Status::TooLarge;
                return out;
            }
            out.bytes.resize(qMin<qsizetype>(total * 2, sizeCap + 1));
        }
        const ssize_t n =
            ::read(fd.get(), out.bytes.data() + total, size_t(out.bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.bytes.clear();
            out.status = Status::Unreadable;
            return out;
        }
        if (n == 0)
            break;
        total += n;
    }
    if (total > sizeCap) {
        out.bytes.clear();
        out.status = Status::TooLarge;
        return out;
    }
    out.bytes.truncate(total);
    out.status = Status::Read;
    return out;
}

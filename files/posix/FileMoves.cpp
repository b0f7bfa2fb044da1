#include "FileMoves.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Local(const QString& name) {
    return QFile::encodeName(name);
}

// A file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace

bool ReplaceDurably(const QString& folder, const QString& name, const QString& temporaryName,
                    const QByteArray& bytes) {
    const Descriptor dir(::open(Local(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return false;
    const QByteArray temporary = Local(temporaryName);
    Descriptor file(::openat(dir.get(), temporary.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return false;
    // One write: on a full disk it comes up short, and the short file is thrown away below.
    const bool written =
        ::write(file.get(), bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()) &&
        ::fsync(file.get()) == 0 && file.Close();
    if (!written ||
        ::renameat(dir.get(), temporary.constData(), dir.get(), Local(name).constData()) != 0) {
        ::unlinkat(dir.get(), temporary.constData(), 0);
        return false;
    }
    // The rename itself is on the disk only once the folder is; a file system that cannot sync
    // a folder (some network shares) has done all it can.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        return false;
    return true;
}

MoveResult MoveWithoutReplacing(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, Local(from).constData(), AT_FDCWD, Local(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    return errno == EEXIST ? MoveResult::TargetExists : MoveResult::Failed;
}

bool ReplaceWith(const QString& from, const QString& to) {
    return std::rename(Local(from).constData(), Local(to).constData()) == 0;
}

bool RemoveFile(const QString& path) {
    return ::unlink(Local(path).constData()) == 0 || errno == ENOENT;
}

void MatchNewFilePermissions(const QString& path) {
    // What any new file of the user's gets, which their umask decides.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(Local(path).constData(), 0666 & ~mask);
}

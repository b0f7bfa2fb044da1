/*
 * Makes and removes odd folder entries by direct system calls and turns each call's result into
 * yes or no. Paths pass through one encoding helper, while stored names are joined on as raw
 * bytes. Two parts need a second process: the lock, whose child lives from constructor to
 * destructor and is steered over two pipes, and the unprivileged run, whose child gives its result
 * as an exit code.
 */
#include "TestFileSystem.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestFileSystem {

namespace {

QByteArray Local(const QString& path) {
    return QFile::encodeName(path);
}

// Only the folder is encoded; the name's bytes are appended untouched, so a name that is not valid
// text still reaches the system as given.
QByteArray StoredPath(const QString& folder, const QByteArray& storedName) {
    return Local(folder) + '/' + storedName;
}

} // namespace

bool CanMakeFifos() {
    return true;
}

bool MakeFifo(const QString& path) {
    return ::mkfifo(Local(path).constData(), 0666) == 0;
}

bool CanMakeSymbolicLinks() {
    return true;
}

bool MakeSymbolicLink(const QString& target, const QString& path) {
    return ::symlink(Local(target).constData(), Local(path).constData()) == 0;
}

bool RemoveLink(const QString& path) {
    return ::unlink(Local(path).constData()) == 0;
}

bool MakeHardLink(const QString& existing, const QString& path) {
    return ::link(Local(existing).constData(), Local(path).constData()) == 0;
}

QString EndlessDevice() {
    return QStringLiteral("/dev/zero");
}

bool CanStoreName(const QByteArray& storedName) {
    return !storedName.isEmpty() && !storedName.contains('/') && !storedName.contains('\0');
}

bool WriteStoredName(const QString& folder, const QByteArray& storedName, const QByteArray& bytes) {
    // O_EXCL makes an existing name fail, even a dangling link, so nothing already there is
    // overwritten.
    const int fd =
        ::open(StoredPath(folder, storedName).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The close stands first so that the descriptor is closed even after a short or failed write.
    return ::close(fd) == 0 && written;
}

bool LinkStoredName(const QString& folder, const QByteArray& storedName, const QString& target) {
    return ::symlink(Local(target).constData(), StoredPath(folder, storedName).constData()) == 0;
}

bool RemoveStoredName(const QString& folder, const QByteArray& storedName) {
    return ::unlink(StoredPath(folder, storedName).constData()) == 0;
}

std::optional<unsigned> SetNewFileMask(unsigned mask) {
    return unsigned(::umask(mode_t(mask)));
}

struct ForeignLock::Holder {
    pid_t child = -1;
    int release = -1; // the child lets go once this closes or gets a byte
    bool held = false;
};

ForeignLock::ForeignLock(const QString& path) : holder_(std::make_unique<Holder>()) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0)
        return;
    if (::pipe(release) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    holder_->child = ::fork();
    if (holder_->child < 0) {
        for (int fd : {ready[0], ready[1], release[0], release[1]})
            ::close(fd);
        return;
    }
    if (holder_->child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // The child opens and locks the file itself, because record locks are not inherited across
        // a fork. F_WRLCK needs a descriptor open for writing.
        const int fd = ::open(Local(path).constData(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET; // l_len 0: the whole file, however long it grows
        char byte = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'L' : 'F';
        [[maybe_unused]] ssize_t n = ::write(ready[1], &byte, 1);
        // Blocks until the parent closes its end of the pipe; the exit that follows drops the
        // lock.
        n = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    holder_->release = release[1];
    char byte = 0;
    // A child that dies before it reports gives end of file here, since the parent has closed its
    // own write end, and the lock counts as not held.
    holder_->held = ::read(ready[0], &byte, 1) == 1 && byte == 'L';
    ::close(ready[0]);
}

ForeignLock::~ForeignLock() {
    if (holder_->release >= 0)
        ::close(holder_->release);
    // The wait must follow the close: the child exits only after its read returns. Once it is
    // reaped, the lock is gone.
    if (holder_->child > 0)
        ::waitpid(holder_->child, nullptr, 0);
}

bool ForeignLock::Held() const {
    return holder_->held;
}

std::optional<int> RunWithoutPrivileges(const std::function<int()>& work) {
    // Kept out of the work's range of results, so this exit code can only mean that the
    // capabilities were not dropped.
    const int noCapabilities = 125;
    const pid_t child = ::fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 of the call takes two structures, 32 capabilities in each; all zero clears
        // every set.
        __user_cap_data_struct none[2] = {};
        if (::syscall(SYS_capset, &header, none) != 0)
            ::_exit(noCapabilities);
        ::_exit(work());
    }
    int status = 0;
    // A child ended by a signal has no exit code, so a crash in the work gives nothing, not a
    // number.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == noCapabilities)
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace TestFileSystem

#include "OpenedFolder.h"

#include "Descriptor.h"
#include "FolderCalls.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Locks of the open file itself where the system has them (Linux): a classic record lock
// belongs to the process and goes as soon as the process closes any descriptor of that file,
// which a look at the lock from this same process would do.
#ifdef F_OFD_SETLK
constexpr int SetLock = F_OFD_SETLK;
constexpr int GetLock = F_OFD_GETLK;
#else
constexpr int SetLock = F_SETLK;
constexpr int GetLock = F_GETLK;
#endif

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0; // open-file locks want 0 here
    return lock;
}

bool IsLockFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

OpenedFolder::TakenLock OpenedFolder::TakeLock(const QString& name) const {
    TakenLock result;
    if (handle_ < 0)
        return result;
    const QByteArray local = QFile::encodeName(name);
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(int(handle_), local.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::openat(int(handle_), local.constData(), flags | O_CREAT | O_EXCL, 0666);
        result.made = fd >= 0;
        if (result.made)
            FolderCalls::SyncFolder(int(handle_));
        else if (errno == EEXIST) // made by another meanwhile
            fd = ::openat(int(handle_), local.constData(), flags);
    }
    Descriptor file(fd);
    if (!file.valid() || !IsLockFile(file.get()))
        return result;
    struct flock lock = WholeFile(F_WRLCK);
    if (::fcntl(file.get(), SetLock, &lock) == 0) {
        result.taken = LockTaken::Taken;
    } else if (errno == EACCES || errno == EAGAIN) {
        result.taken = LockTaken::HeldElsewhere;
        return result;
    } else {
        // ENOLCK and the like: some network mounts keep no record locks.
        result.taken = LockTaken::NoLocks;
    }
    result.lock = std::make_unique<FolderLock>(qintptr(file.release()));
    return result;
}

OpenedFolder::LockState OpenedFolder::LockStateOf(const QString& name) const {
    if (handle_ < 0)
        return LockState::Unknown;
    const Descriptor file(::openat(int(handle_), QFile::encodeName(name).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid())
        return errno == ENOENT ? LockState::Missing : LockState::Unknown;
    if (!IsLockFile(file.get()))
        return LockState::Unknown;
    struct flock lock = WholeFile(F_WRLCK);
    if (::fcntl(file.get(), GetLock, &lock) != 0)
        return LockState::Unknown;
    return lock.l_type == F_UNLCK ? LockState::Free : LockState::Held;
}

FolderLock::~FolderLock() {
    if (handle_ >= 0)
        ::close(int(handle_));
}

void FolderLock::RemoveFile(const OpenedFolder& folder, const QString& name) {
    // Removed while still held, so nobody takes a lock on a file that is going away.
    folder.Remove(name);
    if (handle_ >= 0)
        ::close(int(handle_));
    handle_ = -1;
}

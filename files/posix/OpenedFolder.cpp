#include "OpenedFolder.h"

#include "FolderCalls.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenWith(int folder, const QByteArray& name, int access) {
    int fd;
    do
        fd = ::openat(folder, name.constData(),
                      access | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                      0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Read as well as write: the end of the file is looked at before appending. A file this account
// may write but not read is still appended to, without that look.
int OpenForAppend(int folder, const QString& name) {
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = OpenWith(folder, encoded, O_RDWR);
    return fd < 0 && errno == EACCES ? OpenWith(folder, encoded, O_WRONLY) : fd;
}

// False when another computer holds the lock through the whole wait. A file system that keeps
// no record locks (some network mounts answer ENOLCK) is written without one, in one append, as
// before: refusing it would leave that classroom without any results.
bool LockWithin(int fd, std::chrono::milliseconds wait) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // the whole file, however long it grows
    const auto step = std::chrono::milliseconds(20);
    for (auto waited = std::chrono::milliseconds(0);; waited += step) {
        if (::fcntl(fd, F_SETLK, &lock) == 0)
            return true;
        if (errno != EACCES && errno != EAGAIN && errno != EINTR)
            return true;
        if (waited >= wait)
            return false;
        QThread::msleep(step.count());
    }
}

// Whether the file is empty or its last two bytes are CR LF.
bool EndsWithLineEnd(int fd, off_t size) {
    if (size == 0)
        return true;
    if (size < 2)
        return false;
    char tail[2];
    const ssize_t got = ::pread(fd, tail, 2, size - 2);
    if (got < 0 && errno == EBADF)
        return true; // opened for writing only: the end cannot be seen
    return got == 2 && tail[0] == '\r' && tail[1] == '\n';
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool AppendLocked(int fd, const QByteArray& block) {
    struct stat status;
    // Looked at again under the lock: a link may have been made while the lock was awaited.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1)
        return false;
    const off_t before = status.st_size;
    const QByteArray bytes = EndsWithLineEnd(fd, before) ? block : QByteArray("\r\n") + block;
    if (WriteAll(fd, bytes) && ::fdatasync(fd) == 0)
        return true;
    // Whatever part of the block went out comes off again, so the next append starts on a
    // whole line; the lock keeps other computers from having written behind it meanwhile.
    while (::ftruncate(fd, before) != 0 && errno == EINTR) {
    }
    return false;
}

} // namespace

OpenedFolder::OpenedFolder(QString path)
    : path_(std::move(path)), handle_(FolderCalls::OpenFolder(QFile::encodeName(path_))) {}

OpenedFolder::~OpenedFolder() {
    if (handle_ >= 0)
        ::close(int(handle_));
}

bool OpenedFolder::IsOpen() const {
    return handle_ >= 0;
}

bool OpenedFolder::AppendBlock(const QString& fileName, const QByteArray& block,
                               std::chrono::milliseconds lockWait) const {
    // A folder that could not be opened takes nothing; the callers keep the block.
    if (handle_ < 0)
        return false;
    const int fd = OpenForAppend(int(handle_), fileName);
    if (fd < 0)
        return false;
    struct stat status;
    // Checked before locking: a FIFO or a device is never written, not even waited on, and a
    // file with a second link may be somebody else's file under another name.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    if (ok) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ok = LockWithin(fd, lockWait) && AppendLocked(fd, block);
    }
    ::close(fd); // also releases the lock
    return ok;
}

/*
 * Describes what stands under a path by a single lstat, which looks at a link itself. Both LookAt
 * forms build the stored bytes and go through LookAtStoredPath, while AnythingAt calls lstat
 * itself because it needs errno.
 */
#include "FileStatus.h"

#include "FolderEntries.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

qint64 Nanoseconds(const struct timespec& t) {
    // Keeps changes within one second apart: 5 s and 20 ns give 5000000020.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    return EntryKind::Other;
}

} // namespace

std::optional<EntryStatus> LookAtStoredPath(const QByteArray& path) {
    struct stat st {};
    // Every failure gives nothing, a forbidden folder as well as a missing name; AnythingAt tells
    // these apart.
    if (::lstat(path.constData(), &st) != 0)
        return std::nullopt;
    EntryStatus status;
    status.kind = KindOf(st.st_mode);
    // The values follow the field order of FileIdentity; the two times have the same type, so
    // swapping them would still compile.
    status.identity = {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                       Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
    status.links = qint64(st.st_nlink);
    return status;
}

std::optional<EntryStatus> LookAt(const QString& folder, const QByteArray& storedName) {
    return LookAtStoredPath(StoredPath(folder, storedName));
}

std::optional<EntryStatus> LookAt(const QString& path) {
    return LookAtStoredPath(QFile::encodeName(path));
}

bool AnythingAt(const QString& path) {
    struct stat st {};
    // A folder on the way that is a file (a data folder under a home that is not one) means
    // nothing stands there either.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ||
           (errno != ENOENT && errno != ENOTDIR);
}

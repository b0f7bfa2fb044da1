/*
 * Opens, lists, inspects, replaces, moves and removes entries through the handle the folder was
 * opened with, so the work stays with that folder even when its path is renamed. A negative handle
 * makes each call fail before it touches the disk. Names are looked up relative to the handle; in
 * Look, only a followed link goes through a full path, built from where the folder is now. A move
 * and a removal flush the folder afterwards, but differ in what a failed flush means.
 */
#include "OpenedFolder.h"

#include "Descriptor.h"
#include "FolderCalls.h"
#include "LinkTarget.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Local(const QString& name) {
    return QFile::encodeName(name);
}

// A link is described as itself, not as what it points to. A failed look gives nothing, a missing
// entry included; kinds other than these three keep the one EntryStatus starts with.
std::optional<EntryStatus> StatusAt(int folder, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    EntryStatus status;
    if (S_ISREG(st.st_mode))
        status.kind = EntryKind::File;
    else if (S_ISDIR(st.st_mode))
        status.kind = EntryKind::Folder;
    else if (S_ISLNK(st.st_mode))
        status.kind = EntryKind::Link;
    // One number for both parts: 2 s and 5 ns give 2000000005.
    const auto ns = [](const struct timespec& t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    status.identity = {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim),
                       ns(st.st_ctim)};
    status.links = qint64(st.st_nlink);
    return status;
}

} // namespace

UntrustedFile::Status OpenedFolder::Open(const QByteArray& storedName, bool followLinkInFolder,
                                         QFile& file) const {
    if (handle_ < 0)
        return UntrustedFile::Status::Unreadable;
    return FolderCalls::OpenUntrusted(int(handle_), Local(path_), storedName, followLinkInFolder,
                                      file);
}

std::optional<QList<FolderEntry>> OpenedFolder::List() const {
    if (handle_ < 0)
        return std::nullopt;
    // The kept handle may be search-only, which cannot be listed, so the same folder is opened
    // again through it for reading.
    Descriptor readable(::openat(int(handle_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable.valid())
        return std::nullopt;
    DIR* dir = ::fdopendir(readable.get());
    if (!dir)
        return std::nullopt;
    readable.release(); // the listing closes it
    return FolderCalls::TakeEntries(dir);
}

std::optional<EntryStatus> OpenedFolder::Look(const QByteArray& storedName,
                                              bool followLinkInFolder) const {
    if (handle_ < 0)
        return std::nullopt;
    std::optional<EntryStatus> status = StatusAt(int(handle_), storedName);
    if (!status || status->kind != EntryKind::Link || !followLinkInFolder)
        return status;
    // The resolved path holds no link, so what is looked at there is what a reader opens.
    const QString here = QFile::decodeName(FolderCalls::PathNow(int(handle_), Local(path_)));
    const QByteArray target = LinkTargetInsideFolder(here, storedName);
    // A target outside the folder, or one that does not resolve, leaves the caller with the status
    // of the link itself.
    if (target.isEmpty())
        return status;
    return StatusAt(AT_FDCWD, target);
}

bool OpenedFolder::ReplaceDurably(const QString& name, const QString& temporaryName,
                                  const QByteArray& bytes) const {
    return handle_ >= 0 &&
           FolderCalls::ReplaceDurably(int(handle_), Local(name), Local(temporaryName), bytes);
}

MoveResult OpenedFolder::MoveWithoutReplacing(const QString& from, const QString& to) const {
    if (handle_ < 0)
        return MoveResult::Failed;
    if (::renameat2(int(handle_), Local(from).constData(), int(handle_), Local(to).constData(),
                    RENAME_NOREPLACE) == 0) {
        // Moved all the same when the folder cannot be flushed: the new name stands.
        FolderCalls::SyncFolder(int(handle_));
        return MoveResult::Moved;
    }
    return errno == EEXIST ? MoveResult::TargetExists : MoveResult::Failed;
}

bool OpenedFolder::Remove(const QString& name) const {
    if (handle_ < 0)
        return false;
    // A name that is already gone counts as removed.
    if (::unlinkat(int(handle_), Local(name).constData(), 0) != 0)
        return errno == ENOENT;
    // False here means the name is gone but the folder could not be flushed.
    return FolderCalls::SyncFolder(int(handle_));
}

#include "OpenedFolder.h"

#include "FileMoves.h"
#include "LinkTarget.h"
#include "NativePath.h"

#include <QFile>

// The folder's handle is held without FILE_SHARE_DELETE, so nobody renames, moves or deletes it
// while the program runs: its path goes on naming the folder that was opened, and the calls by
// path reach exactly its files.

bool OpenedFolder::IsOpen() const {
    return HANDLE(handle_) != INVALID_HANDLE_VALUE;
}

UntrustedFile::Status OpenedFolder::Open(const QByteArray& storedName, bool followLinkInFolder,
                                         QFile& file) const {
    if (!IsOpen())
        return UntrustedFile::Status::Unreadable;
    return UntrustedFile::open(path_, storedName, followLinkInFolder, file);
}

std::optional<QList<FolderEntry>> OpenedFolder::List() const {
    if (!IsOpen())
        return std::nullopt;
    return ListFolder(path_);
}

std::optional<EntryStatus> OpenedFolder::Look(const QByteArray& storedName,
                                              bool followLinkInFolder) const {
    if (!IsOpen())
        return std::nullopt;
    std::optional<EntryStatus> status = LookAt(path_, storedName);
    if (!status || status->kind != EntryKind::Link || !followLinkInFolder)
        return status;
    const QByteArray target = LinkTargetInsideFolder(path_, storedName);
    return target.isEmpty() ? status : LookAtStoredPath(target);
}

bool OpenedFolder::ReplaceDurably(const QString& name, const QString& temporaryName,
                                  const QByteArray& bytes) const {
    return IsOpen() && ::ReplaceDurably(path_, name, temporaryName, bytes);
}

MoveResult OpenedFolder::MoveWithoutReplacing(const QString& from, const QString& to) const {
    if (!IsOpen())
        return MoveResult::Failed;
    return ::MoveWithoutReplacing(path_ + u'/' + from, path_ + u'/' + to);
}

// DeleteFile is on the disk of a local volume when it returns; a share's server decides.
bool OpenedFolder::Remove(const QString& name) const {
    return IsOpen() && RemoveFile(path_ + u'/' + name);
}

#include "FileStatus.h"

#include "FolderEntries.h"
#include "NativePath.h"

#include <QFile>

namespace {

// Opened for its record alone, with every kind of sharing, so that looking never stands in the
// way of a writer; a link is opened as itself.
std::optional<EntryStatus> LookAtNative(const std::wstring& path) {
    const Handle entry(
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry.valid())
        return std::nullopt;
    return StatusOf(entry.get());
}

} // namespace

std::optional<EntryStatus> LookAtStoredPath(const QByteArray& path) {
    return LookAtNative(NativeStoredPath(path));
}

std::optional<EntryStatus> LookAt(const QString& folder, const QByteArray& storedName) {
    return LookAtStoredPath(StoredPath(folder, storedName));
}

std::optional<EntryStatus> LookAt(const QString& path) {
    return LookAtNative(NativePath(path));
}

bool AnythingAt(const QString& path) {
    const DWORD attributes = GetFileAttributesW(NativePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

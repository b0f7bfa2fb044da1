#include "UntrustedFile.h"

#include "FolderEntries.h"
#include "LinkTarget.h"
#include "NativePath.h"

#include <QFile>

#include <fcntl.h>
#include <io.h>

namespace {

// A link (any reparse point) is opened as itself, never followed; a folder opens too, so that
// it is told from a missing name.
HANDLE OpenNoFollow(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

UntrustedFile::Status UntrustedFile::open(const QString& folder, const QByteArray& storedName,
                                          bool followLinkInFolder, QFile& file) {
    Handle opened(OpenNoFollow(NativeStoredPath(StoredPath(folder, storedName))));
    if (!opened.valid())
        return Status::Unreadable;
    std::optional<EntryStatus> status = StatusOf(opened.get());
    if (status && status->kind == EntryKind::Link) {
        if (!followLinkInFolder)
            return Status::Link;
        // The resolved path holds no link, so opening it cannot be led elsewhere.
        const QByteArray target = LinkTargetInsideFolder(folder, storedName);
        if (target.isEmpty())
            return Status::Link;
        opened.reset(OpenNoFollow(NativeStoredPath(target)));
        if (!opened.valid())
            return Status::Unreadable;
        status = StatusOf(opened.get());
    }
    if (!status)
        return Status::Unreadable;
    if (status->kind != EntryKind::File)
        return Status::NotRegular;
    const int descriptor = _open_osfhandle(intptr_t(opened.get()), _O_RDONLY | _O_BINARY);
    if (descriptor < 0)
        return Status::Unreadable;
    opened.release(); // the descriptor owns the handle now
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return Status::Unreadable;
    }
    return Status::Read;
}

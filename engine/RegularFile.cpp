#include "RegularFile.h"

#include "FileStatus.h"
#include "FolderEntries.h"
#include "LinkTarget.h"
#include "UntrustedFile.h"

#include <QFile>
#include <QFileInfo>

namespace RegularFile {

bool OpenForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    return OpenForReading(info.path(), StoredName(info.fileName()), file);
}

// Class lists and pictures are often links to a shared copy in the same folder; the callers cap
// the size themselves, each with its own message.
bool OpenForReading(const QString& folder, const QByteArray& storedName, QFile& file) {
    return UntrustedFile::open(folder, storedName, true, file) == UntrustedFile::Status::Read;
}

bool IsOffered(const QString& folder, const QByteArray& storedName) {
    const std::optional<EntryStatus> entry = LookAt(folder, storedName);
    if (!entry || entry->kind == EntryKind::Folder || entry->kind == EntryKind::Other)
        return false;
    if (entry->kind == EntryKind::File)
        return true;
    // The resolved path holds no link, so what is looked at there is what a reader opens.
    const QByteArray target = LinkTargetInsideFolder(folder, storedName);
    if (target.isEmpty())
        return false;
    const std::optional<EntryStatus> resolved = LookAtStoredPath(target);
    return resolved && resolved->kind == EntryKind::File;
}

} // namespace RegularFile

#include "RegularFile.h"

#include "OpenedFolder.h"

#include <QFile>

namespace RegularFile {

// Class lists and pictures are often links to a shared copy in the same folder; the callers cap
// the size themselves, each with its own message.
constexpr bool kFollowLinkInFolder = true;

bool OpenForReading(const OpenedFolder& folder, const QByteArray& storedName, QFile& file) {
    return folder.Open(storedName, kFollowLinkInFolder, file) == UntrustedFile::Status::Read;
}

bool IsOffered(const OpenedFolder& folder, const QByteArray& storedName) {
    const std::optional<EntryStatus> entry = folder.Look(storedName, kFollowLinkInFolder);
    return entry && entry->kind == EntryKind::File;
}

} // namespace RegularFile

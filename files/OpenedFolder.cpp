/*
 * Reads a file of the folder in two steps: opening it by its stored name, then passing its bytes
 * on in chunks.
 */
#include "OpenedFolder.h"

#include <QFile>

UntrustedFile::Status OpenedFolder::Read(const QString& fileName, const ReadPolicy& policy,
                                         const std::function<void(QByteArrayView)>& onChunk) const {
    QFile file;
    const UntrustedFile::Status opened =
        Open(StoredName(fileName), policy.followLinkInFolder, file);
    // Read means only that the file is open so far; with any other status onChunk is never called.
    if (opened != UntrustedFile::Status::Read)
        return opened;
    return UntrustedFile::readOpened(file, policy, onChunk);
}

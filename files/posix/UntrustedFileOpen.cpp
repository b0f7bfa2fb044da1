/*
 * Opens the folder first and then the file through that handle, the way OpenedFolder does; an
 * empty folder name means the current folder.
 */
#include "UntrustedFile.h"

#include "Descriptor.h"
#include "FolderCalls.h"

#include <QFile>

UntrustedFile::Status UntrustedFile::open(const QString& folder, const QByteArray& storedName,
                                          bool followLinkInFolder, QFile& file) {
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const Descriptor dir(FolderCalls::OpenFolder(path));
    if (!dir.valid())
        return Status::Unreadable;
    return FolderCalls::OpenUntrusted(dir.get(), path, storedName, followLinkInFolder, file);
}

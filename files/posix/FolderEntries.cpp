/*
 * Converts names to and from the bytes the system stores and lists a folder by its path;
 * TakeEntries closes the listing.
 */
#include "FolderEntries.h"

#include "FolderCalls.h"

#include <QFile>

#include <dirent.h>

QByteArray StoredName(const QString& name) {
    return QFile::encodeName(name);
}

QString NameOfStored(const QByteArray& storedName) {
    return QFile::decodeName(storedName);
}

std::optional<QList<FolderEntry>> ListFolder(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    return FolderCalls::TakeEntries(dir);
}

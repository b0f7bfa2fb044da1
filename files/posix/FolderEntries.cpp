#include "FolderEntries.h"

#include <QFile>

#include <cstring>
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
    QList<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        entries.append({QByteArray(entry->d_name), entry->d_type == DT_DIR});
    }
    ::closedir(dir);
    return entries;
}

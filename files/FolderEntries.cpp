#include "FolderEntries.h"

#include <QFile>

QString FolderEntry::name() const {
    return QFile::decodeName(storedName);
}

QByteArray StoredPath(const QString& folder, const QByteArray& storedName) {
    return QFile::encodeName(folder) + '/' + storedName;
}

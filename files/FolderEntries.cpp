/*
 * Joins folder and name as bytes, so an undecodable name survives.
 */
#include "FolderEntries.h"

QByteArray StoredPath(const QString& folder, const QByteArray& storedName) {
    return StoredName(folder) + '/' + storedName;
}

/*
 * Resolves a folder and one of its entries with realpath and returns the entry's path only when it
 * lies below the folder.
 */
#include "LinkTarget.h"

#include "FolderEntries.h"

#include <QFile>

#include <climits>
#include <cstdlib>

namespace {

QByteArray Resolved(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace

QByteArray LinkTargetInsideFolder(const QString& folder, const QByteArray& storedName) {
    const QByteArray target = Resolved(StoredPath(folder, storedName));
    QByteArray prefix = Resolved(QFile::encodeName(folder));
    if (target.isEmpty() || prefix.isEmpty())
        return {};
    // Without the slash, /a/bc would pass as inside /a/b; the root already ends in one.
    if (!prefix.endsWith('/'))
        prefix += '/';
    return target.startsWith(prefix) ? target : QByteArray();
}

/*
 * Resolves both the link and its folder with realpath, then compares the results as byte prefixes.
 */
#include "LinkTarget.h"

#include <QFile>

#include <climits>
#include <cstdlib>

namespace {

QByteArray Resolved(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace

QByteArray StoredPath(const QString& folder, const QByteArray& storedName) {
    return QFile::encodeName(folder) + '/' + storedName;
}

QByteArray LinkTargetInsideFolder(const QString& folder, const QByteArray& storedName) {
    const QByteArray target = Resolved(StoredPath(folder, storedName));
    // The folder's own path may run through a link, so it is resolved too before comparing.
    QByteArray prefix = Resolved(QFile::encodeName(folder));
    if (target.isEmpty() || prefix.isEmpty())
        return {};
    // Without the slash, folder /a/b would also accept /a/bc/x; the root already ends with one.
    if (!prefix.endsWith('/'))
        prefix += '/';
    return target.startsWith(prefix) ? target : QByteArray();
}

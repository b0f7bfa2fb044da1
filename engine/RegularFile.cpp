/*
 * Decides which folder entries are offered and opens files for reading. IsOffered takes regular
 * files, and links only when their target lies inside the link's own folder and is a regular file.
 * On Unix the path overload of OpenForReading splits its path and calls the stored-name one;
 * elsewhere the stored-name overloads decode the name and call the others.
 */
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include "LinkTarget.h"
#include "UntrustedFile.h"

#include <sys/stat.h>
#endif

namespace RegularFile {

namespace {

// Where a link leads, when that is somewhere inside the folder it lies in; empty otherwise.
QString TargetInsideFolder(const QFileInfo& link) {
    // Both paths are canonical, so they compare as text; a link that leads nowhere gives an empty
    // target.
    const QString target = link.canonicalFilePath();
    const QString folder = link.absoluteDir().canonicalPath();
    if (target.isEmpty() || folder.isEmpty())
        return {};
    // The closing slash keeps /a/bc/x from passing as inside /a/b; a root folder already ends with
    // one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return target.startsWith(prefix) ? target : QString();
}

} // namespace

#ifdef Q_OS_UNIX

bool OpenForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    return OpenForReading(info.path(), QFile::encodeName(info.fileName()), file);
}

// Class lists and pictures are often links to a shared copy in the same folder; the callers cap
// the size themselves, each with its own message.
bool OpenForReading(const QString& folder, const QByteArray& storedName, QFile& file) {
    return UntrustedFile::open(folder, storedName, true, file) == UntrustedFile::Status::Read;
}

bool IsOffered(const QString& folder, const QByteArray& storedName) {
    // lstat describes the entry itself, so a link is seen as a link and goes through the folder
    // check below.
    struct stat status;
    if (::lstat(StoredPath(folder, storedName).constData(), &status) != 0)
        return false;
    if (S_ISREG(status.st_mode))
        return true;
    if (!S_ISLNK(status.st_mode))
        return false;
    const QByteArray target = LinkTargetInsideFolder(folder, storedName);
    // stat follows links, so a target that is a folder or a FIFO is refused.
    return !target.isEmpty() && ::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

#else

bool OpenForReading(const QString& folder, const QByteArray& storedName, QFile& file) {
    return OpenForReading(QDir(folder).filePath(QFile::decodeName(storedName)), file);
}

bool IsOffered(const QString& folder, const QByteArray& storedName) {
    return IsOffered(QFileInfo(QDir(folder).filePath(QFile::decodeName(storedName))));
}

bool OpenForReading(const QString& path, QFile& file) {
    const QFileInfo info(path);
    if (!IsOffered(info))
        return false;
    // A link is opened by its resolved path, not by its own name.
    file.setFileName(info.isSymLink() ? info.canonicalFilePath() : path);
    return file.open(QIODevice::ReadOnly);
}

#endif

bool IsOffered(const QFileInfo& entry) {
    if (entry.isSymLink())
        return !TargetInsideFolder(entry).isEmpty() &&
               QFileInfo(entry.canonicalFilePath()).isFile();
    return entry.isFile();
}

} // namespace RegularFile

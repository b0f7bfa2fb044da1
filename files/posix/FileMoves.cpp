/*
 * Makes these moves with POSIX calls on names encoded to the file system's bytes, and judges them
 * by return value and errno. The durable replacement works relative to a folder handle held until
 * it returns.
 */
#include "FileMoves.h"

#include "Descriptor.h"
#include "FolderCalls.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Local(const QString& name) {
    return QFile::encodeName(name);
}

} // namespace

bool ReplaceDurably(const QString& folder, const QString& name, const QString& temporaryName,
                    const QByteArray& bytes) {
    const Descriptor dir(FolderCalls::OpenFolder(Local(folder)));
    return dir.valid() &&
           FolderCalls::ReplaceDurably(dir.get(), Local(name), Local(temporaryName), bytes);
}

MoveResult MoveWithoutReplacing(const QString& from, const QString& to) {
    // The flag makes the check and the rename one step, so a file that appears in between is not
    // overwritten.
    if (::renameat2(AT_FDCWD, Local(from).constData(), AT_FDCWD, Local(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return MoveResult::Moved;
    // A file system that does not support the flag ends up as Failed, not as a plain rename.
    return errno == EEXIST ? MoveResult::TargetExists : MoveResult::Failed;
}

bool ReplaceWith(const QString& from, const QString& to) {
    return std::rename(Local(from).constData(), Local(to).constData()) == 0;
}

bool RemoveFile(const QString& path) {
    return ::unlink(Local(path).constData()) == 0 || errno == ENOENT;
}

// The umask can be read only by setting it, so it is put back at once. A mask of 022 gives 0644.
void MatchNewFilePermissions(const QString& path) {
    // What any new file of the user's gets, which their umask decides.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(Local(path).constData(), 0666 & ~mask);
}

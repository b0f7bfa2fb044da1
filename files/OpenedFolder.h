#pragma once

#include "FileMoves.h"
#include "FileStatus.h"
#include "FolderEntries.h"
#include "UntrustedFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class FolderLock;

// A folder opened once, by its path at that moment, through which every read and write of its
// files goes. When somebody renames the folder or puts a link or another folder under its path
// during a lesson, the program still works in the folder that was opened, never where the new
// path leads: on POSIX every file is reached relative to the folder's own handle; on Windows the
// handle is held without letting anyone rename or delete the folder meanwhile, so its path keeps
// naming it. The calls may come from any thread.
//
// The folder is often shared by the computers of a classroom, over the network, and anyone may
// have put anything in it. Reads take only what UntrustedFile takes. An append:
// - writes only a regular file: a link (on Windows any reparse point), a FIFO, a device or a
//   folder in its place is a failure, and opening never waits for a reader;
// - holds an exclusive lock on the file for the whole append, which network file systems
//   honour, so blocks from several computers never interleave; a lock held by another through
//   the whole wait is a failure (a file system that keeps no locks is written without one);
// - puts CR LF first when the file does not end with one (edited by hand, say), so the block
//   starts on a line of its own;
// - cuts a write that comes up short back off, so no fragment stays behind;
// - fails on a file with more than one link: a hard link put there would otherwise carry the
//   block into a file elsewhere, which may be anybody's (mail delivery agents refuse such a
//   mailbox for the same reason);
// - reports success only once the data is on the disk.
// False when the block is not in the file; the file is then as it was.
class OpenedFolder {
public:
    explicit OpenedFolder(QString path);
    ~OpenedFolder();
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    // The path the folder was opened by, for messages and for telling folders apart.
    const QString& Path() const { return path_; }
    // False when the folder could not be opened: nothing reads or writes in it then.
    bool IsOpen() const;

    // Reading, as UntrustedFile does for a path: `followLinkInFolder` reads a link whose target
    // stays inside this folder as that target.
    UntrustedFile::Status Open(const QByteArray& storedName, bool followLinkInFolder,
                               QFile& file) const;
    UntrustedFile::Status Read(const QString& fileName, const ReadPolicy& policy,
                               const std::function<void(QByteArrayView chunk)>& onChunk) const;
    // The entries directly inside, in no particular order; nothing when it cannot be listed.
    std::optional<QList<FolderEntry>> List() const;
    // What stands under the name, never following a link; with `followLinkInFolder`, what a
    // link leads to when that is inside this folder (a link leading out of it is a Link).
    std::optional<EntryStatus> Look(const QByteArray& storedName,
                                    bool followLinkInFolder = false) const;

    // Appends the bytes to the file of that name directly inside the folder, creating it when
    // it is missing and never emptying it.
    bool AppendBlock(const QString& fileName, const QByteArray& block,
                     std::chrono::milliseconds lockWait) const;

    // As the functions of FileMoves.h, for names directly inside this folder. A removal is on
    // the disk when it returns: a power cut cannot bring the file back.
    bool ReplaceDurably(const QString& name, const QString& temporaryName,
                        const QByteArray& bytes) const;
    MoveResult MoveWithoutReplacing(const QString& from, const QString& to) const;
    bool Remove(const QString& name) const;

    // Takes the lock of the file of that name (made when missing) for as long as the returned
    // lock lives: the system lets it go when the process ends in any way, a crash or a power
    // cut included, and every computer on the share sees it taken meanwhile.
    enum class LockTaken {
        Taken,         // this process holds it now
        HeldElsewhere, // another process, maybe on another computer, holds it
        NoLocks,       // the file system keeps no locks: nobody can tell who holds it
        Failed,        // the file cannot be made or opened, or is no regular file
    };
    struct TakenLock {
        LockTaken taken = LockTaken::Failed;
        bool made = false;                // the lock file was missing and has just been made
        std::unique_ptr<FolderLock> lock; // set for Taken and NoLocks
    };
    TakenLock TakeLock(const QString& name) const;

    // Whether somebody holds the lock of the file of that name now, without taking it.
    enum class LockState { Held, Free, Missing, Unknown };
    LockState LockStateOf(const QString& name) const;

private:
    QString path_;
    qintptr handle_ = -1; // the system's handle of the folder; -1 when it could not be opened
};

// A lock on a file of an opened folder (OpenedFolder::TakeLock).
class FolderLock {
public:
    explicit FolderLock(qintptr handle) : handle_(handle) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Lets the lock go and removes its file, for a lock nobody needs any more.
    void RemoveFile(const OpenedFolder& folder, const QString& name);

private:
    qintptr handle_;
};

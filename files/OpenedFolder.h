#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>

// A folder opened once, by its path at that moment, that takes appends to its files. When
// somebody moves the folder away and puts a link or another folder under its path during a
// lesson, the writes still go into the folder that was opened, never into where the new path
// leads: on POSIX the files are opened relative to the folder's own handle; on Windows the
// handle is held without letting anyone rename or delete the folder meanwhile.
//
// The folder is often shared by the computers of a classroom, over the network, and anyone may
// have put anything in it, so an append:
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

    // The path the folder was opened by, for messages.
    const QString& Path() const { return path_; }

    // Appends the bytes to the file of that name directly inside the folder, creating it when
    // it is missing and never emptying it.
    bool AppendBlock(const QString& fileName, const QByteArray& block,
                     std::chrono::milliseconds lockWait) const;

private:
    QString path_;
    qintptr handle_ = -1; // the system's handle of the folder; -1 when it could not be opened
};

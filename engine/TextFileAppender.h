#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

// Appends lines to a text file of the working folder as Windows-1251 with CR LF line ends,
// creating the file when it is missing and never emptying it. The folder is often shared by the
// computers of a classroom, over the network, and anyone may have put anything in it, so:
// - only a regular file is written: a link, a FIFO, a device or a folder in its place is a
//   failure, and opening never waits for a reader;
// - the whole append holds an exclusive record lock, which network file systems honour, so
//   blocks from several computers never interleave; a lock held by another within the whole
//   wait is a failure (a file system that keeps no record locks is written without one);
// - a file that does not end with CR LF (edited by hand, say) gets one first, so a line is never
//   glued onto another;
// - a write that comes up short is cut back off, so no fragment stays behind;
// - a file with more than one link is a failure: a hard link put there would otherwise carry
//   the lines into a file elsewhere, which may be anybody's (mail delivery agents refuse such a
//   mailbox for the same reason);
// - success is reported only once the data is on the disk.
// Returns false when the lines are not in the file; the file is then as it was.
bool AppendLines(const QString& path, const QStringList& lines,
                 std::chrono::milliseconds lockWait = std::chrono::seconds(3));

// A folder opened once, by its path at that moment. Files are then opened relative to the
// folder itself, not to its path: when somebody moves the folder away and puts a link or
// another folder under its path during a lesson, the writes still go into the folder that was
// opened, never into where the new path leads. Where the system has no such handles the path
// is used each time.
class OpenedFolder {
public:
    explicit OpenedFolder(QString path);
    ~OpenedFolder();
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    // The path the folder was opened by, for messages.
    const QString& Path() const { return path_; }
    // Appends, as AppendLines above, to the file of that name directly inside the folder.
    bool AppendLines(const QString& fileName, const QStringList& lines,
                     std::chrono::milliseconds lockWait = std::chrono::seconds(3)) const;

private:
    QString path_;
    int descriptor_ = -1;
};

// The bytes AppendLines writes for these lines. Each line is written as NameText::OneLine makes
// it: a line end inside a line (a computer may report a name with one, a class list may hold a
// bare CR, which a Windows editor shows as a line break) is written as a blank, so each line stays
// one line of the file, and no control character reaches the file raw. A character Windows-1251
// cannot hold is written as "?".
QByteArray EncodeLines(const QStringList& lines);

// Whether Windows-1251 holds every character of the text.
bool FitsWindows1251(const QString& text);

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a program did to the files of one folder, read from the record strace makes of it with
// `-f -y -xx` (every byte of a string and of a path in hexadecimal, so the written bytes come
// back exactly). Calls on anything outside the folder are passed over, and so are calls that
// failed. The program is taken to run in the folder: a name without a folder is one of it.
struct FolderOperation {
    enum class Kind {
        Open,        // a file of the folder opened, maybe made or emptied by it
        Write,       // bytes written through an opening
        Truncate,    // an opened file cut or grown to a length
        Flush,       // fsync or fdatasync of an opened file: its bytes are on the disk
        FlushFolder, // fsync of the folder itself: its names are on the disk
        Rename,      // a name moved over another one, or to a free one
        Remove,      // a name taken away (or moved out of the folder)
        Link,        // a second name for a file
    };
    Kind kind = Kind::Open;
    int opening = -1; // Open, Write, Truncate, Flush: which opening of a file, numbered from 0
    // Open, Remove: the name; Rename, Link: the old one; Write, Truncate, Flush: the name the
    // file was opened under, for the report
    QString name;
    QString newName;       // Rename, Link
    bool create = false;   // Open: O_CREAT
    bool truncate = false; // Open: O_TRUNC
    qint64 offset = -1;    // Write: where the bytes go, -1 at the end (O_APPEND); Truncate: length
    QByteArray bytes;      // Write

    // One line for a report: "rename A -> B", "write 57 bytes at the end of Protokol".
    QString Text() const;
};

struct FolderOperations {
    QList<FolderOperation> operations;
    // What could not be taken in: a string strace cut short, a folder made, a file brought in
    // from elsewhere. A record with any of these cannot be replayed faithfully.
    QStringList problems;
};

// folder is the folder's canonical path, as -y shows the paths of open files.
FolderOperations ReadStraceRecord(const QByteArray& record, const QString& folder);

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// What stands under a name of a folder, looked at without following a link.
enum class EntryKind {
    File,   // a regular file on a disk
    Folder, // a folder
    Link,   // a symbolic link, or on Windows any reparse point (a junction too)
    Other,  // a FIFO, a device, a socket: never opened for its contents
};

// Enough to tell whether a file is the same as at the last look: which file it is (volume and
// the file's number there) and its size and times. A folder followed every few seconds reads
// again only the files whose identity changed.
struct FileIdentity {
    quint64 volume = 0;
    quint64 index = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // the time of the last change of the file's data or its record

    bool operator==(const FileIdentity&) const = default;
};

struct EntryStatus {
    EntryKind kind = EntryKind::Other;
    FileIdentity identity;
    qint64 links = 1; // names this file has: a second one may be somebody else's file
};

// The entry under the stored name in the folder, never following a link; nothing when no
// entry is there or it cannot be looked at.
std::optional<EntryStatus> LookAt(const QString& folder, const QByteArray& storedName);

// The same for a path.
std::optional<EntryStatus> LookAt(const QString& path);
// The same for a path in the bytes the file system stores (StoredPath, LinkTargetInsideFolder).
std::optional<EntryStatus> LookAtStoredPath(const QByteArray& path);

// Whether anything at all stands under the path (a name that cannot be looked at counts as
// standing there; only a missing name, or a missing folder on its way, does not).
bool AnythingAt(const QString& path);

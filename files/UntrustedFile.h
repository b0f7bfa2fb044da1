#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <limits>

class QFile;

// What a reader of the shared folder takes from it.
struct ReadPolicy {
    // Bytes read at most: an endless or enormous file must not keep a reader at it.
    qint64 sizeCap = std::numeric_limits<qint64>::max();
    // A link whose target stays inside the link's own folder is read as that target; any other
    // link is never followed.
    bool followLinkInFolder = false;
};

// A file of a folder that anyone on the network may have put there: a name there may stand for
// a link, a FIFO, a device or a file of any size. Only what was opened is checked, never the
// name beforehand, so that a file swapped in meanwhile changes nothing; opening never waits for
// a writer.
class UntrustedFile {
public:
    // TooLarge: the file goes on beyond the size cap, and only its start was read.
    enum class Status { Read, Link, NotRegular, TooLarge, Unreadable };

    static constexpr qsizetype ChunkSize = 64 * 1024;

    // Opens the file of the folder whose name the file system stores as these bytes. A name
    // copied from an old Windows archive may be Windows-1251 bytes that are no text in this
    // system's encoding: Qt's own names cannot reach such a file, its stored name can. Read when
    // `file` is open on a regular file; `file` stays closed otherwise. The size cap is the
    // reader's to keep.
    static Status open(const QString& folder, const QByteArray& storedName, bool followLinkInFolder,
                       QFile& file);

    // Reads in chunks of ChunkSize and hands each on, so that a big file costs time, not
    // memory. An error after some chunks leaves those handed on.
    static Status read(const QString& path, const ReadPolicy& policy,
                       const std::function<void(QByteArrayView chunk)>& onChunk);
    // The same for a file `open` opened.
    static Status readOpened(QFile& file, const ReadPolicy& policy,
                             const std::function<void(QByteArrayView chunk)>& onChunk);
};

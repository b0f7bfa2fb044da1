#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// Reads a file of a shared folder that anyone on the network may have put there. It never
// follows a link and never waits on a FIFO or a device. It reads in chunks of a fixed size and
// hands each on, so that a big file costs time, not memory, and stops after readCap bytes, so
// that an endless or enormous file cannot keep the journal reading.
class UntrustedFile {
public:
    // TooLarge: the file goes on beyond the read cap, and only its start was read.
    enum class Status { Read, Link, NotRegular, TooLarge, Unreadable };

    static constexpr qsizetype ChunkSize = 64 * 1024;

    // The chunks in order; an error after some chunks leaves those handed on.
    static Status read(const QString& path, qint64 readCap,
                       const std::function<void(QByteArrayView chunk)>& onChunk);
};

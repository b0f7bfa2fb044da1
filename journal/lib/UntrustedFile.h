#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file of a shared folder that anyone on the network may have put there. It never
// follows a link, never waits on a FIFO or a device, and stops at a size cap, so that no file
// can hang or exhaust the journal.
class UntrustedFile {
public:
    enum class Status { Read, Link, NotRegular, TooLarge, Unreadable };

    struct Contents {
        Status status = Status::Unreadable;
        QByteArray bytes;
    };

    static Contents read(const QString& path, qint64 sizeCap);
};

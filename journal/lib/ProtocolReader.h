#pragma once

#include "FileStatus.h"
#include "ProtocolScan.h"

#include <QString>

// The protocol file "Protokol" of a working folder: every finished test's block, with the task
// kinds and points the analysis of tasks counts, and the lines that are no block listed. Reads
// again only when the file's size, time or identity changed, so that a lesson's folder can be
// followed every few seconds. Never fails: what cannot be read is told in the scan. Not
// thread-safe: one scan at a time.
class ProtocolReader {
public:
    static constexpr qint64 DefaultReadCap = 256 * 1024 * 1024;

    explicit ProtocolReader(QString folder, qint64 readCap = DefaultReadCap);

    ProtocolScan scan();

    // The name the program writes; a copy from a Windows share may have it in other letter case.
    static QString fileName() { return QStringLiteral("Protokol"); }

private:
    struct Identity {
        QString name;
        FileIdentity file;
        bool operator==(const Identity&) const = default;
    };

    QString m_folder;
    qint64 m_readCap;
    bool m_scannedBefore = false;
    Identity m_identity;
    ProtocolScan m_last;
};

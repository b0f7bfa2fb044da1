#include "ProtocolReader.h"

#include "FolderEntries.h"
#include "LineSplitter.h"

namespace {

// The protocol file's name as the folder stores it: the program's own, or the same in other
// letter case, or nothing.
QByteArray ProtocolStoredName(const QString& folder) {
    const QByteArray exact = StoredName(ProtocolReader::fileName());
    if (LookAt(folder, exact))
        return exact;
    for (const FolderEntry& entry : ListFolder(folder).value_or(QList<FolderEntry>())) {
        if (entry.name().compare(ProtocolReader::fileName(), Qt::CaseInsensitive) == 0)
            return entry.storedName;
    }
    return {};
}

} // namespace

ProtocolReader::ProtocolReader(QString folder, qint64 readCap)
    : m_folder(std::move(folder)), m_readCap(readCap) {}

ProtocolScan ProtocolReader::scan() {
    Identity now;
    const QByteArray stored = ProtocolStoredName(m_folder);
    const QByteArray path = StoredPath(m_folder, stored);
    const std::optional<EntryStatus> entry =
        stored.isEmpty() ? std::nullopt : LookAtStoredPath(path);
    const bool present = entry.has_value();
    if (present) {
        now.name = NameOfStored(stored);
        now.file = entry->identity;
    }
    if (m_scannedBefore && now == m_identity) {
        ProtocolScan same = m_last;
        same.changed = false;
        return same;
    }
    m_scannedBefore = true;
    m_identity = now;

    ProtocolScan scan;
    scan.present = present;
    if (present) {
        // Decided from the look first, so that nothing is opened that could not be the
        // protocol; the reader checks again on what it opened in case the file is swapped.
        if (entry->kind == EntryKind::Link) {
            scan.status = UntrustedFile::Status::Link;
        } else if (entry->kind != EntryKind::File) {
            scan.status = UntrustedFile::Status::NotRegular;
        } else {
            ProtocolLines lines(scan);
            LineSplitter splitter(ProtocolLines::LineCap,
                                  [&lines](const TextLine& line) { lines.addLine(line); });
            // The program never writes its protocol through a link, so a link is never read.
            scan.status = UntrustedFile::read(
                NameOfStored(path), {.sizeCap = m_readCap, .followLinkInFolder = false},
                [&splitter](QByteArrayView chunk) { splitter.feed(chunk); });
            if (scan.status == UntrustedFile::Status::Read) {
                splitter.finish();
                lines.finish();
            } else {
                lines.stopInPart();
            }
        }
    }
    m_last = scan;
    return scan;
}

#include "ProtocolReader.h"

#include "LineSplitter.h"

#include <QFile>

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

qint64 Nanoseconds(const struct timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The protocol file's name as the folder stores it: the program's own, or the same in other
// letter case, or nothing.
QByteArray StoredName(const QString& folder) {
    const QByteArray exact = QFile::encodeName(ProtocolReader::fileName());
    struct stat st {};
    if (::lstat(QFile::encodeName(folder + QLatin1Char('/')).append(exact).constData(), &st) == 0)
        return exact;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    QByteArray found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, exact.constData()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

ProtocolReader::ProtocolReader(QString folder, qint64 readCap)
    : m_folder(std::move(folder)), m_readCap(readCap) {}

ProtocolScan ProtocolReader::scan() {
    Identity now;
    const QByteArray stored = StoredName(m_folder);
    struct stat st {};
    const QByteArray path = QFile::encodeName(m_folder + QLatin1Char('/')) + stored;
    const bool present = !stored.isEmpty() && ::lstat(path.constData(), &st) == 0;
    if (present) {
        now.name = QFile::decodeName(stored);
        now.device = st.st_dev;
        now.inode = st.st_ino;
        now.size = st.st_size;
        now.modifiedNs = Nanoseconds(st.st_mtim);
        now.changedNs = Nanoseconds(st.st_ctim);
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
        // Decided from lstat first, so that nothing is opened that could not be the protocol;
        // the reader checks again on the open descriptor in case the file is swapped meanwhile.
        if (S_ISLNK(st.st_mode)) {
            scan.status = UntrustedFile::Status::Link;
        } else if (!S_ISREG(st.st_mode)) {
            scan.status = UntrustedFile::Status::NotRegular;
        } else {
            ProtocolLines lines(scan);
            LineSplitter splitter(ProtocolLines::LineCap,
                                  [&lines](const TextLine& line) { lines.addLine(line); });
            // The program never writes its protocol through a link, so a link is never read.
            scan.status = UntrustedFile::read(
                QFile::decodeName(path), {.sizeCap = m_readCap, .followLinkInFolder = false},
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

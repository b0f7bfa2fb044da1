#include "UntrustedFile.h"

#include "FolderEntries.h"

#include <QFile>
#include <QFileInfo>

UntrustedFile::Status UntrustedFile::read(const QString& path, const ReadPolicy& policy,
                                          const std::function<void(QByteArrayView)>& onChunk) {
    const QFileInfo info(path);
    QFile file;
    const Status opened =
        open(info.path(), StoredName(info.fileName()), policy.followLinkInFolder, file);
    if (opened != Status::Read)
        return opened;
    return readOpened(file, policy, onChunk);
}

UntrustedFile::Status UntrustedFile::readOpened(QFile& file, const ReadPolicy& policy,
                                                const std::function<void(QByteArrayView)>& onChunk) {
    // The file may grow while it is read; the cap holds for what is read, not for what fstat saw.
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total >= policy.sizeCap) {
            // One byte more tells a file of exactly sizeCap bytes from a longer one.
            char probe;
            const qint64 n = file.read(&probe, 1);
            return n == 0 ? Status::Read : n > 0 ? Status::TooLarge : Status::Unreadable;
        }
        const qint64 want = qMin<qint64>(buffer.size(), policy.sizeCap - total);
        const qint64 n = file.read(buffer.data(), want);
        if (n < 0)
            return Status::Unreadable;
        if (n == 0)
            return Status::Read;
        total += n;
        onChunk(QByteArrayView(buffer.constData(), n));
    }
}

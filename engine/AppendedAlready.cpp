#include "AppendedAlready.h"

qint64 CurrentSize(const OpenedFolder& folder, const QString& fileName) {
    const std::optional<EntryStatus> entry = folder.Look(StoredName(fileName));
    if (!entry)
        return 0;
    return entry->kind == EntryKind::File ? entry->identity.size : -1;
}

bool AppendedAlready(const OpenedFolder& folder, const QString& fileName, qint64 from,
                     const QByteArray& bytes) {
    if (bytes.isEmpty())
        return true;
    const qint64 size = CurrentSize(folder, fileName);
    if (size <= 0)
        return false;
    const qint64 start = from < 0 || from > size ? 0 : from;
    // Read in chunks, keeping the last bytes of each before the next, so that the bytes are
    // found across a chunk's end without holding a long file whole.
    QByteArray window;
    qint64 offset = 0;
    bool found = false;
    ReadPolicy policy;
    policy.sizeCap = start + kAppendedSearchBytes;
    folder.Read(fileName, policy, [&](QByteArrayView chunk) {
        if (found)
            return;
        const qint64 skip = qBound<qint64>(0, start - offset, chunk.size());
        offset += chunk.size();
        window.append(chunk.data() + skip, chunk.size() - skip);
        found = window.contains(bytes);
        if (window.size() >= bytes.size())
            window.remove(0, window.size() - (bytes.size() - 1));
    });
    return found;
}

#include "ResultsFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

qint64 Nanoseconds(const struct timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The names directly in the folder, or nothing when it cannot be listed.
std::optional<QStringList> ListNames(const QString& path) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return std::nullopt;
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        // Hidden files are an editor's or a system's, never a computer's results.
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type == DT_DIR)
            continue;
        names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    names.sort();
    return names;
}

// The files come in name order and their lines in line order, so a stable sort by time alone
// gives the order of time, computer and line; sorting plain numbers keeps it fast.
void SortChronologically(QList<ResultRecord>& records) {
    struct Key {
        qint64 msecs;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        keys.push_back(Key{records[i].when.toMSecsSinceEpoch(), i});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.msecs < b.msecs; });
    QList<ResultRecord> sorted;
    sorted.reserve(records.size());
    for (const Key& k : keys)
        sorted.append(std::move(records[k.index]));
    records = std::move(sorted);
}

} // namespace

ResultsFolder::ResultsFolder(QString path, qint64 sizeCap)
    : m_path(std::move(path)), m_sizeCap(sizeCap) {}

bool ResultsFolder::isOtherProgramFile(const QString& name) {
    // Names are compared without case: the folder is usually a Windows share.
    static const QStringList programFiles{QStringLiteral("Protokol"), QStringLiteral("bor6.bmp"),
                                          QStringLiteral("1.Bmp"), QStringLiteral("2.Bmp"),
                                          QStringLiteral("3.Bmp")};
    if (name.endsWith(QLatin1String(".kl"), Qt::CaseInsensitive))
        return true;
    return std::any_of(programFiles.begin(), programFiles.end(),
                       [&](const QString& f) { return name.compare(f, Qt::CaseInsensitive) == 0; });
}

QString ResultsFolder::reasonText(UntrustedFile::Status reason) {
    switch (reason) {
    case UntrustedFile::Status::Link:
        return QCoreApplication::translate("ResultsFolder", "a link, not followed");
    case UntrustedFile::Status::NotRegular:
        return QCoreApplication::translate("ResultsFolder", "not a regular file");
    case UntrustedFile::Status::TooLarge:
        return QCoreApplication::translate("ResultsFolder", "larger than %1 MB")
            .arg(DefaultSizeCap / (1024 * 1024));
    case UntrustedFile::Status::Unreadable:
        return QCoreApplication::translate("ResultsFolder", "cannot be read");
    case UntrustedFile::Status::Read:
        break;
    }
    return QString();
}

ResultsFolder::FileState ResultsFolder::look(const QString& name, const FileState* before) const {
    FileState state;
    const QString filePath = m_path + QLatin1Char('/') + name;
    struct stat st {};
    if (::lstat(QFile::encodeName(filePath).constData(), &st) != 0) {
        state.status = UntrustedFile::Status::Unreadable;
        return state;
    }
    state.device = st.st_dev;
    state.inode = st.st_ino;
    state.size = st.st_size;
    state.modifiedNs = Nanoseconds(st.st_mtim);
    state.changedNs = Nanoseconds(st.st_ctim);
    if (before && before->sameFileAs(state))
        return *before;

    // Decided from lstat first, so that nothing is opened that could not be a results file;
    // the reader checks again on the open descriptor in case the file is swapped meanwhile.
    if (S_ISDIR(st.st_mode))
        state.directory = true;
    else if (S_ISLNK(st.st_mode))
        state.status = UntrustedFile::Status::Link;
    else if (!S_ISREG(st.st_mode))
        state.status = UntrustedFile::Status::NotRegular;
    else if (st.st_size > m_sizeCap)
        state.status = UntrustedFile::Status::TooLarge;
    else {
        const UntrustedFile::Contents contents = UntrustedFile::read(filePath, m_sizeCap);
        state.status = contents.status;
        if (contents.status == UntrustedFile::Status::Read)
            state.contents = ResultsFile::parse(name, contents.bytes);
    }
    return state;
}

FolderScan ResultsFolder::scan() {
    FolderScan out;
    const std::optional<QStringList> names = ListNames(m_path);
    out.readable = names.has_value();
    bool changed = !m_scannedBefore || out.readable != m_wasReadable;
    m_scannedBefore = true;
    m_wasReadable = out.readable;
    if (!names) {
        changed = changed || !m_files.isEmpty();
        m_files.clear();
        out.changed = changed;
        return out;
    }

    QHash<QString, FileState> files;
    files.reserve(names->size());
    for (const QString& name : *names) {
        if (isOtherProgramFile(name))
            continue;
        const auto before = m_files.constFind(name);
        const FileState* previous = before == m_files.cend() ? nullptr : &*before;
        FileState state = look(name, previous);
        if (!previous || !previous->sameFileAs(state) || previous->status != state.status)
            changed = true;
        files.insert(name, std::move(state));
    }
    if (files.size() != m_files.size())
        changed = true;
    m_files = std::move(files);
    out.changed = changed;
    // The poll looks every few seconds; when nothing changed, gathering 100 000 results again
    // would be its whole cost.
    if (!changed)
        return out;

    qsizetype total = 0;
    for (const FileState& f : std::as_const(m_files))
        total += f.contents.records.size();
    out.records.reserve(total);
    for (const QString& name : *names) {
        const auto it = m_files.constFind(name);
        if (it == m_files.cend() || it->directory)
            continue;
        if (it->status != UntrustedFile::Status::Read) {
            out.skipped.append(SkippedFile{name, it->status});
        } else if (it->contents.isResultsFile()) {
            out.computers.append(name);
            out.records.append(it->contents.records);
            out.strays.append(it->contents.strays);
            out.strayCount += it->contents.strayCount;
        }
    }
    SortChronologically(out.records);
    return out;
}

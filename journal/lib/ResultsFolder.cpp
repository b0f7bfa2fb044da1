#include "ResultsFolder.h"

#include "FolderEntries.h"
#include "LineSplitter.h"
#include "ResultsFileName.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The names directly in the folder, or nothing when it cannot be listed.
std::optional<QStringList> ListNames(const QString& path) {
    const std::optional<QList<FolderEntry>> entries = ListFolder(path);
    if (!entries)
        return std::nullopt;
    QStringList names;
    // A hidden file is read like any other: the program itself writes ".hidden" for a computer
    // whose name is empty.
    for (const FolderEntry& entry : *entries) {
        if (!entry.isFolder)
            names.append(entry.name());
    }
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

ResultsFolder::ResultsFolder(QString path, qint64 readCap)
    : m_path(std::move(path)), m_readCap(readCap) {}

bool ResultsFolder::isOtherProgramFile(const QString& name) {
    // Names are compared without case: the folder is usually a Windows share.
    static const QStringList programFiles{QStringLiteral("Protokol"), QStringLiteral("bor6.bmp"),
                                          QStringLiteral("1.Bmp"), QStringLiteral("2.Bmp"),
                                          QStringLiteral("3.Bmp")};
    if (name.endsWith(QLatin1String(".kl"), Qt::CaseInsensitive) || IsCheckpointFileName(name))
        return true;
    return std::any_of(programFiles.begin(), programFiles.end(),
                       [&](const QString& f) { return name.compare(f, Qt::CaseInsensitive) == 0; });
}

QString ResultsFolder::reasonText(SkippedFile::Reason reason) {
    switch (reason) {
    case SkippedFile::Reason::Link:
        return QCoreApplication::translate("ResultsFolder", "a link, not followed");
    case SkippedFile::Reason::NotRegular:
        return QCoreApplication::translate("ResultsFolder", "not a regular file");
    case SkippedFile::Reason::ReadInPart:
        return QCoreApplication::translate("ResultsFolder", "only its first %1 MB read")
            .arg(DefaultReadCap / (1024 * 1024));
    case SkippedFile::Reason::Unreadable:
        return QCoreApplication::translate("ResultsFolder", "cannot be read");
    case SkippedFile::Reason::Empty:
        return QCoreApplication::translate("ResultsFolder", "empty");
    case SkippedFile::Reason::NoResultsLine:
        return QCoreApplication::translate("ResultsFolder", "no results line");
    }
    return QString();
}

std::optional<SkippedFile::Reason> ResultsFolder::noteOn(const FileState& file) {
    switch (file.status) {
    case UntrustedFile::Status::Link:
        return SkippedFile::Reason::Link;
    case UntrustedFile::Status::NotRegular:
        return SkippedFile::Reason::NotRegular;
    case UntrustedFile::Status::Unreadable:
        return SkippedFile::Reason::Unreadable;
    case UntrustedFile::Status::TooLarge:
        return SkippedFile::Reason::ReadInPart;
    case UntrustedFile::Status::Read:
        break;
    }
    if (file.contents.isResultsFile())
        return std::nullopt;
    return file.contents.lineCount() == 0 ? SkippedFile::Reason::Empty
                                          : SkippedFile::Reason::NoResultsLine;
}

ResultsFolder::FileState ResultsFolder::look(const QString& name, const FileState* before) const {
    FileState state;
    const QString filePath = m_path + QLatin1Char('/') + name;
    const std::optional<EntryStatus> entry = LookAt(filePath);
    if (!entry) {
        state.status = UntrustedFile::Status::Unreadable;
        return state;
    }
    state.identity = entry->identity;
    if (before && before->sameFileAs(state))
        return *before;

    // Decided from the look first, so that nothing is opened that could not be a results file;
    // the reader checks again on what it opened in case the file is swapped meanwhile.
    if (entry->kind == EntryKind::Folder)
        state.directory = true;
    else if (entry->kind == EntryKind::Link)
        state.status = UntrustedFile::Status::Link;
    else if (entry->kind != EntryKind::File)
        state.status = UntrustedFile::Status::NotRegular;
    else {
        state.contents = ResultsFile(name);
        LineSplitter lines(ResultsFile::LineCap,
                           [&state](const TextLine& line) { state.contents.addLine(line); });
        // The program never writes its results through a link, so a link is never read as one.
        state.status =
            UntrustedFile::read(filePath, {.sizeCap = m_readCap, .followLinkInFolder = false},
                                [&lines](QByteArrayView chunk) { lines.feed(chunk); });
        // A line that goes on beyond the read cap is not the file's last line.
        if (state.status == UntrustedFile::Status::Read)
            lines.finish();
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
        // A file that gave results shows them even when it could not be read to its end.
        if (it->contents.isResultsFile()) {
            out.computers.append(name);
            out.records.append(it->contents.records);
            out.strays.append(it->contents.strays);
            out.strayCount += it->contents.strayCount;
        }
        if (const std::optional<SkippedFile::Reason> reason = noteOn(*it))
            out.skipped.append(SkippedFile{name, *reason});
    }
    SortChronologically(out.records);
    return out;
}

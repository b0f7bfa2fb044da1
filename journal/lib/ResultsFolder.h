#pragma once

#include "FileStatus.h"
#include "ResultRecord.h"
#include "ResultsFile.h"
#include "StrayLine.h"
#include "UntrustedFile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A file of the folder that gave no results, or not all it holds: what the teacher looks at
// when a computer's results are missing.
struct SkippedFile {
    enum class Reason { Link, NotRegular, Unreadable, ReadInPart, Empty, NoResultsLine };

    QString name;
    Reason reason = Reason::Unreadable;

    bool operator==(const SkippedFile&) const = default;
};

// Everything the journal knows about a folder after one look at it.
struct FolderScan {
    bool readable = false;
    // False when nothing differs from the previous look; the lists below are then left empty.
    bool changed = true;
    QList<ResultRecord> records; // in date and time, computer, line order
    QList<StrayLine> strays;     // of the results files only, by computer and line
    qsizetype strayCount = 0;    // all of them, also those a long file does not list
    QList<SkippedFile> skipped;  // by name; a file read in part is also among the computers
    QStringList computers;       // the results files' names
};

// The results files of one working folder. Looks at the folder again on each scan() and reads
// again only the files whose size, time or identity changed, so that a lesson's folder can be
// followed every few seconds. Not thread-safe: one scan at a time.
class ResultsFolder {
public:
    // A computer's results over many years are a few megabytes. A file is read up to this
    // size, so that an enormous one (a sparse file of a terabyte) cannot keep the journal
    // reading; its results up to there are kept, and the file is listed as read in part.
    static constexpr qint64 DefaultReadCap = 256 * 1024 * 1024;

    explicit ResultsFolder(QString path, qint64 readCap = DefaultReadCap);

    const QString& path() const { return m_path; }
    FolderScan scan();

    // The program's other files of the working folder, which are never results files.
    static bool isOtherProgramFile(const QString& name);
    static QString reasonText(SkippedFile::Reason reason);

private:
    struct FileState {
        FileIdentity identity;
        bool directory = false; // a subfolder, which some file systems do not tell from readdir
        UntrustedFile::Status status = UntrustedFile::Status::Unreadable;
        ResultsFile contents;

        bool sameFileAs(const FileState& o) const { return identity == o.identity; }
    };

    FileState look(const QString& name, const FileState* before) const;
    static std::optional<SkippedFile::Reason> noteOn(const FileState& file);

    QString m_path;
    qint64 m_readCap;
    QHash<QString, FileState> m_files;
    bool m_scannedBefore = false;
    bool m_wasReadable = false;
};

#pragma once

#include "ResultRecord.h"
#include "ResultsFile.h"
#include "StrayLine.h"
#include "UntrustedFile.h"

#include <QHash>
#include <QList>
#include <QString>

// A file of the folder that looked like it might be a results file but was not read.
struct SkippedFile {
    QString name;
    UntrustedFile::Status reason = UntrustedFile::Status::Unreadable;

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
    QList<SkippedFile> skipped;
    QStringList computers; // the results files' names
};

// The results files of one working folder. Looks at the folder again on each scan() and reads
// again only the files whose size, time or identity changed, so that a lesson's folder can be
// followed every few seconds. Not thread-safe: one scan at a time.
class ResultsFolder {
public:
    // Far beyond a computer's results over many years; a larger file is not a results file.
    static constexpr qint64 DefaultSizeCap = 16 * 1024 * 1024;

    explicit ResultsFolder(QString path, qint64 sizeCap = DefaultSizeCap);

    const QString& path() const { return m_path; }
    FolderScan scan();

    // The program's other files of the working folder, which are never results files.
    static bool isOtherProgramFile(const QString& name);
    static QString reasonText(UntrustedFile::Status reason);

private:
    struct FileState {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool directory = false; // a subfolder, which some file systems do not tell from readdir
        UntrustedFile::Status status = UntrustedFile::Status::Unreadable;
        ResultsFile contents;

        bool sameFileAs(const FileState& o) const {
            return device == o.device && inode == o.inode && size == o.size &&
                   modifiedNs == o.modifiedNs && changedNs == o.changedNs;
        }
    };

    FileState look(const QString& name, const FileState* before) const;

    QString m_path;
    qint64 m_sizeCap;
    QHash<QString, FileState> m_files;
    bool m_scannedBefore = false;
    bool m_wasReadable = false;
};

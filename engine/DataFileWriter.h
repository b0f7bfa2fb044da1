#pragma once

// The one way the program writes its data files (the results file and "Protokol") in the
// working folder. A block that could not be written is kept, in order, and goes out in front of
// the next block for the same file; every later write tries all that is kept first. When the
// program ends with something still kept, it is saved in the user's own data folder instead, so
// no finished test is ever lost, even when the working folder refuses it to the end. The working
// folder is opened once, when the writer is made: the files go into that folder even when its
// path leads elsewhere later.

#include "DataFiles.h"
#include "TextFileAppender.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

class DataFileWriter : public DataFiles {
public:
    explicit DataFileWriter(std::shared_ptr<const OpenedFolder> workingFolder);
    // Opens the folder under the path, now.
    explicit DataFileWriter(const QString& workingFolder);

    // Keeps the block for the file, behind whatever is already kept for it.
    void Keep(const QString& fileName, const QStringList& lines);
    // Writes everything kept, each file's blocks in one append. True when nothing is left
    // kept for this file.
    bool Flush(const QString& fileName);
    // Keep, then Flush.
    bool Append(const QString& fileName, const QStringList& lines);

    // The same, answered at once.
    void Append(const QString& fileName, const QStringList& lines, Done done) override;
    void Flush(const QString& fileName, Done done) override;

    bool HasKept() const { return !kept_.empty(); }
    // The kept lines not given out by this before, each file's under a line naming it: for the
    // standard error stream when nothing else will take them. Every way out of the program
    // asks, and a signal may come on top of a deliberate exit; each line is shown once. The
    // lines stay kept, for a later try.
    QStringList TakeKeptForDisplay();

    // How long each append waits for another computer's lock: shorter for the last try when a
    // signal ends the program.
    // Any thread may set it while another writes.
    void SetLockWait(std::chrono::milliseconds wait) { lockWaitMs_ = wait.count(); }
    QString PathOf(const QString& fileName) const override;

    // The last resort when the program ends: everything still kept goes to "unsaved-<file>"
    // files in `folder` (the protocol to "unsaved-Protokol", results lines to "unsaved-results"),
    // in the same encoding and line ends. Returns the paths written; what even that folder
    // refused stays kept.
    QStringList SaveKeptIn(const QString& folder);

private:
    std::shared_ptr<const OpenedFolder> workingFolder_;
    struct Kept {
        QString fileName;
        QStringList lines;
        qsizetype shown = 0; // how many of the lines were given out for display
    };
    // In the order the files first failed.
    std::vector<Kept> kept_;
    std::atomic<std::chrono::milliseconds::rep> lockWaitMs_{3000};
    std::chrono::milliseconds LockWait() const { return std::chrono::milliseconds(lockWaitMs_); }
};

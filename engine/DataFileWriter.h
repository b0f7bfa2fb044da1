#pragma once

// The one way the program writes its data files (the results file and "Protokol") in the
// working folder. A block that could not be written is kept, in order, and goes out in front of
// the next block for the same file; every later write tries all that is kept first. When the
// program ends with something still kept, it is saved in the user's own data folder instead, so
// no finished test is ever lost, even when the working folder refuses it to the end. The working
// folder is opened once, when the writer is made: the files go into that folder even when its
// path leads elsewhere later.

#include "TextFileAppender.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class DataFileWriter {
public:
    explicit DataFileWriter(QString workingFolder);

    // Keeps the block for the file, behind whatever is already kept for it.
    void Keep(const QString& fileName, const QStringList& lines);
    // Writes everything kept, each file's blocks in one append. True when nothing is left
    // kept for this file.
    bool Flush(const QString& fileName);
    // Keep, then Flush.
    bool Append(const QString& fileName, const QStringList& lines);

    bool HasKept() const { return !kept_.empty(); }
    // Everything kept, each block under a line naming its file: for the standard error stream
    // when nothing else will take it.
    QStringList KeptForDisplay() const;
    QString PathOf(const QString& fileName) const;

    // The last resort when the program ends: everything still kept goes to "unsaved-<file>"
    // files in `folder` (the protocol to "unsaved-Protokol", results lines to "unsaved-results"),
    // in the same encoding and line ends. Returns the paths written; what even that folder
    // refused stays kept.
    QStringList SaveKeptIn(const QString& folder);

private:
    std::unique_ptr<OpenedFolder> workingFolder_;
    // File name and its kept lines, in the order the files first failed.
    std::vector<std::pair<QString, QStringList>> kept_;
};

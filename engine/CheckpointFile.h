#pragma once

// Where the checkpoint of the running test lives between the program's writes: a file of the
// working folder named after the computer, like its results file, with CheckpointSuffix added.
// A write never leaves half a checkpoint: the whole text goes into a new file beside it, is
// flushed to the disk and only then renamed over the old one, so a power cut at any moment
// leaves the old checkpoint or the new one. A working folder that refuses the write (read-only,
// full, gone) leaves it to the user's own data folder, and reading looks in both.
//
// The working folder is shared and untrusted: what stands under the checkpoint's name is read
// only when it is a regular file of reasonable size, never through a link, never waiting on a
// FIFO. Anything there that is not a checkpoint this program can continue is set aside under a
// name that says why, never deleted, so a teacher can still look at it.

#include "TestCheckpoint.h"

#include <QList>
#include <QString>

#include <optional>

class CheckpointFile {
public:
    enum class Place { WorkingFolder, DataFolder };

    // What stood under the checkpoint's name and could not be continued.
    struct Problem {
        enum class Kind { Damaged, Link, NotRegular, Unreadable };
        Kind kind = Kind::Damaged;
        CheckpointFault fault = CheckpointFault::None; // for Damaged: what the text was found to be
        QString path;
        QString setAsidePath; // the name it was moved to; empty when it could not be moved

        // One line for the status strip or the log, in English.
        QString Text() const;
    };

    struct Loaded {
        std::optional<TestCheckpoint> checkpoint; // the newest one that can be continued
        Place place = Place::WorkingFolder;       // where it was found
        QList<Problem> problems;                  // everything set aside (or not) on the way
    };

    // The data folder is QStandardPaths::AppDataLocation as it is when this is made.
    CheckpointFile(QString workingFolder, const QString& computerName, QString edition,
                   QString version = TestCheckpointCodec::ProgramVersion());

    static QString FileName(const QString& computerName);
    QString PathIn(Place place) const;

    // Writes the checkpoint in the working folder, else in the data folder; where it went, or
    // nothing when both refused it (the previous checkpoint then stands as it was). A write in
    // one place removes the copy in the other, which is older.
    std::optional<Place> Write(const TestCheckpoint& checkpoint);

    // Looks in both places; sets aside whatever cannot be continued, and removes the temporary
    // files of writes a power cut interrupted.
    Loaded Read();

    // Deletes the checkpoint in both places, once the test's results are written. False when
    // one is still there.
    bool Remove();

private:
    QString FolderOf(Place place) const;

    QString workingFolder_;
    QString dataFolder_;
    QString fileName_;
    QString edition_;
    QString version_;
};

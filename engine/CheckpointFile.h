#pragma once

// Where the checkpoint of the running test lives between the program's writes: a file of the
// working folder named after the computer and this run of the program (CheckpointNames), which
// the run holds a lock on for as long as it lives. Other computers see the lock, even those of
// the same name, and never take up, set aside or remove a checkpoint whose run still holds it;
// the system lets the lock go when the process ends, a crash or a power cut included, and the
// next start takes the test up.
//
// A write never leaves half a checkpoint: the whole text goes into a new file beside it, is
// flushed to the disk and only then renamed over the old one, so a power cut at any moment
// leaves the old checkpoint or the new one. A working folder that refuses the write (read-only,
// full, gone) leaves it to the user's own data folder, and reading looks in both; one kept in
// the data folder is offered only when the program starts in the working folder it belongs to.
//
// The working folder is shared and untrusted: what stands under a checkpoint's name is read
// only when it is a regular file of reasonable size, never through a link, never waiting on a
// FIFO. Anything there that is not a checkpoint this program can continue is set aside under a
// name that says why, never deleted, so a teacher can still look at it.

#include "OpenedFolder.h"
#include "TestCheckpoint.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CheckpointFile {
public:
    enum class Place { WorkingFolder, DataFolder };

    // What stood under a checkpoint's name and could not be continued.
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

    // This computer and a run of the program never seen before.
    static CheckpointOwner NewRunOfThisComputer();

    // The data folder is QStandardPaths::AppDataLocation as it is when this is made.
    CheckpointFile(std::shared_ptr<const OpenedFolder> workingFolder, CheckpointOwner owner,
                   QString edition, QString version = TestCheckpointCodec::ProgramVersion());
    ~CheckpointFile();
    CheckpointFile(const CheckpointFile&) = delete;
    CheckpointFile& operator=(const CheckpointFile&) = delete;

    const CheckpointOwner& Owner() const { return owner_; }
    // This run's checkpoint in each place, for messages.
    QString PathIn(Place place) const;

    // Writes the checkpoint, with this run as its owner, in the working folder, else in the data
    // folder; where it went, or nothing when both refused it (the previous checkpoint then
    // stands as it was). A write in one place removes this run's copy in the other, which is
    // older, and the checkpoint Read took up, which this one carries on.
    std::optional<Place> Write(const TestCheckpoint& checkpoint);

    // Once, before the first test: looks in both places for a checkpoint of this computer
    // whose run has ended, the newest first, and holds its lock from then on, so that no other
    // computer takes it up too. Sets aside whatever cannot be continued, and removes the
    // temporary files that ended runs left.
    Loaded Read();

    // Deletes this run's checkpoint in both places and the one Read took up, once the test's
    // results are written; each removal is on the disk before this returns, so a power cut
    // cannot bring a finished test back. False when one is still there.
    bool Remove();

private:
    struct Copy;
    struct Folder;
    Folder* FolderOf(Place place);
    bool WriteIn(Place place, const QByteArray& bytes);
    void LookAtRuns(Place place, Loaded& loaded, std::vector<Copy>& copies);
    bool DropTakenUp();

    CheckpointOwner owner_;
    QString edition_;
    QString version_;
    QString name_; // this run's checkpoint
    std::unique_ptr<Folder> working_;
    std::unique_ptr<Folder> data_;
    // The checkpoints of an ended run that this run goes on with, and their locks, held.
    std::vector<Copy> takenUp_;
    int serial_ = 0;
};

#pragma once

// The names a checkpoint's files carry in a folder. Every run of the program writes its own
// checkpoint, "<results file>.<run>.termiko-checkpoint", so that two computers of one name (a
// classroom cloned from one disk image) never write one file; beside it stand the lock its run
// holds while it lives ("….lock") and, for a moment, the temporary file of a write
// ("….writing-<n>"). All three are named after the computer's results file, so the journal and
// the results files' readers pass them over.

#include <QString>

namespace CheckpointNames {

// 32 lower-case hex digits, drawn afresh.
QString NewRun();

QString CheckpointName(const QString& computerName, const QString& run);
QString LockName(const QString& checkpointName);
QString TemporaryPrefix(const QString& checkpointName);

// The run a name of the folder is the checkpoint, lock or temporary of, for this computer's
// results file name; empty for any other name.
struct Parsed {
    enum class Kind { None, Checkpoint, Lock, Temporary };
    Kind kind = Kind::None;
    QString run;
};
Parsed Parse(const QString& resultsFileName, const QString& name);

// The results file name a checkpoint's name begins with ("PC07" of
// "PC07.<run>.termiko-checkpoint"); empty for a name that is no checkpoint of a run.
QString ResultsFileNameOf(const QString& checkpointName);

} // namespace CheckpointNames

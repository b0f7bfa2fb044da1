#pragma once

#include "FileStatus.h"
#include "TestCheckpoint.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A test running now on one of the folder's computers, as its checkpoint tells: the program
// rewrites the checkpoint every few seconds and after each answer, and deletes it when the test
// ends. A checkpoint the journal cannot read is a test running all the same, listed with why.
struct RunningTest {
    enum class Problem {
        None,
        Link,       // a link, never followed
        NotRegular, // a FIFO, a device, a folder: never opened
        Unreadable,
        Damaged, // read, but no checkpoint this journal can decode: see fault
    };

    QString fileName; // the checkpoint's own name in the folder
    QString computer; // the results file the test will write, as ResultRecord::computer
    QString pupil;    // the name, or the whole pupil entry when it holds no class
    QString className;
    QString edition;     // "ru" or "be"
    int taskNo = 0;      // the slot on screen, of TestState::kSlots
    int score = 0;       // points so far
    int secondsLeft = 0; // of the test's time
    Problem problem = Problem::None;
    CheckpointFault fault = CheckpointFault::None;

    bool readable() const { return problem == Problem::None; }

    bool operator==(const RunningTest&) const = default;
};

// What the last look found under each checkpoint's name, for a folder looked at every few
// seconds: a checkpoint whose file is the same as then (identity, size and times) is not read
// again. Thirty computers' checkpoints cost thirty looks at a file's record, not thirty files read.
class CheckpointLooks {
public:
    struct Look {
        FileIdentity identity;
        std::optional<RunningTest> test; // nothing for a finished test

        bool sameFileAs(const Look& o) const { return identity == o.identity; }
    };
    QHash<QString, Look> byName;
};

class RunningTests {
    Q_DECLARE_TR_FUNCTIONS(RunningTests)
public:
    // Whether the name is the checkpoint of a test running on some computer: not one set aside
    // by the program, nor the temporary file of a write.
    static bool isRunningCheckpoint(const QString& name);

    // The tests running now, from the checkpoints among the names of the folder, in the order
    // of the names. A checkpoint of a finished test whose protocol is not saved yet is no
    // running test. Each file is read as anything in the folder is: never through a link,
    // never waiting on a FIFO, never beyond the size of a checkpoint.
    // With `looks`, only the checkpoints changed since the looks it holds are read, and it is
    // left holding this look.
    static QList<RunningTest> fromListing(const QString& folder, const QStringList& names,
                                          CheckpointLooks* looks = nullptr);
    // The same, listing the folder itself; nothing when it cannot be listed.
    static QList<RunningTest> scan(const QString& folder, CheckpointLooks* looks = nullptr);

    // "5:07": the time left, in minutes and seconds.
    static QString timeText(int seconds);
    // Why a checkpoint could not be read, in the teacher's language.
    static QString problemText(const RunningTest& test);
    // One test in a few words: the computer, the pupil, the task, the points and the time left,
    // or why its checkpoint could not be read.
    static QString describe(const RunningTest& test);
    // "Tests running now: …", all of them in one line; empty when there are none.
    static QString line(const QList<RunningTest>& tests);
};

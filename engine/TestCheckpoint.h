#pragma once

// A running test written down so that it can go on exactly where it stopped after the program
// was killed. What the file holds is how the test went, not where it got to: the random
// generator's state when the test started, every step the test took since (each answer, each
// stop, each end, with how many random numbers others drew in between), the pupil's name, the
// time left, the protocol so far and which program wrote it. Reading it plays the test again
// with the engine and the real generators (TestReplay), which rebuilds the task on screen, the
// score and all else; so neither the score can be edited into a better one nor the right answer
// read from the file, and a file whose protocol or results line is not what its steps lead to
// is refused as edited.
//
// The text is UTF-8, one field a line, each line "<name> <value>", the names in a fixed order
// after a first line "termiko-checkpoint <format version>", and a last line "sha256 <hex>" over
// every byte before it. A file cut short, damaged or edited by hand fails its checksum or its
// checks; nothing read from it is trusted before each number has been checked against its
// field's width and range.

#include "TestScreen.h"
#include "TestState.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which computer and which run of the program a checkpoint belongs to.
struct CheckpointOwner {
    QString computer;   // the computer's name (ThisComputer::Name())
    QString machine;    // the machine's own identity (QSysInfo::machineUniqueId()); may be empty
    QString boot;       // the boot's identity (QSysInfo::bootUniqueId()); may be empty
    qint64 process = 0; // the process id
    QString run;        // 32 lower-case hex digits, drawn at random once per run of the program
    bool operator==(const CheckpointOwner&) const = default;
};

// One step of a test after its start, as the engine took it: with the generator's state at the
// start, enough to take the same steps again and arrive at the same test.
struct TestStep {
    enum class Kind : quint8 {
        Answer,      // the pupil's answer to the task on screen
        Resumed,     // the test taken up again after the program was stopped
        Interrupted, // the pupil said yes to ending the test early
        Stopped,     // a test the program was stopped in, ended without going on
        Lines,       // protocol lines the engine did not write itself (the countdown's)
        Finished,    // the test's end: the results line's time and computer
    };
    Kind kind = Kind::Answer;
    // Numbers the generator gave to others (the title's animation) since the engine's last own
    // draw: skipped before the step is taken again.
    quint64 skipped = 0;
    // Taken while one of the engine's notices or questions was open, by the countdown: taken
    // again at that moment, before what follows the box.
    bool inBox = false;

    AnswerSnapshot answer; // Answer: only what the task's kind of answer reads
    qint64 stoppedFor = 0; // Resumed: seconds between the checkpoint and the restart
    QStringList lines;     // Lines
    QString endedAt;       // Finished: the date and time the results line gives
    QString computer;      // Finished: the computer the results line names

    bool operator==(const TestStep&) const;
};

// How a test went from its start.
struct TestRecord {
    QByteArray startRandom; // RandomGenerator::SaveState() just before the test's first draw
    QList<TestStep> steps;
    bool operator==(const TestRecord&) const = default;
};

struct TestCheckpoint {
    QString edition;   // "ru" or "be"
    QString version;   // the program's version
    QDateTime written; // when it was written, in UTC, to the second
    CheckpointOwner owner;
    // The absolute path of the working folder the test belongs to: a checkpoint kept in the
    // user's data folder is offered only when the program starts in that folder.
    QString workingFolder;
    TestRecord record;
    // The test as its record leads to it. Only StudentName and TimeLeft stand in the file: the
    // name the test started with and the countdown's time, which no step determines.
    TestState state;
    // RandomGenerator::SaveState() as the record leaves it; not in the file.
    QByteArray randomState;
    // ShownTaskDigest of the task on screen: the file names the task without holding it, so that
    // no edit of the record brings up another task in its place.
    QByteArray shownTask;
    QStringList protocol; // the protocol lines of the test so far
    // A finished test's results line while it is not known to be in the results file; empty
    // once it is, and while the test runs.
    QString unsavedResultsLine;
    // The sizes of the results file and of "Protokol" before this test's line and block may have
    // been appended, -1 when unknown: at the next start a file grown past them shows whether the
    // line or block already reached it.
    qint64 resultsSizeBefore = -1;
    qint64 protocolSizeBefore = -1;

    bool operator==(const TestCheckpoint&) const;
};

enum class CheckpointFault {
    None,
    Empty,         // no byte at all
    CutShort,      // ends before its checksum line
    Checksum,      // the checksum does not match: damaged or edited
    NotCheckpoint, // some other file, or a format this program does not know
    OtherEdition,
    OtherVersion,
    Malformed,  // a line that is not the field expected there, or not its kind of value
    OutOfRange, // a value outside its field's range
    TooLarge,   // more bytes, lines or characters than a test can have
    // Its steps, taken again, do not lead to the protocol, results line or pupil it holds, or
    // cannot be taken at all: edited.
    DoesNotReplay,
};

namespace TestCheckpointCodec {

// The format version written in the first line; a change of the fields is a new version.
inline constexpr int FormatVersion = 4;
// A whole test's checkpoint is a few kilobytes; a file beyond this is not one.
inline constexpr qsizetype MaxBytes = 1024 * 1024;
inline constexpr qsizetype MaxTextLength = 8 * 1024; // characters of one text field
inline constexpr qsizetype MaxProtocolLines = 2000;
inline constexpr qsizetype MaxSteps = 2000;
// Numbers others may draw over a whole test: the title's animation draws about ten a second, so
// this is years of a program left open; playing them again costs about a second.
inline constexpr quint64 MaxSkipped = 250'000'000;
inline constexpr qsizetype MaxIdentityLength = 64; // characters of a machine's or boot's identity
inline constexpr qsizetype RunLength = 32;         // hex digits of a run's identity

// The version of this build of the program.
QString ProgramVersion();

// SHA-256 in hex of what the pupil sees of the task on screen: its texts, the options in their
// screen order, the kind of answer and the picture.
QByteArray ShownTaskDigest(const TestState& state);

// The file's text: the checkpoint's record and what it carries besides, not the state the record
// leads to.
QByteArray Encode(const TestCheckpoint& checkpoint);

struct Decoded {
    CheckpointFault fault = CheckpointFault::None;
    std::optional<TestCheckpoint> checkpoint; // set when fault is None
    int line = 0; // the line found wrong, from 1; 0 when the fault is not one line's
};

// Reads the text alone: the checkpoint with its record and what the file carries, its state
// empty but for StudentName and TimeLeft, and no random state.
Decoded Parse(const QByteArray& bytes, const QString& edition,
              const QString& version = ProgramVersion());

// Reads a checkpoint that this edition and version of the program can continue: parsed, then
// played again from its record (TestReplay.cpp), its state and random state those the record
// leads to.
Decoded Decode(const QByteArray& bytes, const QString& edition,
               const QString& version = ProgramVersion());

// A short English description of the fault, for a status line and the log.
QString FaultText(CheckpointFault fault);

} // namespace TestCheckpointCodec

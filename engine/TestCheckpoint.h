#pragma once

// A running test written down so that it can go on exactly where it stopped after the program
// was killed: the whole test state, the random generator's state, the protocol so far, and
// which program wrote it. The text is UTF-8, one field a line, each line "<name> <value>",
// the names in a fixed order after a first line "termiko-checkpoint <format version>", and a
// last line "sha256 <hex>" over every byte before it. A file cut short, damaged or edited by
// hand fails its checksum or its checks; nothing read from it is trusted before each number has
// been checked against its field's width and range.

#include "TestState.h"

#include <QByteArray>
#include <QDateTime>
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

struct TestCheckpoint {
    QString edition;   // "ru" or "be"
    QString version;   // the program's version
    QDateTime written; // when it was written, in UTC, to the second
    CheckpointOwner owner;
    // The absolute path of the working folder the test belongs to: a checkpoint kept in the
    // user's data folder is offered only when the program starts in that folder.
    QString workingFolder;
    TestState state;
    QByteArray randomState; // RandomGenerator::SaveState()
    QStringList protocol;   // the protocol lines of the test so far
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
};

namespace TestCheckpointCodec {

// The format version written in the first line; a change of the fields is a new version.
inline constexpr int FormatVersion = 3;
// A whole test's checkpoint is a few kilobytes; a file beyond this is not one.
inline constexpr qsizetype MaxBytes = 1024 * 1024;
inline constexpr qsizetype MaxTextLength = 8 * 1024; // characters of one text field
inline constexpr qsizetype MaxProtocolLines = 2000;
inline constexpr qsizetype MaxIdentityLength = 64; // characters of a machine's or boot's identity
inline constexpr qsizetype RunLength = 32;         // hex digits of a run's identity

// The version of this build of the program.
QString ProgramVersion();

QByteArray Encode(const TestCheckpoint& checkpoint);

struct Decoded {
    CheckpointFault fault = CheckpointFault::None;
    std::optional<TestCheckpoint> checkpoint; // set when fault is None
    int line = 0; // the line found wrong, from 1; 0 when the fault is not one line's
};

// Reads a checkpoint that this edition and version of the program can continue.
Decoded Decode(const QByteArray& bytes, const QString& edition,
               const QString& version = ProgramVersion());

// A short English description of the fault, for a status line and the log.
QString FaultText(CheckpointFault fault);

} // namespace TestCheckpointCodec

#pragma once

#include "TaskKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One task a pupil answered, as the protocol scored it.
struct ProtocolTask {
    TaskKind kind = TaskKind::Other;
    int points = 0; // earned; below zero where an answer cost points
    int worth = 0;

    bool operator==(const ProtocolTask&) const = default;
};

// One finished test as the protocol file holds it: the same test as one results line, found by
// resultsFile, pupil, className and when (see ProtocolScan::blockFor).
struct ProtocolBlock {
    int line = 0;        // 1-based line number of its separator in the protocol file
    QString computer;    // as the block names it
    QString resultsFile; // the results file that computer writes: ResultRecord::computer
    QString pupil;
    QString className;
    QDateTime when; // UTC, made as ResultRecord::when is
    int grade = 0;
    int score = 0;
    int seconds = 0;
    QString edition; // "ru" or "be"
    // The pupil chose to stop the test before its end.
    bool stopped = false;
    // The test ended before its last task because the grade could no longer change.
    bool endedEarly = false;
    // The program was stopped during the test (a crash, a power cut) and the test was not
    // continued: it ended there.
    bool stoppedByProgram = false;
    // How often the test went on after the program had been stopped, and the time it stood
    // stopped in all.
    int resumptions = 0;
    qint64 stoppedSeconds = 0;
    // In the order answered. An attempt whose typed number was refused is no task: the pupil
    // answered that task again.
    QList<ProtocolTask> tasks;

    bool operator==(const ProtocolBlock&) const = default;
};

// Lines of the protocol file that are no block as the program writes them. They are listed as
// they are, never guessed into a test, with the reason they are none.
struct BadBlock {
    enum class Reason {
        OutsideBlock,   // text before the first separator or after a block's closing line
        CutShort,       // the file or the next block begins before the block's closing line
        NoSummary,      // no summary line before the closing line
        UnexpectedLine, // a line where a block allows none such: edited, or not text at all
        TooLong,        // more lines, or a longer line, than any test writes
    };

    int line = 0;      // where the block or the text begins
    int faultLine = 0; // the line the reason is about
    QString text;      // that line, shortened to a readable length; the file may hold anything
    Reason reason = Reason::UnexpectedLine;

    // The reason as a script reads it, in English whatever the language.
    static const char* reasonSource(Reason reason);
    // The reason in the teacher's language.
    static QString reasonText(Reason reason);

    bool operator==(const BadBlock&) const = default;
};

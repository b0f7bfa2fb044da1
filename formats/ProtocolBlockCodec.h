#pragma once

// The protocol block: one finished test, appended by the program to "Protokol" and read back by
// the journal. Both go through this one definition, so that what the program writes is exactly
// what the journal accepts. A block, in the labels of the edition that wrote it:
//   ------------------------------------------           the separator
//   Тест был прерван и продолжен, перерыв <m> мин <s> с    where the test went on after a stop
//   <pupil entry>                                       before each attempt of the first slot
//   Задание <slot>
//   <task text>
//   Ответ
//   <answer lines, one per option chosen or number typed>
//   Балл: <earned> из <worth>                          missing when a typed number was refused
//   Тест был прерван и продолжен, ...                  where the test went on after a stop
//   Программа не работала <m> мин <s> с (...), ...     where the program ran again after a pause
//   ... further attempts ...
//   Тест завершен досрочно... | Тест прерван по требованию... |
//   Тест прерван: программа была остановлена...       when it ended so
//   <pupil entry> <Y-M-D H:M> <computer>. Оценка <g>. Баллы <s>. Время <t> секунд.
//   Тест прерван по требованию...     when the time ran out while the pupil was asked to stop
//   " "                                                 the closing line, one blank
// A refused number leaves its attempt without a points line, and the pupil answers the same
// task again from its heading on. The program may be stopped at any moment of a test: where the
// test went on, one resumed line is written for each stop, so such lines stand between attempts,
// before the first, or before the lines that end the test, one or more of them. A pause (the
// computer slept, the program was stopped and went on by itself) is told by a paused line where
// the program ran again, and stands where resumed lines may, among them too. A test the program
// was stopped in and that was not continued ends with the stopped line, as a test the pupil
// stopped ends with the interrupted line.

#include "EditionTexts.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The summary line as it is written.
struct ProtocolSummaryFields {
    QString pupil;    // the pupil entry: the name, a blank and the class in brackets
    QString dateTime; // the end of the test, as DateTimeText writes it
    QString computer; // the computer's own name, not its results file's
    int grade = 0;
    int score = 0;
    int seconds = 0; // time used

    bool operator==(const ProtocolSummaryFields&) const = default;
};

// A summary line read back, with the pupil entry and the date taken apart as the results line's
// reader takes them apart.
struct ReadProtocolSummary {
    ProtocolSummaryFields fields;
    QString pupilName;
    QString className;
    QDateTime when; // UTC, as the results line's
};

// One answered task of a block: an attempt with its points line.
struct ReadProtocolTask {
    int slot = 0; // the number of its heading
    QString text;
    QStringList answers;
    int points = 0; // earned; below zero where an answer cost points
    int worth = 0;
    qsizetype headingIndex = 0; // of the block's lines after the separator
};

struct ReadProtocolBlock {
    const EditionTexts* edition = nullptr;
    ReadProtocolSummary summary;
    bool stopped = false;    // the pupil chose to stop the test
    bool endedEarly = false; // the grade could no longer change
    // The program was stopped during the test, and the test was not continued.
    bool stoppedByProgram = false;
    QList<ReadProtocolTask> tasks;
    int refusedAttempts = 0; // attempts left without points by a number that was refused
    // Each time the program was stopped during the test and the test went on, and the time it
    // stood stopped in all.
    int resumptions = 0;
    qint64 stoppedSeconds = 0;
    // Each time the program could not run for a while and then ran on by itself, and for how
    // long in all.
    int pauses = 0;
    qint64 pausedSeconds = 0;
};

class ProtocolBlockCodec {
public:
    // What keeps lines from being a block, in the order a reader meets it from the block's end:
    // of two editions, the one that got further tells it.
    enum class Fault {
        CutShort,       // no closing line: the file or the next block begins before it
        NoSummary,      // no summary line as the program writes it before the closing line
        UnexpectedLine, // a line where the order of a block allows none such
    };

    // The first line of every block, the same in both editions.
    static bool isSeparator(QStringView line);
    static QString closingLine() { return QStringLiteral(" "); }
    // A text editor may have dropped the blank or added others.
    static bool isClosingLine(QStringView line) { return line.trimmed().isEmpty(); }

    // The separator, the lines and the closing line: the block as it goes into the file.
    static QStringList frame(const QString& separator, const QStringList& lines);

    static QString taskHeading(const EngineTexts& edition, int slot);
    static QString pointsLine(const EngineTexts& edition, int earned, int worth);
    static QString summaryLine(const EngineTexts& edition, const ProtocolSummaryFields& fields);
    // Where a test went on after the program had been stopped: how long it was stopped, in whole
    // minutes and seconds (a clock set back counts as no time).
    static QString resumedLine(const EngineTexts& edition, qint64 stoppedSeconds);
    // The seconds a resumed line tells.
    static std::optional<qint64> readResumedLine(const EngineTexts& edition, QStringView line);
    // Where the program ran again after it could not run for a while, and the time was not
    // counted: for how long, as the resumed line tells it.
    static QString pausedLine(const EngineTexts& edition, qint64 pausedSeconds);
    static std::optional<qint64> readPausedLine(const EngineTexts& edition, QStringView line);

    static std::optional<int> readTaskHeading(const EngineTexts& edition, QStringView line);
    // Earned and worth.
    static std::optional<std::pair<int, int>> readPointsLine(const EngineTexts& edition,
                                                             QStringView line);
    // The pupil entry may hold anything, a blank, a date or a full stop among it. A line of the
    // block that names the pupil (pupil), when there is one, tells where it ends; without one,
    // the computer's name is taken to be the last word, as computer names have no blanks.
    static std::optional<ReadProtocolSummary>
    readSummaryLine(const EngineTexts& edition, QStringView line, QStringView pupil = {});

    // The lines of one block after its separator, up to the next separator or the file's end,
    // in either edition. Anything that is not a block as the program writes it gives no result;
    // whyNot and faultIndex, when given, say what it lacks and at which of the lines.
    static std::optional<ReadProtocolBlock> parse(const QStringList& lines, Fault* whyNot = nullptr,
                                                  qsizetype* faultIndex = nullptr);
};

#pragma once

// The results line: one finished test, appended by the program to its computer's results file
// and read back by the journal. Both go through this one definition, so that what the program
// writes is exactly what the journal accepts.
//   <pupil> (<class>) <Y-M-D H:M>; балл:<score> из 30; время:<seconds> из 600; оценка:<grade>
// with the labels of the edition that wrote it.

#include "EditionTexts.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// What a results line holds, as it is written.
struct ResultsLineFields {
    // The pupil entry of the registration screen: the name, a blank and the class in brackets.
    QString pupil;
    QString dateTime; // the end of the test, as DateTimeText writes it
    int score = 0;    // below zero when wrong answers cost more than right ones earned
    int seconds = 0;  // time used
    int grade = 0;

    bool operator==(const ResultsLineFields&) const = default;
};

// A results line read back: its fields, the edition whose labels it has, and the pupil entry
// and the date taken apart.
struct ReadResultsLine {
    const EditionTexts* edition = nullptr;
    ResultsLineFields fields;
    QString pupilName;
    QString className;
    QDateTime when; // no time zone was written: UTC, so that no daylight-saving rule moves it
};

class ResultsLineCodec {
public:
    // Every line states these as the test's totals; a line with others is no results line.
    static constexpr int TotalPoints = 30;
    static constexpr int TimeBudget = 600;
    static constexpr int HighestGrade = 10;

    // What a line that is no results line lacks, in the order a reader meets it from the end of
    // the line: of two editions, the one that got further tells it.
    enum class Fault {
        NoGrade,
        GradeAbove10,
        NoTimeUsed,
        TimeAbove600,
        NoScore,
        ScoreAbove30,
        NoDate,
        NoSuchDate,
        NoClass,
        NoPupil,
    };

    static QString format(const EngineTexts& edition, const ResultsLineFields& fields);

    // The line without its line end, in either edition. Anything that does not match exactly
    // gives no result, and whyNot, when given, says what it lacks.
    static std::optional<ReadResultsLine> parse(QStringView line, Fault* whyNot = nullptr);
};

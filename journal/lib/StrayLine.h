#pragma once

#include <QString>

// A line of a results file that is not a results line of either edition. It is listed as it is,
// never guessed into a result, with the reason it is none.
struct StrayLine {
    // In the order the reader gets to them from the end of a line: of two editions, the one that
    // got further tells the reason.
    enum class Reason {
        Empty,
        TooLong,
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

    QString computer;
    int line = 0;
    QString text; // shortened to a readable length; the file may hold anything
    Reason reason = Reason::NoGrade;

    // The reason as a script reads it on standard error, in English whatever the language.
    static const char* reasonSource(Reason reason);
    // The reason in the teacher's language.
    static QString reasonText(Reason reason);

    bool operator==(const StrayLine&) const = default;
};

#pragma once

#include "ResultRecord.h"

#include <QList>

// A pupil may write the test more than once in a lesson: a retake after a poor grade, or a run
// stopped after a few seconds and started again. One grade a pupil a day goes into the chart and
// the mean; the teacher chooses which of the day's attempts it is.
enum class CountedAttempt {
    Best, // the highest grade, then the highest score, then the later
    Last,
};

// What the journal says of one result among the attempts of its pupil on its day. A pupil is the
// name with the class: a name alone may be two pupils of two classes.
struct AttemptMarks {
    int number = 1; // 1 for the day's first attempt, in time order
    int ofDay = 1;  // the pupil's attempts that day
    bool counted = true;
    bool interrupted = false;
    bool mayBeCutShort = false;
    bool endedByStop = false; // the program was stopped and the test was not continued
    bool resumed = false;     // the test went on after a stop of the program

    bool repeated() const { return ofDay > 1; }
    // Whether the test ran to its end: not stopped by the pupil nor by a stop of the program.
    bool ranItsCourse() const { return !interrupted && !endedByStop; }

    bool operator==(const AttemptMarks&) const = default;
};

namespace Attempts {

// The marks of each result, in the order given, counting only the results given: the attempts of
// a day that are left out neither number nor compete. Attempts that ended in the same minute are
// ordered by computer and, on one computer, by line, which is the order they were written in.
QList<AttemptMarks> mark(const QList<const ResultRecord*>& records, CountedAttempt counted);
QList<AttemptMarks> mark(const QList<ResultRecord>& records, CountedAttempt counted);

// How many pupils the results are of, each name with its class once.
int pupilCount(const QList<const ResultRecord*>& records);

// Orders the table's attempt column: single tests first, then the days with two attempts, and so
// on, each day's attempts in their order; one that did not run its course after a whole one, a
// counted one before one that is not.
bool lessThan(const AttemptMarks& a, const AttemptMarks& b);

} // namespace Attempts

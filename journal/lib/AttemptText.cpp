/*
 * Turns an attempt's marks into translated words, short ones for a cell and full sentences that
 * explain them. Both methods collect a part for each mark that applies and join the parts, so an
 * attempt with nothing to tell gives an empty string. A mark added to one needs its sentence in
 * the other, or a cell would go unexplained.
 */
#include "AttemptText.h"

#include <QStringList>

// Attempt 2 of 3, interrupted and not counted, gives "2 of 3, interrupted, not counted".
QString AttemptText::cell(const AttemptMarks& marks) {
    QStringList parts;
    if (marks.repeated())
        parts.append(tr("%1 of %2").arg(marks.number).arg(marks.ofDay));
    if (marks.resumed)
        parts.append(tr("resumed after a stop"));
    if (marks.interrupted)
        parts.append(tr("interrupted"));
    if (marks.endedByStop)
        parts.append(tr("ended by a stop"));
    if (!marks.counted)
        parts.append(tr("not counted"));
    return parts.join(QStringLiteral(", "));
}

// `counted` has to be the rule the marks were made with, or the reason given is the wrong one.
QString AttemptText::why(const AttemptMarks& marks, CountedAttempt counted) {
    QStringList sentences;
    // A day's single attempt always counts under Attempts::mark(), so the counting is explained
    // for repeated ones alone.
    if (marks.repeated()) {
        sentences.append(
            tr("Attempt %1 of %2 by this pupil on this day.").arg(marks.number).arg(marks.ofDay));
        const bool best = counted == CountedAttempt::Best;
        if (marks.counted && best)
            sentences.append(tr("It counts in the chart and the mean grade: it is the day's best "
                                "attempt."));
        else if (marks.counted)
            sentences.append(tr("It counts in the chart and the mean grade: it is the day's last "
                                "attempt."));
        else if (best)
            sentences.append(tr("It does not count in the chart and the mean grade: another "
                                "attempt of the day is better, or as good and later."));
        else
            sentences.append(tr("It does not count in the chart and the mean grade: only the "
                                "day's last attempt counts."));
    }
    if (marks.resumed)
        sentences.append(tr("The program was stopped during the test, and the test went on "
                            "where it stood."));
    if (marks.interrupted)
        sentences.append(tr("The test was interrupted: the pupil ended it early."));
    if (marks.endedByStop)
        sentences.append(tr("The test ended when the program was stopped: it was not "
                            "continued."));
    return sentences.join(QLatin1Char(' '));
}

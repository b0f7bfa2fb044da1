#pragma once

#include "Attempts.h"

#include <QCoreApplication>
#include <QString>

// The words for an attempt's marks, the same in the table, the workbook and on paper.
class AttemptText {
    Q_DECLARE_TR_FUNCTIONS(AttemptText)
public:
    // "2 of 3", with "resumed after a stop", "interrupted", "ended by a stop" and "not counted"
    // after it where they apply; empty for a day's only test that ran its course unbroken.
    static QString cell(const AttemptMarks& marks);

    // Why the cell says what it says, in sentences for a tooltip and a screen reader; empty
    // when the cell is.
    static QString why(const AttemptMarks& marks, CountedAttempt counted);
};

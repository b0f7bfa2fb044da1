#pragma once

#include "Attempts.h"
#include "ClassRosters.h"
#include "ResultRecord.h"

#include <QList>

// One row of a class's sheet: a result, or a pupil of the class list with none.
struct SheetRow {
    QString pupil;
    bool absent = false;
    ResultRecord record;  // when not absent
    AttemptMarks attempt; // among the results given
};

struct ClassSheet {
    QString className;
    QList<SheetRow> rows;
};

namespace ClassSheets {

// The results sorted into one sheet a class. The classes with a list come first, in the rosters'
// order, and their rows follow the list: each pupil's results in the order given, or one absent
// row for a pupil with none; then the results of the class whose pupil is not on the list. The
// classes without a list follow in natural order ("9" before "10"). Rosters of one class, such as
// 8.a.kl and 8.b.kl, which the registration screen both writes as class 8, make one sheet. Each
// result carries its marks among the attempts of its pupil's day in `records`.
QList<ClassSheet> arrange(const QList<ResultRecord>& records, const QList<ClassRoster>& rosters,
                          CountedAttempt counted = CountedAttempt::Best);

} // namespace ClassSheets

/*
 * Groups a flat list of results into sheets by class. The rosters are merged by class name, the
 * results are indexed by position under class and pupil, and the sheets are then built from both,
 * listed classes first. Positions rather than copies are kept in the indexes, because one position
 * finds both a record and its marks.
 */
#include "ClassSheets.h"

#include <QCollator>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace ClassSheets {

QList<ClassSheet> arrange(const QList<ResultRecord>& records, const QList<ClassRoster>& rosters,
                          CountedAttempt counted) {
    // Marked over all records before any grouping, so that marks.at(i) belongs to records.at(i).
    const QList<AttemptMarks> marks = Attempts::mark(records, counted);
    QStringList listed;
    QHash<QString, QStringList> pupils;
    for (const ClassRoster& roster : rosters) {
        if (!pupils.contains(roster.className))
            listed.append(roster.className);
        // A second roster of the same class adds its pupils after those of the first.
        pupils[roster.className] += roster.pupils;
    }

    // The positions of the results by class and pupil, in the order given.
    QHash<QString, QHash<QString, QList<qsizetype>>> byPupil;
    QHash<QString, QList<qsizetype>> byClass;
    QStringList unlisted;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ResultRecord& r = records.at(i);
        // Tested before byClass gets this result, so a class without a list is noted once, at its
        // first result.
        if (!pupils.contains(r.className) && !byClass.contains(r.className))
            unlisted.append(r.className);
        byClass[r.className].append(i);
        byPupil[r.className][r.pupil].append(i);
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(
        unlisted.begin(), unlisted.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });

    QList<ClassSheet> sheets;
    for (const QString& className : listed) {
        ClassSheet sheet{className, {}};
        const QHash<QString, QList<qsizetype>> results = byPupil.value(className);
        QSet<QString> onList;
        for (const QString& pupil : pupils.value(className)) {
            // A name written twice in a list is one pupil: the results are not shown twice.
            if (onList.contains(pupil))
                continue;
            onList.insert(pupil);
            const QList<qsizetype> own = results.value(pupil);
            if (own.isEmpty())
                sheet.rows.append(SheetRow{pupil, true, {}, {}});
            for (const qsizetype i : own)
                sheet.rows.append(SheetRow{pupil, false, records.at(i), marks.at(i)});
        }
        // With Anna and Boris on the list and results of Boris, Vera and Boris, the rows are Anna
        // absent, Boris, Boris, and here Vera.
        for (const qsizetype i : byClass.value(className)) {
            if (!onList.contains(records.at(i).pupil))
                sheet.rows.append(SheetRow{records.at(i).pupil, false, records.at(i), marks.at(i)});
        }
        sheets.append(sheet);
    }
    for (const QString& className : unlisted) {
        ClassSheet sheet{className, {}};
        for (const qsizetype i : byClass.value(className))
            sheet.rows.append(SheetRow{records.at(i).pupil, false, records.at(i), marks.at(i)});
        sheets.append(sheet);
    }
    return sheets;
}

} // namespace ClassSheets

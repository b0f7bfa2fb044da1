/*
 * Marks the attempts first, totals the counted ones by class in a single pass, then works out each
 * mean and sorts the classes by name.
 */
#include "GradeSummary.h"

#include <QCollator>
#include <QHash>

#include <algorithm>

QList<ClassGrades> GradeSummary::byClass(const QList<const ResultRecord*>& records,
                                         CountedAttempt counted) {
    const QList<AttemptMarks> marks = Attempts::mark(records, counted);
    QHash<QString, ClassGrades> classes;
    QHash<QString, qint64> sums;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (!marks.at(i).counted)
            continue;
        const ResultRecord* r = records.at(i);
        ClassGrades& c = classes[r->className];
        c.className = r->className;
        // A grade outside 0 to 10 has no slot in counts but still enters tests and the mean.
        if (r->grade >= 0 && r->grade < ClassGrades::GradeCount)
            ++c.counts[size_t(r->grade)];
        ++c.tests;
        sums[r->className] += r->grade;
    }
    QList<ClassGrades> out;
    out.reserve(classes.size());
    for (ClassGrades& c : classes) {
        // Only a counted result makes an entry, so tests is at least 1; grades 7 and 10 give 17 /
        // 2 = 8.5.
        c.meanGrade = double(sums.value(c.className)) / c.tests;
        out.append(c);
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(out.begin(), out.end(), [&](const ClassGrades& a, const ClassGrades& b) {
        return collator.compare(a.className, b.className) < 0;
    });
    return out;
}

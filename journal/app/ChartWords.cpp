#include "ChartWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace ChartWords {

QString title() {
    return QCoreApplication::translate("GradeChart", "Grades by class");
}

QString gradeAxis() {
    return QCoreApplication::translate("GradeChart", "Grade");
}

QString testsAxis() {
    return QCoreApplication::translate("GradeChart", "Tests");
}

QString className(const ClassGrades& g) {
    return g.className.isEmpty() ? QCoreApplication::translate("GradeChart", "no class")
                                 : g.className;
}

QString classSummary(const ClassGrades& g, const QString& name) {
    // In one pass: a class named "%2" is a name, not a place for the count.
    return QCoreApplication::translate("GradeChart", "%1 — tests: %2, mean grade: %3")
        .arg(name, QString::number(g.tests), QLocale().toString(g.meanGrade, 'f', 1));
}

} // namespace ChartWords

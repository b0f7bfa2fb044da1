#pragma once

#include "GradeSummary.h"

#include <QString>

// The words of the grade chart, the same on the screen, on paper and in what a reader says.
namespace ChartWords {

QString title();
QString gradeAxis();
QString testsAxis();
QString className(const ClassGrades& grades);
// The legend's entry for a class: its name, the tests and the mean grade.
QString classSummary(const ClassGrades& grades, const QString& name);

} // namespace ChartWords

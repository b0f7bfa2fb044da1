#pragma once

#include "Attempts.h"
#include "ResultRecord.h"

#include <QList>
#include <QString>

#include <array>

// The spread of grades of one class: how many of its counted tests ended with each grade 0 to 10,
// one test a pupil a day.
struct ClassGrades {
    static constexpr int GradeCount = 11;

    QString className;
    std::array<int, GradeCount> counts{};
    int tests = 0;
    double meanGrade = 0;
};

class GradeSummary {
public:
    // One entry per class, classes in natural order ("9" before "10"). Of a pupil's attempts on
    // a day, only the one that counts among those given is summed.
    static QList<ClassGrades> byClass(const QList<const ResultRecord*>& records,
                                      CountedAttempt counted);
};

#pragma once

#include "GradeSummary.h"

#include <QChartView>

// Per class, how many tests ended with each grade 0 to 10, and the class's mean grade.
class GradeChart : public QChartView {
    Q_OBJECT
public:
    explicit GradeChart(QWidget* parent = nullptr);

    void setGrades(const QList<ClassGrades>& classes);
};

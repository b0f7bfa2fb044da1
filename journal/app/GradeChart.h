#pragma once

#include "GradeSummary.h"

#include <QChartView>
#include <QList>

class QBarSeries;
class QValueAxis;
class QGraphicsSimpleTextItem;

// Per class, how many tests ended with each grade 0 to 10, and the class's mean grade. The count
// axis has whole-number ticks, and each bar has its count written over it. A screen reader meets
// it as a chart named by its title, the bars said in words as its description.
class GradeChart : public QChartView {
    Q_OBJECT
public:
    explicit GradeChart(QWidget* parent = nullptr);

    void setGrades(const QList<ClassGrades>& classes);

private:
    void placeCounts();
    void fitTicks();

    QBarSeries* m_series = nullptr;
    QValueAxis* m_countAxis = nullptr;
    int m_highest = 0;
    QList<QGraphicsSimpleTextItem*> m_counts; // one per bar that is not empty
};

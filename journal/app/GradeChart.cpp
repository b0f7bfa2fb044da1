#include "GradeChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

GradeChart::GradeChart(QWidget* parent) : QChartView(parent) {
    chart()->setTitle(tr("Grades by class"));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
}

void GradeChart::setGrades(const QList<ClassGrades>& classes) {
    QChart* c = chart();
    c->removeAllSeries();
    // Removing an axis hands it back rather than deleting it, unlike removing a series.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    auto* series = new QBarSeries;
    int highest = 0;
    for (const ClassGrades& g : classes) {
        // Chart labels are rich text; a class name comes from a shared file and is shown as is.
        const QString name = g.className.isEmpty() ? tr("no class") : g.className.toHtmlEscaped();
        auto* set = new QBarSet(tr("%1 — tests: %2, mean grade: %3")
                                    .arg(name)
                                    .arg(g.tests)
                                    .arg(QLocale().toString(g.meanGrade, 'f', 1)));
        for (int count : g.counts) {
            set->append(count);
            highest = qMax(highest, count);
        }
        series->append(set);
    }
    c->addSeries(series);

    auto* grades = new QBarCategoryAxis;
    for (int grade = 0; grade < ClassGrades::GradeCount; ++grade)
        grades->append(QString::number(grade));
    grades->setTitleText(tr("Grade"));
    c->addAxis(grades, Qt::AlignBottom);
    series->attachAxis(grades);

    auto* tests = new QValueAxis;
    tests->setLabelFormat(QStringLiteral("%d"));
    tests->setRange(0, qMax(highest, 1));
    tests->setTickCount(qMin(qMax(highest, 1), 10) + 1);
    tests->setTitleText(tr("Tests"));
    c->addAxis(tests, Qt::AlignLeft);
    series->attachAxis(tests);
}

// The grade chart: a count axis of whole numbers, and each bar's count written over the bar.

#include "CountScale.h"
#include "GradeChart.h"

#include <QBarSeries>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <QValueAxis>

using namespace Qt::StringLiterals;

class TestJournalChart : public QObject {
    Q_OBJECT
private slots:
    void countAxisHasWholeTicks_data();
    void countAxisHasWholeTicks();
    void writesEachCountOverItsBar();
};

void TestJournalChart::countAxisHasWholeTicks_data() {
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::newRow("no tests") << 0 << 10 << 1 << 1;
    QTest::newRow("one test") << 1 << 10 << 2 << 1;
    QTest::newRow("nine: one by one") << 9 << 10 << 10 << 1;
    QTest::newRow("ten: room above needs an eleventh step, so by two") << 10 << 10 << 12 << 2;
    QTest::newRow("thirteen") << 13 << 10 << 14 << 2;
    QTest::newRow("twenty: by five") << 20 << 10 << 25 << 5;
    QTest::newRow("forty-nine") << 49 << 10 << 50 << 5;
    QTest::newRow("fifty: by ten") << 50 << 10 << 60 << 10;
    QTest::newRow("a whole school year") << 999 << 10 << 1000 << 100;
    QTest::newRow("five steps at most") << 13 << 5 << 15 << 5;
    QTest::newRow("no steps asked for: one") << 13 << 0 << 20 << 20;
}

// Ticks at whole numbers, a step of 1, 2 or 5 times a power of ten, at most ten steps, and the
// highest bar below the top so that its count fits over it.
void TestJournalChart::countAxisHasWholeTicks() {
    QFETCH(int, highest);
    QFETCH(int, maxSteps);
    const CountScale scale = CountScale::forHighest(highest, maxSteps);
    QTEST(scale.top, "top");
    QTEST(scale.step, "step");
    QCOMPARE(scale.top % scale.step, 0);
    QVERIFY(scale.top > highest);
    QVERIFY(scale.tickCount() <= qMax(maxSteps, 1) + 1);
}

void TestJournalChart::writesEachCountOverItsBar() {
    ClassGrades eighth;
    eighth.className = u"8"_s;
    eighth.counts[8] = 13;
    eighth.counts[3] = 1;
    eighth.tests = 14;
    ClassGrades ninth;
    ninth.className = u"9"_s;
    ninth.counts[10] = 2;
    ninth.tests = 2;
    GradeChart chart;
    chart.resize(700, 450);
    chart.setGrades({ninth});
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The folder grows while the chart is shown: the counts follow the new bars and axis.
    chart.setGrades({eighth, ninth});
    QCoreApplication::processEvents();

    const QList<QAbstractAxis*> vertical = chart.chart()->axes(Qt::Vertical);
    QCOMPARE(vertical.size(), 1);
    auto* counts = qobject_cast<QValueAxis*>(vertical.first());
    QVERIFY(counts);
    QCOMPARE(counts->min(), 0.0);
    QCOMPARE(counts->max(), 14.0);
    QCOMPARE(counts->tickCount(), 8); // 0, 2, 4, … 14

    auto* series = qobject_cast<QBarSeries*>(chart.chart()->series().value(0));
    QVERIFY(series);
    QMap<QString, QRectF> labels;
    for (QGraphicsItem* item : chart.chart()->childItems()) {
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item))
            labels.insert(text->text(), text->mapRectToParent(text->boundingRect()));
    }
    QCOMPARE(labels.keys(), (QStringList{u"1"_s, u"13"_s, u"2"_s}));

    // Each count sits right over the top of its bar: class 8's bars on the left half of their
    // grade, class 9's on the right half.
    const struct {
        QString text;
        int grade;
        int set;
        int count;
    } bars[] = {{u"1"_s, 3, 0, 1}, {u"13"_s, 8, 0, 13}, {u"2"_s, 10, 1, 2}};
    const qreal width = series->barWidth();
    for (const auto& bar : bars) {
        const qreal middle = bar.grade - width / 2 + (bar.set + 0.5) * width / 2;
        const QPointF top = chart.chart()->mapToPosition(QPointF(middle, bar.count), series);
        const QRectF box = labels.value(bar.text);
        QVERIFY2(qAbs(box.center().x() - top.x()) < 1, qPrintable(bar.text));
        QVERIFY2(qAbs(box.bottom() - top.y()) < 1, qPrintable(bar.text));
        QVERIFY2(chart.chart()->plotArea().contains(box.center()), qPrintable(bar.text));
    }
}

QTEST_MAIN(TestJournalChart)
#include "tst_journal_chart.moc"

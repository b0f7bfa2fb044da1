// The grade chart: a count axis of whole numbers, each bar's count written over the bar, and the
// bars said in words to a screen reader.

#include "CountScale.h"
#include "GradeChart.h"
#include "JournalLanguage.h"

#include <QAccessible>
#include <QBarSeries>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QScopeGuard>
#include <QTest>
#include <QValueAxis>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ClassGrades)

class TestJournalChart : public QObject {
    Q_OBJECT
private slots:
    void countAxisHasWholeTicks_data();
    void countAxisHasWholeTicks();
    void writesEachCountOverItsBar();
    void countLabelsAreWholeAtAnyHeight_data();
    void countLabelsAreWholeAtAnyHeight();
    void saysTheBarsInWords_data();
    void saysTheBarsInWords();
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

void TestJournalChart::countLabelsAreWholeAtAnyHeight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("highest");
    // The window's first layout leaves the chart about 220 pixels high at 1366 x 768.
    QTest::newRow("window's first layout") << QSize(980, 220) << 8;
    QTest::newRow("short, many tests") << QSize(980, 220) << 97;
    QTest::newRow("tall") << QSize(980, 700) << 8;
    QTest::newRow("very short") << QSize(600, 150) << 30;
}

// However little room the chart has, the count axis shows whole numbers, never "...", and still
// reaches over the highest bar.
void TestJournalChart::countLabelsAreWholeAtAnyHeight() {
    QFETCH(QSize, size);
    QFETCH(int, highest);
    ClassGrades g;
    g.className = u"8"_s;
    g.counts[5] = highest;
    g.counts[6] = 1;
    g.tests = highest + 1;
    GradeChart chart;
    chart.resize(size);
    chart.setGrades({g});
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();

    auto* counts = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(counts);
    QVERIFY(counts->max() >= highest);
    QVERIFY(counts->tickCount() >= 2);
    const int step = int(counts->max()) / (counts->tickCount() - 1);
    QCOMPARE(step * (counts->tickCount() - 1), int(counts->max()));
    QStringList shown;
    for (QGraphicsItem* item : chart.scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            shown << text->toPlainText();
    }
    for (const QString& text : shown)
        QVERIFY2(!text.contains(u'…') && !text.contains(u"..."_s), qPrintable(shown.join(u", "_s)));
    for (int tick = 0; tick <= counts->max(); tick += step)
        QVERIFY2(shown.contains(QString::number(tick)), qPrintable(shown.join(u", "_s)));
}

namespace {

ClassGrades Grades(const QString& className, const QMap<int, int>& counts) {
    ClassGrades g;
    g.className = className;
    int sum = 0;
    for (auto [grade, count] : counts.asKeyValueRange()) {
        g.counts[std::size_t(grade)] = count;
        g.tests += count;
        sum += grade * count;
    }
    g.meanGrade = g.tests > 0 ? double(sum) / g.tests : 0;
    return g;
}

} // namespace

void TestJournalChart::saysTheBarsInWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<ClassGrades>>("classes");
    QTest::addColumn<QString>("description");
    // The counts run through each language's forms: 1 and 21; 2 to 4 and 22; 5 to 20.
    const QList<ClassGrades> twoClasses{Grades(u"8"_s, {{3, 1}, {8, 13}, {9, 22}}),
                                        Grades(u"9"_s, {{10, 21}, {5, 5}})};
    QTest::newRow("ru two classes")
        << u"ru"_s << twoClasses
        << u"8 — тестов: 36, средняя оценка: 8,5. Оценка 3: 1 тест. Оценка 8: 13 тестов. "
           u"Оценка 9: 22 теста. 9 — тестов: 26, средняя оценка: 9,0. Оценка 5: 5 тестов. "
           u"Оценка 10: 21 тест."_s;
    QTest::newRow("be two classes")
        << u"be"_s << twoClasses
        << u"8 — тэстаў: 36, сярэдняя адзнака: 8,5. Адзнака 3: 1 тэст. Адзнака 8: 13 тэстаў. "
           u"Адзнака 9: 22 тэсты. 9 — тэстаў: 26, сярэдняя адзнака: 9,0. Адзнака 5: 5 тэстаў. "
           u"Адзнака 10: 21 тэст."_s;
    // A class name from a shared file is said as written, neither escaped nor filled in.
    QTest::newRow("ru class name like markup")
        << u"ru"_s << QList<ClassGrades>{Grades(u"<b>%2</b>"_s, {{0, 2}})}
        << u"<b>%2</b> — тестов: 2, средняя оценка: 0,0. Оценка 0: 2 теста."_s;
    QTest::newRow("be results without a class")
        << u"be"_s << QList<ClassGrades>{Grades(QString(), {{7, 1}})}
        << u"без класа — тэстаў: 1, сярэдняя адзнака: 7,0. Адзнака 7: 1 тэст."_s;
    QTest::newRow("ru nothing shown")
        << u"ru"_s << QList<ClassGrades>{} << u"Тестов не показано."_s;
}

// A screen reader finds the chart as a chart, named by its title, and hears its bars class by
// class: the legend's words, then each grade some test ended with and how many did, in the
// language's own forms of the count. Drawn again, it says the new bars.
void TestJournalChart::saysTheBarsInWords() {
    QFETCH(QString, language);
    const JournalLanguage texts(language);
    QVERIFY(texts.loaded());
    // The mean grade as the teacher's system writes it.
    QLocale::setDefault(QLocale(language));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    GradeChart chart;
    chart.setGrades({Grades(u"11"_s, {{4, 40}})});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
    QCOMPARE(accessible->text(QAccessible::Name), chart.chart()->title());
    QFETCH(QList<ClassGrades>, classes);
    chart.setGrades(classes);
    QTEST(accessible->text(QAccessible::Description), "description");
}

QTEST_MAIN(TestJournalChart)
#include "tst_journal_chart.moc"

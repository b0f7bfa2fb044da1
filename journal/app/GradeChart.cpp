#include "GradeChart.h"

#include "ChartWords.h"
#include "CountScale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

#include <algorithm>

namespace {

// Above the bars, grid and axes that Qt Charts places on the chart.
constexpr qreal TopmostZ = 100;

// A count narrower than its bar stays at the window's size; a wider one shrinks down to this.
constexpr qreal SmallestCountPoints = 6;

// Ticks enough to read a count off the axis in a tall chart; a short one gets fewer.
constexpr int MostCountSteps = 10;

// As many classes as fit their legend entries side by side in a window of the usual width.
constexpr qsizetype LegendBelowUpTo = 3;

// The chart's own fonts are a fixed Arial that fontconfig often replaces with a smaller or wider
// face; the window's font is the one the teacher reads everywhere else.
void UseReadableFonts(QChart* chart, QAbstractAxis* axis, const QFont& font) {
    axis->setLabelsFont(font);
    QFont title = font;
    title.setBold(true);
    axis->setTitleFont(title);
    chart->legend()->setFont(font);
}

// The bars in words, class by class: the legend's words, then each grade that some test ended
// with and how many did.
QString BarsInWords(const QList<ClassGrades>& classes) {
    if (classes.isEmpty())
        return GradeChart::tr("No tests are shown.");
    QStringList sentences;
    for (const ClassGrades& g : classes) {
        // Plain text: a reader says the class name as it is written, markup and all.
        sentences.append(ChartWords::classSummary(g, ChartWords::className(g)) + QLatin1Char('.'));
        for (int grade = 0; grade < ClassGrades::GradeCount; ++grade) {
            const int count = g.counts[std::size_t(grade)];
            if (count > 0)
                sentences.append(
                    GradeChart::tr("Grade %1: %n test(s).", nullptr, count).arg(grade));
        }
    }
    return sentences.join(QLatin1Char(' '));
}

// Left to Qt, the chart would be an unnamed client area; a reader says "chart" and its name.
QAccessibleInterface* ChartAccessible(const QString& key, QObject* object) {
    auto* chart = qobject_cast<GradeChart*>(object);
    if (!chart || key != QLatin1String(GradeChart::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(chart, QAccessible::Chart);
}

} // namespace

GradeChart::GradeChart(QWidget* parent) : QChartView(parent) {
    static const bool accessibleAsChart = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsChart);
    chart()->setTitle(ChartWords::title());
    setAccessibleName(chart()->title());
    QFont title = font();
    title.setBold(true);
    chart()->setTitleFont(title);
    chart()->legend()->setShowToolTips(true);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        fitTicks();
        placeCounts();
    });
}

void GradeChart::setGrades(const QList<ClassGrades>& classes) {
    QChart* c = chart();
    qDeleteAll(m_counts);
    m_counts.clear();
    // Removing them may lay the chart out; nothing may reach the old axis or series meanwhile.
    m_countAxis = nullptr;
    m_series = nullptr;
    c->removeAllSeries();
    // Removing an axis hands it back rather than deleting it, unlike removing a series.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    m_series = new QBarSeries;
    int highest = 0;
    for (const ClassGrades& g : classes) {
        // Chart labels are rich text; a class name comes from a shared file and is shown as is.
        auto* set =
            new QBarSet(ChartWords::classSummary(g, ChartWords::className(g).toHtmlEscaped()));
        for (int count : g.counts) {
            set->append(count);
            highest = qMax(highest, count);
            if (count > 0) {
                // Plain text items: a count is a number, never markup.
                auto* label = new QGraphicsSimpleTextItem(QString::number(count), c);
                label->setFont(font());
                label->setZValue(TopmostZ);
                m_counts.append(label);
            }
        }
        m_series->append(set);
    }
    c->addSeries(m_series);
    // Side by side under the chart, the entries of many classes are cut to "8 — tests: 50, mea…";
    // one under the other beside it, each is read whole.
    c->legend()->setAlignment(classes.size() > LegendBelowUpTo ? Qt::AlignRight : Qt::AlignBottom);

    auto* grades = new QBarCategoryAxis;
    for (int grade = 0; grade < ClassGrades::GradeCount; ++grade)
        grades->append(QString::number(grade));
    grades->setTitleText(ChartWords::gradeAxis());
    UseReadableFonts(c, grades, font());
    c->addAxis(grades, Qt::AlignBottom);
    m_series->attachAxis(grades);

    m_highest = highest;
    auto* tests = new QValueAxis;
    m_countAxis = tests;
    tests->setLabelFormat(QStringLiteral("%d"));
    tests->setMinorTickCount(0);
    fitTicks();
    tests->setTitleText(ChartWords::testsAxis());
    UseReadableFonts(c, tests, font());
    c->addAxis(tests, Qt::AlignLeft);
    m_series->attachAxis(tests);
    placeCounts();
    setAccessibleDescription(BarsInWords(classes));
}

// As many ticks as their numbers have room for one above the other: Qt Charts writes "..." for
// every number of an axis that is too crowded, which in a short chart is all of them.
void GradeChart::fitTicks() {
    if (!m_countAxis)
        return;
    const qreal plotHeight = chart()->plotArea().height();
    const qreal labelHeight = QFontMetricsF(m_countAxis->labelsFont()).height();
    int maxSteps = MostCountSteps;
    if (plotHeight > 0 && labelHeight > 0)
        maxSteps = std::clamp(int(plotHeight / (labelHeight * 1.5)), 1, MostCountSteps);
    const CountScale scale = CountScale::forHighest(m_highest, maxSteps);
    // Setting the same range again would lay the chart out again, and call this again.
    if (m_countAxis->max() != scale.top || m_countAxis->min() != 0)
        m_countAxis->setRange(0, scale.top);
    if (m_countAxis->tickCount() != scale.tickCount())
        m_countAxis->setTickCount(scale.tickCount());
}

// Over the middle of each bar, as Qt Charts lays the bars out: the sets of a category side by
// side across the series' bar width, centred on the category.
void GradeChart::placeCounts() {
    if (!m_series || m_counts.isEmpty())
        return;
    const QList<QBarSet*> sets = m_series->barSets();
    const qreal width = m_series->barWidth();
    qsizetype next = 0;
    for (qsizetype s = 0; s < sets.size(); ++s) {
        for (int grade = 0; grade < sets[s]->count(); ++grade) {
            const qreal count = sets[s]->at(grade);
            if (count <= 0 || next >= m_counts.size())
                continue;
            QGraphicsSimpleTextItem* label = m_counts[next++];
            const qreal left = grade - width / 2 + qreal(s) * width / sets.size();
            const qreal right = left + width / sets.size();
            const QPointF top =
                chart()->mapToPosition(QPointF((left + right) / 2, count), m_series);
            const qreal barPixels = chart()->mapToPosition(QPointF(right, 0), m_series).x() -
                                    chart()->mapToPosition(QPointF(left, 0), m_series).x();
            // With many classes the bars are thin; a count is shrunk to its bar rather than
            // drawn over its neighbours'.
            QFont labelFont = font();
            const qreal textWidth = QFontMetricsF(labelFont).horizontalAdvance(label->text());
            if (textWidth > barPixels && barPixels > 0 && labelFont.pointSizeF() > 0)
                labelFont.setPointSizeF(
                    qMax(SmallestCountPoints, labelFont.pointSizeF() * barPixels / textWidth));
            label->setFont(labelFont);
            const QRectF box = label->boundingRect();
            label->setPos(top.x() - box.width() / 2, top.y() - box.height());
        }
    }
}

/*
 * Draws a grouped bar chart with its title, axes and legend straight onto a painter, downwards
 * from the top of a box. The caller asks height() first, reserves that much room and passes the
 * box to paint(). Both get their sizes from the same helpers for title, plot, axis band and
 * legend, so a change to the vertical layout must reach both or the chart will run out of its box.
 * Sizes come from font metrics and the device's resolution, so the two calls need the same device
 * and width.
 */
#include "PrintedChart.h"

#include "ChartWords.h"
#include "CountScale.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr qreal LabelPoints = 9;
constexpr qreal CountPoints = 8;
constexpr qreal TitlePoints = 10;
constexpr qreal PlotMillimetres = 55;

// Told apart in colour, and on a black-and-white printer by their hatching.
constexpr std::array<QRgb, 6> Colours{0x209fdf, 0x99ca53, 0xf6a625, 0x6d5fd5, 0xbf593e, 0x7f7f7f};
constexpr std::array<Qt::BrushStyle, 4> Hatches{Qt::NoBrush, Qt::BDiagPattern, Qt::CrossPattern,
                                                Qt::FDiagPattern};

QFont Font(const QPainter& painter, qreal points, bool bold = false) {
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Uses the vertical resolution: 55 mm at 600 dots per inch is 55 * 600 / 25.4, about 1299 pixels.
qreal Pixels(const QPainter& painter, qreal millimetres) {
    return millimetres * painter.device()->logicalDpiY() / 25.4;
}

// Colour and hatching repeat at different lengths, so a pair returns only after 12 classes: class
// 6 has the colour of class 0 but is cross-hatched. The legend calls this with the same index as
// the bars, which is what ties a swatch to its class. A pen of width 0 draws an outline one pixel
// wide at any resolution.
void FillBar(QPainter& painter, const QRectF& bar, qsizetype classIndex) {
    painter.fillRect(bar, QColor(Colours[std::size_t(classIndex) % Colours.size()]));
    const Qt::BrushStyle hatch = Hatches[std::size_t(classIndex) % Hatches.size()];
    if (hatch != Qt::NoBrush)
        painter.fillRect(bar, QBrush(QColor(40, 40, 40), hatch));
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);
}

// The legend's entries, a swatch and the class's words each, placed in lines across the width.
struct Legend {
    QList<QRectF> entries; // relative to the legend's top left
    qreal height = 0;
};

// Entries fill a line until the next would pass the width: with a width of 1000 and entries of
// 400, the third starts a second line. An entry wider than the page is cut to its width, and the
// test for x > 0 keeps such an entry from leaving an empty line before it. Entries stand in the
// order of the classes, so one index serves both lists.
Legend LayOutLegend(QPainter& painter, qreal width, const QList<ClassGrades>& classes) {
    const QFontMetricsF metrics(Font(painter, LabelPoints), painter.device());
    const qreal line = metrics.height() * 1.3;
    const qreal swatch = metrics.height();
    Legend legend;
    qreal x = 0;
    qreal y = 0;
    for (const ClassGrades& g : classes) {
        const QString text = ChartWords::classSummary(g, ChartWords::className(g));
        // One and a half swatches for the box and its gap, then the words, then two swatches of
        // space before the next entry.
        const qreal entry =
            std::min(width, swatch * 1.5 + metrics.horizontalAdvance(text) + swatch * 2);
        if (x > 0 && x + entry > width) {
            x = 0;
            y += line;
        }
        legend.entries.append(QRectF(x, y, entry, line));
        x += entry;
    }
    legend.height = classes.isEmpty() ? 0 : y + line;
    return legend;
}

qreal TitleHeight(QPainter& painter) {
    return QFontMetricsF(Font(painter, TitlePoints, true), painter.device()).height() * 1.5;
}

// Two lines of 1.3 font heights each, the same steps by which paint() places the grade numbers and
// the axis title.
qreal AxisBand(QPainter& painter) {
    // The grade numbers, then the axis title under them.
    return QFontMetricsF(Font(painter, LabelPoints), painter.device()).height() * 2.6;
}

} // namespace

namespace PrintedChart {

int height(QPainter& painter, int width, const QList<ClassGrades>& classes) {
    // The added 1 makes up for the fraction that int() drops, so the reserved height is not less
    // than what is drawn.
    return int(TitleHeight(painter) + Pixels(painter, PlotMillimetres) + AxisBand(painter) +
               LayOutLegend(painter, width, classes).height + 1);
}

// Only the left, top and width of the box are used; its height is not checked, so it must come
// from height() for the same width and classes.
void paint(QPainter& painter, const QRect& box, const QList<ClassGrades>& classes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont label = Font(painter, LabelPoints);
    const QFontMetricsF labelMetrics(label, painter.device());

    painter.setFont(Font(painter, TitlePoints, true));
    const qreal titleHeight = TitleHeight(painter);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, ChartWords::title());

    // Stays 0 when there are no classes, and the scale is then asked for a highest count of 0.
    int highest = 0;
    for (const ClassGrades& g : classes)
        highest = std::max(highest, *std::max_element(g.counts.begin(), g.counts.end()));
    const CountScale scale = CountScale::forHighest(highest);

    // The count axis: its title turned upright at the far left, the tick numbers right of it.
    painter.setFont(label);
    // Room for the top tick's number plus an average character, half of which is left as a gap
    // between the numbers and the plot.
    const qreal numbersWidth = labelMetrics.horizontalAdvance(QString::number(scale.top)) +
                               labelMetrics.averageCharWidth();
    const qreal axisTitleWidth = labelMetrics.height() * 1.4;
    const QRectF plot(box.left() + axisTitleWidth + numbersWidth, box.top() + titleHeight,
                      box.width() - axisTitleWidth - numbersWidth,
                      Pixels(painter, PlotMillimetres));
    // Count 0 lies on the plot's bottom edge and scale.top on its top edge: with a top of 10 and a
    // plot 1300 high, a count of 4 is 520 above the bottom. It divides by scale.top, which must
    // therefore not be 0.
    const auto yOf = [&](qreal count) { return plot.bottom() - plot.height() * count / scale.top; };

    for (int tick = 0; tick <= scale.top; tick += scale.step) {
        const qreal y = yOf(tick);
        painter.setPen(QPen(tick == 0 ? Qt::black : QColor(200, 200, 200), 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - numbersWidth, y - labelMetrics.height() / 2,
                                numbersWidth - labelMetrics.averageCharWidth() / 2,
                                labelMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
    }
    painter.save();
    painter.translate(box.left(), plot.center().y());
    // After the turn, x runs up the page and y to the right, so the text's rectangle is as wide as
    // the plot is high and is centred on the plot's middle.
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), axisTitleWidth), Qt::AlignCenter,
                     ChartWords::testsAxis());
    painter.restore();

    // Per grade a group of bars, a bar for each class, the count over each bar that is not empty.
    const qreal category = plot.width() / ClassGrades::GradeCount;
    // The bars share the middle 80% of a grade's width, with 10% free at each side: a width of 100
    // and 4 classes give bars of 20, the first starting at 10. Without classes there is nothing to
    // divide by.
    const qreal barWidth = classes.isEmpty() ? 0 : category * 0.8 / classes.size();
    const QFont countFont = Font(painter, CountPoints);
    const QFontMetricsF countMetrics(countFont, painter.device());
    for (int grade = 0; grade < ClassGrades::GradeCount; ++grade) {
        const qreal groupLeft = plot.left() + category * grade + category * 0.1;
        for (qsizetype c = 0; c < classes.size(); ++c) {
            const int count = classes[c].counts[std::size_t(grade)];
            // An empty count leaves its slot free, so a class keeps the same place in every
            // grade's group.
            if (count <= 0)
                continue;
            const QRectF bar(QPointF(groupLeft + barWidth * qreal(c), yOf(count)),
                             QPointF(groupLeft + barWidth * qreal(c + 1), plot.bottom()));
            FillBar(painter, bar, c);
            painter.setFont(countFont);
            const QString text = QString::number(count);
            const qreal textWidth = countMetrics.horizontalAdvance(text);
            if (textWidth <= barWidth) {
                // The rectangle reaches a text's width past both sides of the bar, which keeps the
                // number centred with room to spare.
                painter.drawText(QRectF(bar.left() - textWidth, bar.top() - countMetrics.height(),
                                        bar.width() + 2 * textWidth, countMetrics.height()),
                                 Qt::AlignHCenter | Qt::AlignBottom, text);
            } else {
                // Too narrow a bar for its count written across: written upwards over it instead.
                painter.save();
                // The origin moves to the middle of the bar's top edge, so after the turn the text
                // starts a descent above the bar and reads upwards.
                painter.translate(bar.center().x(), bar.top());
                painter.rotate(-90);
                painter.drawText(QRectF(countMetrics.descent(), -countMetrics.height() / 2,
                                        textWidth * 2, countMetrics.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
                painter.restore();
            }
        }
        // The counts were written in the smaller font; the grade number, and the axis title after
        // the loop, need the label font again.
        painter.setFont(label);
        painter.drawText(QRectF(plot.left() + category * grade, plot.bottom(), category,
                                labelMetrics.height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignVCenter, QString::number(grade));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + labelMetrics.height() * 1.3, plot.width(),
                            labelMetrics.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, ChartWords::gradeAxis());

    const QPointF legendTop(box.left(), plot.bottom() + AxisBand(painter));
    const Legend legend = LayOutLegend(painter, box.width(), classes);
    // Must equal the swatch size in LayOutLegend, which reserved the room for it.
    const qreal swatch = labelMetrics.height();
    for (qsizetype c = 0; c < classes.size(); ++c) {
        const QRectF entry = legend.entries[c].translated(legendTop);
        FillBar(painter, QRectF(entry.left(), entry.center().y() - swatch / 2, swatch, swatch), c);
        painter.setFont(label);
        painter.drawText(QRectF(entry.left() + swatch * 1.5, entry.top(),
                                entry.width() - swatch * 1.5, entry.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         ChartWords::classSummary(classes[c], ChartWords::className(classes[c])));
    }
    painter.restore();
}

} // namespace PrintedChart

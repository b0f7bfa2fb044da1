/*
 * Turns the results into text rows and draws them through PageWriter, below a heading and an
 * optional chart. Both print overloads end in the one taking a PageSurface, which prepares titles
 * and rows first and then passes a callback that draws from them. Titles, column shares and cells
 * are matched by position alone, so a column added or moved in one must change in all three.
 */
#include "JournalPrinter.h"

#include "AttemptText.h"
#include "JournalModel.h"
#include "PrintedChart.h"

#include <QPainter>

namespace {

// Shares of the page width, in the table's column order; the numbers align right, and the
// attempt's marks wrap within their column.
QList<PageColumn> Columns() {
    // The eight shares add up to 1.00, so widening one column means narrowing another.
    return {{0.13, false}, {0.18, false}, {0.08, false}, {0.18, false},
            {0.08, true},  {0.10, true},  {0.09, true},  {0.16, false, true}};
}

// A grade of 7 on a line that may be cut short comes out as "7?".
QStringList Cells(const ResultRecord& r, const AttemptMarks& attempt) {
    return {r.computer, r.pupil, r.className, r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QString::number(r.score),
            // Marked as in the window: the line had no line end and may be cut short.
            r.mayBeCutShort ? QString::number(r.grade) + u'?' : QString::number(r.grade),
            QString::number(r.seconds), AttemptText::cell(attempt)};
}

} // namespace

int JournalPrinter::print(QPagedPaintDevice* device, const QString& heading,
                          const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                          CountedAttempt counted, QStringList* footers) {
    return print(PageSurface::of(device), heading, grades, records, counted, footers);
}

int JournalPrinter::print(const PageSurface& surface, const QString& heading,
                          const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                          CountedAttempt counted, QStringList* footers) {
    // An empty model, made just for its column titles, keeps the printed header the same as the
    // window's.
    JournalModel titles;
    QStringList header;
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        header.append(titles.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // Built before the callback, so that each run of it draws the same rows.
    const QList<Row> table = rows(records, counted);
    return PageWriter::printTwice(surface, footers, [&](PageWriter& page) {
        page.heading(heading);
        if (!grades.isEmpty()) {
            QPainter& painter = page.painter();
            // The height is worked out from the same width and grades that are then painted.
            page.block(PrintedChart::height(painter, page.width(), grades),
                       [&](const QRect& box) { PrintedChart::paint(painter, box, grades); });
            page.space(page.rowHeight());
        }
        page.setColumns(Columns());
        page.row(header, true);
        for (const Row& row : table)
            page.row(row.cells, false, row.greyed);
    });
}

QList<JournalPrinter::Row> JournalPrinter::rows(const QList<ResultRecord>& records,
                                                CountedAttempt counted) {
    const QList<AttemptMarks> attempts = Attempts::mark(records, counted);
    QList<Row> out;
    out.reserve(records.size());
    // Marks are paired with records by index, so both lists must keep the same order.
    for (qsizetype i = 0; i < records.size(); ++i)
        out.append(Row{Cells(records.at(i), attempts.at(i)), !attempts.at(i).counted});
    return out;
}

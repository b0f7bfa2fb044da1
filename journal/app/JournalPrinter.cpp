#include "JournalPrinter.h"

#include "JournalModel.h"
#include "PrintedChart.h"

#include <QPainter>

namespace {

// Shares of the page width, in the table's column order; the numbers align right.
QList<PageColumn> Columns() {
    return {{0.12, false}, {0.33, false}, {0.08, false}, {0.19, false},
            {0.10, true},  {0.08, true},  {0.10, true}};
}

QStringList Cells(const ResultRecord& r) {
    return {r.computer, r.pupil, r.className, r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QString::number(r.score),
            // Marked as in the window: the line had no line end and may be cut short.
            r.mayBeCutShort ? QString::number(r.grade) + u'?' : QString::number(r.grade),
            QString::number(r.seconds)};
}

} // namespace

int JournalPrinter::print(QPagedPaintDevice* device, const QString& heading,
                          const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                          QStringList* footers) {
    return print(PageSurface::of(device), heading, grades, records, footers);
}

int JournalPrinter::print(const PageSurface& surface, const QString& heading,
                          const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                          QStringList* footers) {
    JournalModel titles;
    QStringList header;
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        header.append(titles.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return PageWriter::printTwice(surface, footers, [&](PageWriter& page) {
        page.heading(heading);
        if (!grades.isEmpty()) {
            QPainter& painter = page.painter();
            page.block(PrintedChart::height(painter, page.width(), grades),
                       [&](const QRect& box) { PrintedChart::paint(painter, box, grades); });
            page.space(page.rowHeight());
        }
        page.setColumns(Columns());
        page.row(header, true);
        for (const ResultRecord& r : records)
            page.row(Cells(r), false);
    });
}

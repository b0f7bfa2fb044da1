/*
 * Prints the task figures as a heading and one table, leaving page breaks and footers to
 * PageWriter. Column titles and cell texts come from TaskAnalysisModel, so a change to its columns
 * must be matched by the widths set here.
 */
#include "TaskAnalysisPrinter.h"

#include "TaskAnalysisModel.h"

int TaskAnalysisPrinter::print(QPagedPaintDevice* device, const QString& heading,
                               const QList<TaskKindFigures>& figures, QStringList* footers) {
    return print(PageSurface::of(device), heading, figures, footers);
}

int TaskAnalysisPrinter::print(const PageSurface& surface, const QString& heading,
                               const QList<TaskKindFigures>& figures, QStringList* footers) {
    QStringList header;
    for (int column = 0; column < TaskAnalysisModel::ColumnCount; ++column)
        header.append(TaskAnalysisModel::columnTitle(column));
    // The lambda runs twice, but only before printTwice returns, so capturing the arguments by
    // reference is enough.
    return PageWriter::printTwice(surface, footers, [&](PageWriter& page) {
        page.heading(heading);
        // The task's name wraps: the names are our own words, and a cut one would say nothing.
        page.setColumns({{0.40, false, true},
                         {0.12, true},
                         {0.12, true},
                         {0.12, true},
                         {0.12, true},
                         {0.12, true}});
        page.row(header, true);
        for (const TaskKindFigures& f : figures)
            page.row(TaskAnalysisModel::cells(f), false);
    });
}

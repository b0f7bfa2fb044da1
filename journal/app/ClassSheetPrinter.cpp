/*
 * Lays out each class as a table followed by lines to sign and date. Both print overloads end in
 * one callback that draws the sheets in order through the page writer. Columns, Header and Cells
 * each describe the same six columns and must keep the same order.
 */
#include "ClassSheetPrinter.h"

namespace {

// The widths are shares that add up to 1: 0.06 + 0.44 + 0.20 + 3 × 0.10.
QList<PageColumn> Columns() {
    return {{0.06, true}, {0.44, false}, {0.20, false}, {0.10, true}, {0.10, true}, {0.10, true}};
}

QStringList Header() {
    return {ClassSheetPrinter::tr("No."),   ClassSheetPrinter::tr("Pupil"),
            ClassSheetPrinter::tr("Date"),  ClassSheetPrinter::tr("Grade"),
            ClassSheetPrinter::tr("Score"), ClassSheetPrinter::tr("Time, s")};
}

QStringList Cells(const QString& number, const SheetRow& row) {
    // An absent row returns before its record is read, and still fills six cells.
    if (row.absent)
        return {number,    row.pupil, QString(), ClassSheetPrinter::tr("absent"),
                QString(), QString()};
    const ResultRecord& r = row.record;
    return {number, row.pupil, r.when.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
            // As in the journal: the line had no line end and may be cut short.
            r.mayBeCutShort ? QString::number(r.grade) + u'?' : QString::number(r.grade),
            QString::number(r.score), QString::number(r.seconds)};
}

QString ClassName(const ClassSheet& sheet) {
    return sheet.className.isEmpty() ? ClassSheetPrinter::tr("no class") : sheet.className;
}

} // namespace

int ClassSheetPrinter::print(QPagedPaintDevice* device, const QString& heading,
                             const QList<ClassSheet>& sheets, QStringList* footers) {
    return print(PageSurface::of(device), heading, sheets, footers);
}

int ClassSheetPrinter::print(const PageSurface& surface, const QString& heading,
                             const QList<ClassSheet>& sheets, QStringList* footers) {
    // The counters live inside the callback, so running it again numbers the rows the same way.
    return PageWriter::printTwice(surface, footers, [&](PageWriter& page) {
        for (qsizetype s = 0; s < sheets.size(); ++s) {
            const ClassSheet& sheet = sheets[s];
            if (s > 0)
                page.newPage();
            page.heading(ClassSheetPrinter::tr("%1, class %2").arg(heading, ClassName(sheet)));
            page.setColumns(Columns());
            page.row(Header(), true);
            // Only neighbouring rows are compared, so a pupil's rows must be adjacent: Ann, Ann,
            // Bob print as 1, blank, 2. Testing number > 0 below lets a first row with an empty
            // name get its number.
            int number = 0;
            QString previous;
            for (const SheetRow& row : sheet.rows) {
                // A pupil with tests on several days keeps one number for all of them.
                const bool samePupil = number > 0 && row.pupil == previous;
                if (!samePupil)
                    ++number;
                previous = row.pupil;
                page.row(Cells(samePupil ? QString() : QString::number(number), row), false);
            }
            page.space(page.rowHeight() * 2);
            page.paragraph(
                ClassSheetPrinter::tr("Teacher: ______________________________ (signature)"));
            page.space(page.rowHeight());
            page.paragraph(ClassSheetPrinter::tr("Date: ____________________"));
        }
    });
}

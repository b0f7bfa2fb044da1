#pragma once

#include "Attempts.h"
#include "GradeSummary.h"
#include "PageWriter.h"
#include "ResultRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// The journal on paper or in a PDF: a heading, the grade chart drawn for the page and the table
// as shown, the table's heading repeated on every page, the attempts that do not count under
// `counted` marked and greyed as on the screen. Drawn directly rather than through a text
// document, which takes seconds per thousand rows.
class JournalPrinter {
public:
    // Returns the number of pages; `footers`, when given, receives each page's "page N of M".
    static int print(QPagedPaintDevice* device, const QString& heading,
                     const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                     CountedAttempt counted, QStringList* footers = nullptr);
    static int print(const PageSurface& surface, const QString& heading,
                     const QList<ClassGrades>& grades, const QList<ResultRecord>& records,
                     CountedAttempt counted, QStringList* footers = nullptr);

    // The table's rows as they are printed: the cells' texts, and whether the row is greyed.
    struct Row {
        QStringList cells;
        bool greyed = false;
    };
    static QList<Row> rows(const QList<ResultRecord>& records, CountedAttempt counted);
};

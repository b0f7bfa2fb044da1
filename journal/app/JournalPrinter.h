#pragma once

#include "Attempts.h"
#include "ResultRecord.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// The journal on paper or in a PDF: a heading, the grade chart and the table as shown, the
// table's heading repeated on every page, the attempts that do not count under `counted` marked
// and greyed as on the screen. Drawn directly rather than through a text document, which takes
// seconds per thousand rows; every text is drawn as plain text.
class JournalPrinter {
public:
    // Returns the number of pages; `footers`, when given, receives each page's "page N of M".
    // Margins under 15 mm are widened to 15 mm.
    static int print(QPagedPaintDevice* device, const QString& heading, const QImage& chart,
                     const QList<ResultRecord>& records, CountedAttempt counted,
                     QStringList* footers = nullptr);

    // The table's rows as they are printed: the cells' texts, and whether the row is greyed.
    struct Row {
        QStringList cells;
        bool greyed = false;
    };
    static QList<Row> rows(const QList<ResultRecord>& records, CountedAttempt counted);
};

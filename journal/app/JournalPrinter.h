#pragma once

#include "ResultRecord.h"

#include <QImage>
#include <QList>
#include <QString>

class QPrinter;
class QTextDocument;

// The journal on paper or in a PDF: a heading, the grade chart and the table as shown.
class JournalPrinter {
public:
    static void print(QPrinter* printer, const QString& heading, const QImage& chart,
                      const QList<ResultRecord>& records);
    // The document print() sends to the printer; the table's texts are inserted as plain text.
    static void fill(QTextDocument* document, const QString& heading, const QImage& chart,
                     const QList<ResultRecord>& records);
};

#include "JournalPrinter.h"

#include "JournalModel.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

void JournalPrinter::fill(QTextDocument* document, const QString& heading, const QImage& chart,
                          const QList<ResultRecord>& records) {
    document->clear();
    QFont font = document->defaultFont();
    font.setPointSize(9);
    document->setDefaultFont(font);
    QTextCursor cursor(document);

    QTextCharFormat title;
    title.setFontPointSize(13);
    title.setFontWeight(QFont::Bold);
    cursor.insertText(heading, title);
    cursor.insertBlock();
    cursor.setCharFormat(QTextCharFormat());

    if (!chart.isNull()) {
        const QUrl name(QStringLiteral("journal://chart"));
        document->addResource(QTextDocument::ImageResource, name, chart);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(480);
        image.setHeight(480.0 * chart.height() / qMax(1, chart.width()));
        cursor.insertImage(image);
        cursor.insertBlock();
    }

    JournalModel headers;
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    QTextTable* table =
        cursor.insertTable(int(records.size()) + 1, JournalModel::ColumnCount, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(
            headers.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), bold);
    for (int row = 0; row < records.size(); ++row) {
        const ResultRecord& r = records.at(row);
        const QStringList cells{r.computer,
                                r.pupil,
                                r.className,
                                r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                QString::number(r.score),
                                QString::number(r.grade),
                                QString::number(r.seconds)};
        for (int column = 0; column < cells.size(); ++column)
            table->cellAt(row + 1, column).firstCursorPosition().insertText(cells.at(column));
    }
}

void JournalPrinter::print(QPrinter* printer, const QString& heading, const QImage& chart,
                           const QList<ResultRecord>& records) {
    QTextDocument document;
    fill(&document, heading, chart, records);
    document.print(printer);
}

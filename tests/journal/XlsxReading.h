#pragma once

// Reads back a workbook the journal wrote, as a spreadsheet would: the zip's members through the
// unzip tool, the XML through Qt's reader. Enough of the format to tell a text from a number, a
// date from a number and a value from a formula.

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace XlsxReading {

inline QByteArray Member(const QString& xlsx, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

struct Cell {
    QString type;  // the t attribute: "s" for a shared text, empty or "n" for a number
    int style = 0; // the s attribute: an index into the cell formats
    QString value; // <v>, the text itself for a shared text
    bool formula = false;
};

struct Sheet {
    QString name;
    QHash<QString, Cell> cells; // by reference: "B2"
    QString text(const QString& ref) const { return cells.value(ref).value; }
};

struct Workbook {
    QList<Sheet> sheets;
    QStringList dateFormats; // format codes of the cell formats, by index; empty when none
    bool isDate(const Cell& c) const {
        const QString code = dateFormats.value(c.style);
        return code.contains(QLatin1Char('y')) && code.contains(QLatin1Char('d'));
    }
};

// A control character that XML cannot hold is written "_x000D_", and a spreadsheet shows the
// character itself.
inline QString Unescaped(QString text) {
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QRegularExpressionMatch m;
    qsizetype from = 0;
    while ((m = escape.match(text, from)).hasMatch()) {
        text.replace(m.capturedStart(), m.capturedLength(),
                     QChar(m.captured(1).toUShort(nullptr, 16)));
        from = m.capturedStart() + 1;
    }
    return text;
}

inline QStringList SharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si"))
            strings.append(QString());
        else if (r.isStartElement() && r.name() == QLatin1String("t") && !strings.isEmpty())
            strings.last() += Unescaped(r.readElementText());
    }
    return strings;
}

// The number format code of each cell format; built-in 14 to 22 are dates.
inline QStringList CellFormats(const QByteArray& xml) {
    QHash<QString, QString> codes;
    QStringList formats;
    bool inCellXfs = false;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
            codes.insert(r.attributes().value(QLatin1String("numFmtId")).toString(),
                         r.attributes().value(QLatin1String("formatCode")).toString());
        if (r.name() == QLatin1String("cellXfs"))
            inCellXfs = r.isStartElement();
        if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const QString id = r.attributes().value(QLatin1String("numFmtId")).toString();
            const int builtIn = id.toInt();
            formats.append(codes.contains(id)               ? codes.value(id)
                           : builtIn >= 14 && builtIn <= 22 ? QStringLiteral("yyyy-mm-dd")
                                                            : QString());
        }
    }
    return formats;
}

inline QHash<QString, Cell> Cells(const QByteArray& xml, const QStringList& strings) {
    QHash<QString, Cell> cells;
    QXmlStreamReader r(xml);
    QString ref;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            Cell& c = cells[ref];
            c.type = r.attributes().value(QLatin1String("t")).toString();
            c.style = r.attributes().value(QLatin1String("s")).toInt();
        } else if (r.name() == QLatin1String("f")) {
            cells[ref].formula = true;
        } else if (r.name() == QLatin1String("v")) {
            Cell& c = cells[ref];
            c.value = r.readElementText();
            if (c.type == QLatin1String("s"))
                c.value = strings.value(c.value.toInt());
        }
    }
    return cells;
}

// The sheets in the workbook's order. The journal's sheets are the members sheet1.xml,
// sheet2.xml … in that order, as libxlsxwriter names them.
inline Workbook Read(const QString& xlsx) {
    Workbook book;
    const QStringList strings = SharedStrings(Member(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    book.dateFormats = CellFormats(Member(xlsx, QStringLiteral("xl/styles.xml")));
    QXmlStreamReader r(Member(xlsx, QStringLiteral("xl/workbook.xml")));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("sheet")) {
            Sheet sheet;
            sheet.name = r.attributes().value(QLatin1String("name")).toString();
            sheet.cells = Cells(
                Member(xlsx,
                       QStringLiteral("xl/worksheets/sheet%1.xml").arg(book.sheets.size() + 1)),
                strings);
            book.sheets.append(sheet);
        }
    }
    return book;
}

} // namespace XlsxReading

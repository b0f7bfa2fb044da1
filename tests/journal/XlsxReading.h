#pragma once

// Reads back a workbook the journal wrote, as a spreadsheet would: the zip's members by a reader
// of the tests' own on zlib, the XML through Qt's reader. Enough of the format to tell a text
// from a number, a date from a number and a value from a formula.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zlib.h>

namespace XlsxReading {

namespace Zip {

inline quint32 At(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

inline QByteArray Inflated(const QByteArray& deflated, qsizetype size) {
    QByteArray out(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) // raw deflate, as a zip holds it
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.total_out == uLong(size) ? out : QByteArray();
}

} // namespace Zip

// The member's bytes, found through the zip's central directory and checked against its CRC;
// empty when the file is no zip a spreadsheet could open, or has no such member.
inline QByteArray Member(const QString& xlsx, const QString& member) {
    QFile file(xlsx);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zip = file.readAll();
    using Zip::At;
    // The end of the central directory: 22 bytes and a comment of up to 64 KiB at the end.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && At(zip, end, 4) != 0x06054b50)
        --end;
    if (end < 0 || zip.size() - end - 22 > 0xFFFF)
        return {};
    const quint32 entries = At(zip, end + 10, 2);
    qsizetype entry = At(zip, end + 16, 4);
    const QByteArray wanted = member.toUtf8();
    for (quint32 i = 0; i < entries; ++i) {
        if (entry + 46 > end || At(zip, entry, 4) != 0x02014b50)
            return {};
        const quint32 method = At(zip, entry + 10, 2);
        const quint32 crc = At(zip, entry + 16, 4);
        const qsizetype packed = At(zip, entry + 20, 4);
        const qsizetype size = At(zip, entry + 24, 4);
        const qsizetype nameLength = At(zip, entry + 28, 2);
        const qsizetype next =
            entry + 46 + nameLength + At(zip, entry + 30, 2) + At(zip, entry + 32, 2);
        const qsizetype local = At(zip, entry + 42, 4);
        if (zip.mid(entry + 46, nameLength) != wanted) {
            entry = next;
            continue;
        }
        if (local + 30 > end || At(zip, local, 4) != 0x04034b50 ||
            zip.mid(local + 30, At(zip, local + 26, 2)) != wanted)
            return {};
        const qsizetype data = local + 30 + At(zip, local + 26, 2) + At(zip, local + 28, 2);
        if (data + packed > end)
            return {};
        const QByteArray stored = zip.mid(data, packed);
        const QByteArray bytes = method == 0   ? stored
                                 : method == 8 ? Zip::Inflated(stored, size)
                                               : QByteArray();
        const uLong sum =
            crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
        return bytes.size() == size && sum == crc ? bytes : QByteArray();
    }
    return {};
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

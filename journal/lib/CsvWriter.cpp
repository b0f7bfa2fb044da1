#include "CsvWriter.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace {

// A spreadsheet takes a cell that starts with one of these for a formula and runs it, and a
// pupil's name or a file name in a shared folder can be anything, "=HYPERLINK(…)" included. A
// leading apostrophe makes the cell text in every spreadsheet; the number columns are the
// journal's own numbers and are left as they are, so that "-3" stays a number.
bool StartsLikeFormula(const QString& text) {
    static constexpr char16_t Leaders[] = u"=+-@\t\r";
    return !text.isEmpty() && std::char_traits<char16_t>::find(Leaders, std::size(Leaders) - 1,
                                                               text.front().unicode());
}

QByteArray Field(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (StartsLikeFormula(text))
        bytes.prepend('\'');
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') &&
        !bytes.contains('\n'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

} // namespace

QByteArray CsvWriter::header() {
    return QByteArrayLiteral("computer,pupil,class,date,score,grade,seconds\r\n");
}

QByteArray CsvWriter::row(const ResultRecord& r) {
    QByteArray line = Field(r.computer);
    line += ',';
    line += Field(r.pupil);
    line += ',';
    line += Field(r.className);
    line += ',';
    const QDate d = r.when.date();
    const QTime t = r.when.time();
    char when[24];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", d.year(), d.month(), d.day(),
                  t.hour(), t.minute());
    line += when;
    line += ',';
    line += QByteArray::number(r.score);
    line += ',';
    line += QByteArray::number(r.grade);
    line += ',';
    line += QByteArray::number(r.seconds);
    line += "\r\n";
    return line;
}

QByteArray CsvWriter::document(const QList<ResultRecord>& records) {
    QByteArray out = header();
    out.reserve(out.size() + records.size() * 64);
    for (const ResultRecord& r : records)
        out += row(r);
    return out;
}

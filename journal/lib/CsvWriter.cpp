#include "CsvWriter.h"

#include <cstdio>

namespace {

QByteArray Field(const QString& text) {
    QByteArray bytes = text.toUtf8();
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

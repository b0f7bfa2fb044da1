#include "CsvWriter.h"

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
    line += r.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toLatin1();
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

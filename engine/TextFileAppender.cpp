#include "TextFileAppender.h"

#include <QFile>
#include <QStringEncoder>

QByteArray EncodeLines(const QStringList& lines) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool AppendLines(const QString& path, const QStringList& lines) {
    const QByteArray bytes = EncodeLines(lines);
    QFile file(path);
    // Unbuffered, so the block reaches the system as one write at the end of the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 written = file.write(bytes);
    file.close();
    return written == bytes.size() && file.error() == QFileDevice::NoError;
}

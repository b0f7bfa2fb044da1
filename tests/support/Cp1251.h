#pragma once

// The bytes a file of these lines holds when written as Windows-1251 with CR LF line ends:
// what tests compare the program's files with.

#include <QByteArray>
#include <QStringEncoder>
#include <QStringList>

inline QByteArray Cp1251Lines(const QStringList& lines) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encoder.encode(line) + "\r\n";
    return bytes;
}

#pragma once

// The bytes a file of these lines holds when written as Windows-1251 with CR LF line ends:
// what tests compare the program's files with.

#include "Windows1251.h"

#include <QByteArray>
#include <QStringList>

inline QByteArray Cp1251Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Windows1251::Encode(line) + "\r\n";
    return bytes;
}

#pragma once

// Small working folders for the journal's tests: results files written as the test programs
// write them, in Windows-1251 with CR LF, or as an editor may have saved them again.

#include "Cp1251.h"

#include <QDir>
#include <QFile>
#include <QString>

inline QString RussianLine(const QString& pupil, const QString& when, int score, int grade,
                           int seconds = 300) {
    return pupil + QLatin1Char(' ') + when + QStringLiteral("; балл:") + QString::number(score) +
           QStringLiteral(" из 30; время:") + QString::number(seconds) +
           QStringLiteral(" из 600; оценка:") + QString::number(grade);
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes,
                       QIODevice::OpenMode mode = QIODevice::WriteOnly) {
    QFile f(path);
    return f.open(mode) && f.write(bytes) == bytes.size();
}

inline bool WriteLines(const QString& path, const QStringList& lines) {
    return WriteBytes(path, Cp1251Lines(lines));
}

inline bool AppendLines(const QString& path, const QStringList& lines) {
    return WriteBytes(path, Cp1251Lines(lines), QIODevice::Append);
}

// The lines as a Linux editor saves them: UTF-8, LF, with the byte-order mark when asked.
inline QByteArray Utf8Lines(const QStringList& lines, bool byteOrderMark = false) {
    QByteArray bytes = byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\n";
    return bytes;
}

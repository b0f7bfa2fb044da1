#pragma once

// Small working folders for the journal's tests: results files written as the test programs
// write them, in Windows-1251 with CR LF, or as an editor may have saved them again; and results
// as the journal reads them, for the tests that need no file.

#include "Cp1251.h"
#include "ResultRecord.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

// A time of a day in March 2024, as the journal keeps it.
inline QDateTime At(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC);
}

inline ResultRecord Record(const QString& computer, int line, const QString& pupil,
                           const QString& cls, const QDateTime& when, int score, int grade,
                           int seconds, bool interrupted = false) {
    ResultRecord r;
    r.computer = computer;
    r.line = line;
    r.pupil = pupil;
    r.className = cls;
    r.when = when;
    r.score = score;
    r.grade = grade;
    r.seconds = seconds;
    r.interrupted = interrupted;
    return r;
}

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

// Class 8's lesson on 1 March with retakes: Петров stops his first run after four seconds and
// writes the test twice more, his second attempt the best and his third the last; Иванова writes
// it once. A Петров of class 9 is another pupil, and Петров of class 8 writes once on 2 March.
inline QList<ResultRecord> RetakeLesson() {
    using namespace Qt::StringLiterals;
    return {Record(u"PC1"_s, 1, u"Петров"_s, u"8"_s, At(1, 9, 5), 6, 2, 4, true),
            Record(u"PC1"_s, 2, u"Петров"_s, u"8"_s, At(1, 9, 30), 25, 9, 400),
            Record(u"PC1"_s, 3, u"Петров"_s, u"8"_s, At(1, 10, 0), 22, 8, 350),
            Record(u"PC2"_s, 1, u"Иванова"_s, u"8"_s, At(1, 9, 20), 30, 10, 300),
            Record(u"PC2"_s, 2, u"Петров"_s, u"9"_s, At(1, 9, 40), 15, 5, 500),
            Record(u"PC2"_s, 3, u"Петров"_s, u"8"_s, At(2, 9, 0), 12, 4, 450)};
}

// The results as the Russian edition writes them, each computer's in its file in `folder`; an
// interrupted test's line reads like any other.
inline bool WriteResults(const QString& folder, const QList<ResultRecord>& records) {
    QMap<QString, QStringList> files;
    for (const ResultRecord& r : records)
        files[r.computer].append(RussianLine(
            r.pupil + QStringLiteral(" (") + r.className + QLatin1Char(')'),
            r.when.toString(QStringLiteral("yyyy-M-d H:m")), r.score, r.grade, r.seconds));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!WriteLines(QDir(folder).filePath(it.key()), it.value()))
            return false;
    }
    return true;
}

#pragma once

#include <QDateTime>
#include <QString>

// One finished test as a classroom computer recorded it: one results line of one results file.
struct ResultRecord {
    QString computer; // the results file's name
    int line = 0;     // 1-based line number in that file
    QString pupil;
    QString className;
    // As written on the computer, with no time zone: kept in UTC so that no daylight-saving
    // rule of the teacher's machine moves it.
    QDateTime when;
    int score = 0;
    int seconds = 0;
    int grade = 0;

    bool operator==(const ResultRecord&) const = default;
};

// The order the command line's CSV and the untouched table use: date and time, then the
// computer, then the line in its file.
inline bool ChronologicallyBefore(const ResultRecord& a, const ResultRecord& b) {
    if (a.when != b.when)
        return a.when < b.when;
    if (const int c = a.computer.compare(b.computer); c != 0)
        return c < 0;
    return a.line < b.line;
}

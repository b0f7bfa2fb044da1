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
    // The file's last line, with no line end after it: a line cut short, say from "оценка:10"
    // to "оценка:1", reads as a results line too, and so does a hand edit.
    bool mayBeCutShort = false;
    // The test did not run its course: the pupil stopped it early (interrupted), or the program
    // was stopped and the test was not continued (endedByStop). Its line is written all the
    // same, so it is an attempt like any other, only marked. These and `resumed` come from the
    // test's protocol block, not from the results line.
    bool interrupted = false;
    bool endedByStop = false;
    // The program was stopped during the test, and the test went on where it stood.
    bool resumed = false;

    bool operator==(const ResultRecord&) const = default;
};

#pragma once

// The checkpoint of a test running on a computer of the folder, written as the program writes
// it: a whole TestCheckpoint through the program's own codec.

#include "RandomGenerator.h"
#include "ResultsFileName.h"
#include "TestCheckpoint.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// What a run of the program adds to the results file name to name its checkpoint.
inline const QString kRunSuffix =
    QStringLiteral(".0123456789abcdef0123456789abcdef") + QString(CheckpointSuffix);

struct FixtureCheckpoint {
    QString edition = QStringLiteral("ru");
    QString version = TestCheckpointCodec::ProgramVersion();
    QString pupil = QStringLiteral("Иванов Иван (8a)");
    int taskNo = 2;
    int score = 7;
    int timeLeft = 330;
    bool finished = false;

    QByteArray bytes() const {
        TestCheckpoint c;
        c.edition = edition;
        c.version = version;
        c.written = QDateTime(QDate(2025, 1, 20), QTime(10, 4, 30), Qt::UTC);
        TestState& s = c.state;
        s.TaskNo = taskNo;
        s.Score = score;
        s.Attainable = 30 - score;
        s.TimeLeft = quint16(timeLeft);
        s.TopicPlan = {0, 2, 1, 4, 3};
        s.StudentName = pupil;
        s.OptionCount = 0;
        s.Finished = finished ? 1 : 0;
        s.TestStarted = true;
        c.randomState = RandomGenerator().SaveState();
        return TestCheckpointCodec::Encode(c);
    }

    // Where the program writes it for the computer: replaced whole, as the program replaces it.
    bool writeFor(const QString& folder, const QString& computer) const {
        QSaveFile file(QDir(folder).filePath(ResultsFileName(computer) + kRunSuffix));
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0 && file.commit();
    }
};

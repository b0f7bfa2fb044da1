#pragma once

// The checkpoint of a test running on a computer of the folder, written as the program writes
// it: a test played by the engine with the real generators until it stands at the task and
// score asked for, through the program's own codec.

#include "ResultsFileName.h"
#include "TestCheckpoint.h"

#include <QDir>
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

    // The checkpoint's text.
    QByteArray bytes() const;

    // Where the program writes it for the computer: replaced whole, as the program replaces it.
    bool writeFor(const QString& folder, const QString& computer) const {
        QSaveFile file(QDir(folder).filePath(ResultsFileName(computer) + kRunSuffix));
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0 && file.commit();
    }
};

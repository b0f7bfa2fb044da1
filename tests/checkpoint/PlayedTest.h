#pragma once

// A test in progress, played with the real engine and generators, and its checkpoint: what a
// crash in the middle of a lesson would leave to continue.

#include "EngineRig.h"
#include "TestCheckpoint.h"

#include <QFile>

// Plays `answers` ("r" right, "w" wrong, in order) after the start of a test that opens with
// the topic of the graph, whose chain is the longest.
inline void Play(EngineRig& rig, const QString& answers) {
    rig.StartWithFirstTopic(1);
    for (QChar a : answers) {
        if (a == u'r')
            rig.AnswerRight();
        else
            rig.AnswerWrong();
        rig.engine.CountdownTick();
    }
}

inline TestCheckpoint CheckpointOf(const EngineRig& rig) {
    TestCheckpoint c;
    c.edition = rig.texts.editionCode;
    c.version = TestCheckpointCodec::ProgramVersion();
    c.written = QDateTime(QDate(2002, 5, 7), QTime(9, 7, 30), Qt::UTC);
    c.owner = {QStringLiteral("КАБИНЕТ-12"), QStringLiteral("4f1c2a9be0d34c7a8e5b6d7f0a1b2c3d"),
               QStringLiteral("0b6e8f3c-5a2d-4e71-9c0b-7d1e2f3a4b5c"), 4242,
               QStringLiteral("9a8b7c6d5e4f30211203f4e5d6c7b8a9")};
    c.workingFolder = QStringLiteral("/srv/класс/физика");
    c.resultsSizeBefore = 1234;
    c.protocolSizeBefore = 56789;
    c.state = rig.state;
    c.randomState = rig.random.SaveState();
    c.protocol = rig.protocol;
    return c;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

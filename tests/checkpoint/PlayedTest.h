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

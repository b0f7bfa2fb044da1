#pragma once

// A test in progress, played with the real engine and generators, and its checkpoint: what a
// crash in the middle of a lesson would leave to continue.

#include "EngineRig.h"
#include "TestCheckpoint.h"

#include <QFile>

#include <chrono>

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

// The title's animation, which draws from the program's one generator at every tick of its timer
// while the test is on screen: what the test draws next must not depend on how much it took.
inline void AnimationDraws(EngineRig& rig, int ticks = 5) {
    for (int i = 0; i < ticks; ++i)
        rig.random.Random(3);
}

// One step of a lesson, a letter each: "r" a right answer, "w" a wrong one, "x" a number the
// engine refuses (on a task that asks for one), "t" a second of the countdown, "a" the title's
// animation drawing, "p" the computer asleep for two minutes (the countdown says so in the
// protocol), "q" the stop question answered no, "Q" the same with the computer asleep while it is
// open, "e" the stop question answered yes. Every notice and question lets the animation draw
// while it is open. Nothing happens once the test has ended.
inline void PlayStep(EngineRig& rig, QChar step) {
    rig.screen.whileBoxOpen = [&rig] { AnimationDraws(rig, 3); };
    if (rig.state.Finished != 0)
        return;
    const auto sleep = [&rig] {
        *rig.countdownClock.time += std::chrono::minutes(2);
        rig.engine.CountdownTick();
    };
    switch (step.unicode()) {
    case u'r':
        rig.AnswerRight();
        break;
    case u'w':
        rig.AnswerWrong();
        break;
    case u'x':
        if (rig.state.AnswerKind == 2 || rig.state.AnswerKind == 3) {
            AnswerSnapshot refused = rig.Answer(true);
            refused.numText1 = QStringLiteral("12,,5");
            rig.engine.EvaluateAnswer(refused);
        }
        break;
    case u't':
        rig.engine.CountdownTick();
        break;
    case u'a':
        AnimationDraws(rig);
        break;
    case u'p':
        sleep();
        break;
    case u'q':
    case u'Q':
    case u'e':
        rig.screen.answerYes = step == u'e';
        if (step == u'Q')
            rig.screen.whileBoxOpen = [&rig, sleep] {
                AnimationDraws(rig, 3);
                sleep();
            };
        rig.engine.ConfirmEarlyEnd();
        rig.screen.answerYes = false;
        break;
    }
    rig.screen.whileBoxOpen = [&rig] { AnimationDraws(rig, 3); };
}

// The engine's checkpoint of the test as it stands, as a run of the program on a computer of
// the class would write it.
inline TestCheckpoint CheckpointOf(const EngineRig& rig) {
    TestCheckpoint c = rig.engine.Checkpoint();
    c.written = QDateTime(QDate(2002, 5, 7), QTime(9, 7, 30), Qt::UTC);
    c.owner = {QStringLiteral("КАБИНЕТ-12"), QStringLiteral("4f1c2a9be0d34c7a8e5b6d7f0a1b2c3d"),
               QStringLiteral("0b6e8f3c-5a2d-4e71-9c0b-7d1e2f3a4b5c"), 4242,
               QStringLiteral("9a8b7c6d5e4f30211203f4e5d6c7b8a9")};
    c.workingFolder = QStringLiteral("/srv/класс/физика");
    c.resultsSizeBefore = 1234;
    c.protocolSizeBefore = 56789;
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

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The record of the one test that runs at a time and of the task on screen. Arrays that the
// test numbers from 1 keep element 0 unused, so indices read as in the tasks and the protocol.
struct TestState {
    static constexpr int kSlots = 4;
    static constexpr int kTotalPoints = 30;
    static constexpr int kTimeBudget = 600;
    static constexpr int kMaxOptions = 9;

    // Test-wide fields.
    qint32 TaskNo = 0;     // current task slot, 1 to 4 during a test
    qint32 Score = 0;      // points earned so far
    qint32 Attainable = 0; // 30 less every point lost so far; never clamped, may go below 0
    quint16 TimeLeft = 0;  // seconds left of the budget
    qint32 Grade = 0;      // 0 to 10, set when the test ends
    std::array<quint8, kSlots + 1> TopicPlan{}; // [1..4]: topic of each slot
    QString StudentName;

    // The task on screen.
    QString TaskText;
    QString InstructionText;
    qint32 OptionCount = kMaxOptions;
    std::array<QString, kMaxOptions + 1> OptionText;    // [1..9], in the generator's order
    std::array<qint8, kMaxOptions + 1> OptionPoints{};  // [1..9], may be negative
    std::array<quint8, kMaxOptions + 1> DisplayOrder{}; // [1..9]: option shown at position i
    qint8 TaskPoints = 0;                               // what a fully right answer earns
    qint8 HintPenalty = 0; // struck from Attainable too when a task with a follow-up earns nothing
    double NumAnswer = 0;  // right value of a numeric answer
    double NumTolerance = 0; // half-width of the full-points band

    // Scratch fields the generators keep for the follow-ups of their chain.
    quint8 Pick1 = 0;
    quint8 Pick2 = 0;
    quint8 Pick3 = 0;
    qint32 PickTemp = 0;
    QString Word1;
    QString Word2;
    QString Word3;

    // Four small values kept beside the fields.
    qint32 AnswerKind = 0; // 0 several options, 1 one option, 2 one number, 3 two numbers
    qint32 ChainPos = 0;   // chain position of the next task of the topic; 0 opens the next slot
    qint32 KeepOrder = 0;  // not 0: show the next task's options unshuffled; cleared after showing
    qint32 Finished = 0;   // 0 while a test runs (and before the first one), 1 once it has ended

    bool TestStarted = false; // a test has been started in this program run

    // What the illustration shows, so that a test continued after a stop shows it again.
    quint8 PictureNo = 0;  // the default picture's file number, 1 to 3; 0 before a test
    quint8 GraphShown = 0; // 0 the default picture, 1 the heating graph, 2 the cooling graph
};

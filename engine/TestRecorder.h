#pragma once

// What the engine notes of a test while it runs, for the checkpoint: the generator's state at
// the start and every step after it (TestStep). The program's one generator also feeds the
// title's animation, which draws whenever the event loop runs, and the countdown writes lines of
// its own into the protocol; so the recorder is told when the engine's own code runs and when it
// has a notice or question open, and counts whatever the generator gave out or the protocol
// gained while the engine's code did not run as someone else's: numbers to skip and lines to
// write again when the test is played again.

#include "RandomGenerator.h"
#include "TestCheckpoint.h"

#include <QList>
#include <QStringList>

class TestRecorder {
public:
    TestRecorder(const RandomGenerator& random, const QStringList& protocol);

    // A new test starts now, before its first draw.
    void Start();
    // The test goes on from a checkpoint's record, with the generator and protocol restored.
    void Continue(const TestRecord& record);

    // Notes the step as taken now, with the numbers others drew since the engine last drew.
    void Take(TestStep step);
    // The protocol's lines since the engine last looked: its own while its code runs, else
    // another's, which become a step.
    void NoteLines();

    const TestRecord& Record() const { return record_; }
    // The generator as the engine's last own draw left it: what others drew since belongs to the
    // next step, which skips it.
    QByteArray RandomState() const { return atLastDraw_.SaveState(); }

    // The engine's own code runs while one of these lives. Entered from elsewhere (the event
    // loop, a box), it first notes what others wrote meanwhile.
    class OwnCode {
    public:
        explicit OwnCode(TestRecorder& recorder);
        ~OwnCode();
        OwnCode(const OwnCode&) = delete;
        OwnCode& operator=(const OwnCode&) = delete;

    private:
        TestRecorder& recorder_;
    };

    // One of the engine's notices or questions is open while one of these lives: its event loop
    // lets others draw and write.
    class Box {
    public:
        explicit Box(TestRecorder& recorder);
        ~Box();
        Box(const Box&) = delete;
        Box& operator=(const Box&) = delete;

    private:
        TestRecorder& recorder_;
    };

private:
    enum class Context { Own, Box };
    bool InOwnCode() const { return !contexts_.isEmpty() && contexts_.last() == Context::Own; }
    // What the generator and the protocol gained since the last look is the engine's own.
    void EndOwn();
    // What the generator gave out since the last look went to others.
    void EndOthers();
    void TakeOthersLines();

    const RandomGenerator& random_;
    const QStringList& protocol_;
    TestRecord record_;
    RandomGenerator atLastDraw_;
    quint64 drawsSeen_ = 0;
    quint64 othersDrew_ = 0; // since the last step
    qsizetype linesSeen_ = 0;
    QList<Context> contexts_; // the innermost last; none while the event loop runs
};

#include "TestRecorder.h"

TestRecorder::TestRecorder(const RandomGenerator& random, const QStringList& protocol)
    : random_(random), protocol_(protocol) {}

void TestRecorder::Start() {
    record_ = {random_.SaveState(), {}};
    atLastDraw_ = random_;
    drawsSeen_ = random_.Draws();
    othersDrew_ = 0;
    // Whatever the protocol holds before the test's first line is someone else's.
    linesSeen_ = 0;
}

void TestRecorder::Continue(const TestRecord& record) {
    record_ = record;
    atLastDraw_ = random_;
    drawsSeen_ = random_.Draws();
    othersDrew_ = 0;
    linesSeen_ = protocol_.size();
}

void TestRecorder::Take(TestStep step) {
    // A step is taken before the engine draws for it: what was drawn since the last look is
    // others', and so is what a test played again skips just before taking it.
    EndOthers();
    step.skipped = othersDrew_;
    othersDrew_ = 0;
    step.inBox = contexts_.contains(Context::Box);
    record_.steps << std::move(step);
}

void TestRecorder::NoteLines() {
    if (InOwnCode())
        EndOwn();
    else
        TakeOthersLines();
}

void TestRecorder::EndOwn() {
    // The engine draws only for a step it has just taken, so that numbers drawn since the last
    // look are its own; none drawn, the generator may have moved on for others meanwhile (in a
    // box) and the state after the engine's last draw stands.
    if (random_.Draws() != drawsSeen_)
        atLastDraw_ = random_;
    drawsSeen_ = random_.Draws();
    linesSeen_ = protocol_.size();
}

void TestRecorder::EndOthers() {
    othersDrew_ += random_.Draws() - drawsSeen_;
    drawsSeen_ = random_.Draws();
}

void TestRecorder::TakeOthersLines() {
    // A protocol cleared or cut by someone else has nothing new to note.
    if (protocol_.size() <= linesSeen_) {
        linesSeen_ = protocol_.size();
        return;
    }
    TestStep step;
    step.kind = TestStep::Kind::Lines;
    step.lines = protocol_.mid(linesSeen_);
    linesSeen_ = protocol_.size();
    Take(std::move(step));
}

TestRecorder::OwnCode::OwnCode(TestRecorder& recorder) : recorder_(recorder) {
    if (!recorder_.InOwnCode()) {
        recorder_.EndOthers();
        recorder_.TakeOthersLines();
    }
    recorder_.contexts_ << Context::Own;
}

TestRecorder::OwnCode::~OwnCode() {
    recorder_.EndOwn();
    recorder_.contexts_.removeLast();
}

TestRecorder::Box::Box(TestRecorder& recorder) : recorder_(recorder) {
    recorder_.EndOwn();
    recorder_.contexts_ << Context::Box;
}

TestRecorder::Box::~Box() {
    recorder_.EndOthers();
    recorder_.TakeOthersLines();
    recorder_.contexts_.removeLast();
}

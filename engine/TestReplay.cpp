#include "TestReplay.h"

#include "TaskGeneratorSet.h"
#include "TestEngine.h"

namespace {

// The program was stopped before the step the engine needs next: the test stood where the
// checkpoint before that moment left it.
struct Stopped {};
// A step the test could not have taken where the record has it.
struct Unplayable {};

} // namespace

// Engine, generators and state of its own; a screen that shows nothing and whose notices and
// questions take the steps the record took while they were open; the record's end in place of
// the clock and the computer.
class CheckpointReplay final : public TestScreen, public EngineReplay {
public:
    CheckpointReplay(const TestCheckpoint& parsed, const EditionTexts& texts)
        : parsed_(parsed), steps_(parsed.record.steps),
          generators_({state_, random_, texts, *this}),
          engine_(state_, random_, texts, *this, generators_, protocol_,
                  {[this] { return parsed_.written; }, [] { return QString(); }, QString(), nullptr,
                   [this](const TestCheckpoint& c) { Kept(c); }, nullptr, this}) {}

    std::optional<TestCheckpoint> Play() {
        if (!random_.RestoreState(parsed_.record.startRandom))
            return std::nullopt;
        bool stopped = false;
        try {
            engine_.StartTest(parsed_.state.StudentName);
            // The countdown is not played again: the results line takes the time left as the
            // file has it.
            state_.TimeLeft = parsed_.state.TimeLeft;
            while (next_ < steps_.size()) {
                stopped = false;
                try {
                    TakeStep();
                } catch (const Stopped&) {
                    stopped = true;
                    const TestStep::Kind after =
                        next_ < steps_.size() ? steps_[next_].kind : TestStep::Kind::Finished;
                    if (next_ < steps_.size() && after != TestStep::Kind::Resumed &&
                        after != TestStep::Kind::Stopped)
                        return std::nullopt;
                }
            }
        } catch (const Unplayable&) {
            return std::nullopt;
        }
        // The checkpoint was kept at one of the moments after its last step: a step's own,
        // or (the test having gone on to the event loop) the test as it stands now.
        QList<TestCheckpoint> moments = afterLastStep_;
        if (!stopped)
            moments << engine_.Checkpoint();
        for (auto it = moments.crbegin(); it != moments.crend(); ++it) {
            if (Holds(*it))
                return Played(*it);
        }
        return std::nullopt;
    }

    TestStep TakeFinish() override {
        if (next_ >= steps_.size() || steps_[next_].kind != TestStep::Kind::Finished)
            throw Stopped{};
        const TestStep& end = steps_[next_++];
        random_.Skip(end.skipped);
        return end;
    }

    void ShowPupilLabel(const QString&) override {}
    void ShowTimeLeft(int) override {}
    void ShowStatus(int, int, int) override {}
    void ClearStatusBars() override {}
    void ClearAnswerArea() override {}
    void ShowTask(const TestState&) override {}
    void BringToFront() override {}
    void LoadDefaultPicture(const QString&) override {}
    void ResetIllustration() override {}
    void ShowGraphPicture(int) override {}
    void ShowResults(const QString&) override {}
    void ShowNotice(const QString&) override { TakeStepsInBox(); }
    void ReportInvalidNumber(const QString&) override { TakeStepsInBox(); }
    // Only the question whether to end the test early: yes when the record ended it so.
    bool AskYesNo(const QString&) override {
        TakeStepsInBox();
        if (next_ >= steps_.size() || steps_[next_].kind != TestStep::Kind::Interrupted ||
            steps_[next_].inBox)
            return false;
        random_.Skip(steps_[next_++].skipped);
        return true;
    }

private:
    void TakeStep() {
        const TestStep& step = steps_[next_];
        // Taken while a question of the engine was open that the record does not say: the
        // question whether to end the test, which the pupil may have answered no.
        if (step.inBox) {
            TakenBy([this] { engine_.ConfirmEarlyEnd(); });
            return;
        }
        switch (step.kind) {
        case TestStep::Kind::Answer:
            random_.Skip(step.skipped);
            ++next_;
            engine_.EvaluateAnswer(step.answer);
            return;
        case TestStep::Kind::Resumed:
            // As the program took it up again: from the last checkpoint kept before the stop.
            ++next_;
            RestoreLastMoment();
            engine_.TakeUp(step.stoppedFor);
            return;
        case TestStep::Kind::Stopped:
            ++next_;
            RestoreLastMoment();
            engine_.EndAsStopped(parsed_.written);
            return;
        case TestStep::Kind::Lines:
            TakeLines(step);
            return;
        case TestStep::Kind::Finished:
            TakenBy([this] { engine_.FinishTest(); });
            return;
        case TestStep::Kind::Interrupted:
            TakenBy([this] { engine_.ConfirmEarlyEnd(); });
            return;
        }
    }

    // Inside a box the countdown can only have written lines or ended the test.
    void TakeStepsInBox() {
        while (next_ < steps_.size() && steps_[next_].inBox) {
            const TestStep& step = steps_[next_];
            if (step.kind == TestStep::Kind::Lines)
                TakeLines(step);
            else if (step.kind == TestStep::Kind::Finished)
                TakenBy([this] { engine_.FinishTest(); });
            else
                throw Unplayable{};
        }
    }

    void TakeLines(const TestStep& step) {
        random_.Skip(step.skipped);
        ++next_;
        protocol_ << step.lines;
        engine_.KeepCheckpoint();
    }

    // The engine must take the step itself, or the test could not have taken it here.
    void TakenBy(const std::function<void()>& action) {
        const qsizetype before = next_;
        action();
        if (next_ == before)
            throw Unplayable{};
    }

    // Every checkpoint the engine keeps: the last one, which a restart would take up, and those
    // after the record's last step, one of which the file is.
    void Kept(const TestCheckpoint& c) {
        last_ = c;
        if (c.record.steps.size() == steps_.size())
            afterLastStep_ << c;
    }

    void RestoreLastMoment() {
        if (!last_ || last_->state.Finished != 0)
            throw Unplayable{};
        engine_.Restore(*last_);
        state_.TimeLeft = parsed_.state.TimeLeft;
    }

    // Whether the test at this moment is the one the file holds besides its record.
    bool Holds(const TestCheckpoint& c) const {
        if (c.record != parsed_.record || c.protocol != parsed_.protocol ||
            c.state.StudentName != parsed_.state.StudentName || c.shownTask != parsed_.shownTask)
            return false;
        // A finished test is kept with its results line and again without it once written.
        return parsed_.unsavedResultsLine.isEmpty() ||
               (c.state.Finished != 0 && c.unsavedResultsLine == parsed_.unsavedResultsLine);
    }

    TestCheckpoint Played(const TestCheckpoint& moment) const {
        TestCheckpoint c = parsed_;
        c.state = moment.state;
        c.state.TimeLeft = parsed_.state.TimeLeft;
        c.randomState = moment.randomState;
        return c;
    }

    const TestCheckpoint& parsed_;
    const QList<TestStep>& steps_;
    qsizetype next_ = 0;
    TestState state_;
    RandomGenerator random_;
    QStringList protocol_;
    TaskGeneratorSet generators_;
    TestEngine engine_;
    std::optional<TestCheckpoint> last_;
    QList<TestCheckpoint> afterLastStep_;
};

namespace TestReplay {

std::optional<TestCheckpoint> Play(const TestCheckpoint& parsed, const EditionTexts& texts) {
    return CheckpointReplay(parsed, texts).Play();
}

} // namespace TestReplay

namespace TestCheckpointCodec {

Decoded Decode(const QByteArray& bytes, const QString& edition, const QString& version) {
    Decoded read = Parse(bytes, edition, version);
    if (!read.checkpoint)
        return read;
    const EditionTexts* texts = nullptr;
    for (const EditionTexts* candidate : {&RussianTexts(), &BelarusianTexts()}) {
        if (candidate->editionCode == read.checkpoint->edition)
            texts = candidate;
    }
    if (!texts)
        return {CheckpointFault::OtherEdition, std::nullopt, 2};
    std::optional<TestCheckpoint> played = TestReplay::Play(*read.checkpoint, *texts);
    if (!played)
        return {CheckpointFault::DoesNotReplay, std::nullopt, 0};
    return {CheckpointFault::None, std::move(played), 0};
}

} // namespace TestCheckpointCodec

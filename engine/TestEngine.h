#pragma once

// The test engine: starts a test, dispatches each task to its generator, scores the answers,
// moves the follow-up chains and the slots, and ends the test with a grade, a results file line
// and the protocol's closing lines. Input comes from the test screen as calls with a snapshot
// of the answer controls; output goes back through the TestScreen interface and into the
// protocol list, which lives outside any widget.

#include "Countdown.h"
#include "DataFileWriter.h"
#include "DispatchTable.h"
#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TestCheckpoint.h"
#include "TestRecorder.h"
#include "TestScreen.h"
#include "TestState.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>

// What a test played again from its checkpoint (TestReplay) takes from the record where the
// running engine asks the world.
class EngineReplay {
public:
    virtual ~EngineReplay() = default;
    // The step that ends the test, with its skipped numbers skipped; throws when the record has
    // another step here, the program having been stopped before the end.
    virtual TestStep TakeFinish() = 0;
};

// What the engine reads of the world: the clock, the computer's name, the working folder, and
// the writer of its data files there (one of its own on the working folder when none is given);
// where it keeps the running test so that the test outlives the program (nowhere when none
// is given); and the countdown's clock (one of its own on the computer's clock, without a watch
// of its own, when none is given).
struct EngineEnvironment {
    std::function<QDateTime()> now;
    std::function<QString()> computerName;
    QString workingFolder;
    std::shared_ptr<DataFiles> files = nullptr;
    std::function<void(const TestCheckpoint&)> keepCheckpoint = nullptr;
    std::shared_ptr<ProcessClock> countdownClock = nullptr;
    // Set while a test is played again: no file is written, and the end is the record's.
    EngineReplay* replay = nullptr;

    // The computer's clock and name, and no working folder: whoever runs tests in one hands the
    // engine the writer of that folder, opened once at the start.
    static EngineEnvironment System();
};

class TestEngine {
public:
    TestEngine(TestState& state, RandomGenerator& random, const EditionTexts& texts,
               TestScreen& screen, TaskGenerators& generators, QStringList& protocol,
               EngineEnvironment environment = EngineEnvironment::System());

    // Starts a test for the pupil entry now in the pupil label.
    void StartTest(const QString& pupilLabelCaption);
    void DispatchTask();
    void EvaluateAnswer(const AnswerSnapshot& answer);
    void FinishTest();
    // Esc during a test: asks whether to stop, and ends the test on Yes.
    void ConfirmEarlyEnd();
    // The countdown's tick, once a second: shows the time left by the clock; the tick after the
    // one that shows 0 ends the test. The protocol tells how long the program could not run.
    void CountdownTick();

    // The running test as it stands, for the checkpoint.
    TestCheckpoint Checkpoint() const;
    // Hands the checkpoint of a running or just finished test to be kept; nothing before the
    // first test.
    void KeepCheckpoint();
    // Takes up a test the program was stopped in, at the task it showed, with the time it had
    // left; the protocol says for how long it was stopped. A test stopped between an answer
    // that ended it early and the notice saying so ends early now.
    void Resume(const TestCheckpoint& checkpoint);
    // Ends a test the program was stopped in and that is not to go on, as an early end at the
    // moment of its checkpoint: results line, summary and results screen.
    void EndStopped(const TestCheckpoint& checkpoint);

    bool IsRunning() const { return state_.TestStarted && state_.Finished == 0; }

private:
    // Adds the points of the answer to Score; false when a number could not be converted.
    bool ScoreAnswer(const AnswerSnapshot& answer);
    bool ConvertField(const QString& text, double& value);
    void Restore(const TestCheckpoint& checkpoint);
    // What Resume and EndStopped do once the test is restored, as steps of the record.
    void TakeUp(qint64 stoppedFor);
    void EndAsStopped(const QDateTime& endedAt);
    void ShowRestoredTest();
    void EndEarly();
    void FinishTestAt(const QDateTime& endedAt);

    TestState& state_;
    RandomGenerator& random_;
    const EditionTexts& texts_;
    TestScreen& screen_;
    TaskGenerators& generators_;
    QStringList& protocol_;
    EngineEnvironment environment_;
    Countdown countdown_;
    // The results line of the finished test until the results file has it.
    QString unsavedResultsLine_;
    TestRecorder recorder_;

    // Plays a checkpoint's record again through the steps above.
    friend class CheckpointReplay;
};

#include "TestEngine.h"

#include "NameText.h"
#include "NumberConversion.h"
#include "ProtocolBlockCodec.h"
#include "ResultsRecord.h"
#include "Scoring.h"
#include "Shuffle.h"
#include "ThisComputer.h"
#include "Uptime.h"

#include <QDir>
#include <algorithm>
#include <cmath>

EngineEnvironment EngineEnvironment::System() {
    EngineEnvironment e{[] { return QDateTime::currentDateTime(); },
                        [] { return ThisComputer::Name(); }, QString(), nullptr};
    // Watched from a thread of its own, so that a tick held up by a slow write counts and only
    // a standstill of the whole program does not.
    e.countdownClock = std::make_shared<ProcessClock>(Uptime::Now);
    e.countdownClock->WatchFromOwnThread();
    return e;
}

TestEngine::TestEngine(TestState& state, RandomGenerator& random, const EditionTexts& texts,
                       TestScreen& screen, TaskGenerators& generators, QStringList& protocol,
                       EngineEnvironment environment)
    : state_(state), random_(random), texts_(texts), screen_(screen), generators_(generators),
      protocol_(protocol), environment_(std::move(environment)),
      countdown_(environment_.countdownClock ? environment_.countdownClock
                                             : std::make_shared<ProcessClock>(Uptime::Now)),
      recorder_(random_, protocol_) {
    if (!environment_.files && !environment_.replay)
        environment_.files = std::make_shared<DataFileWriter>(environment_.workingFolder);
}

void TestEngine::StartTest(const QString& pupilLabelCaption) {
    recorder_.Start();
    const TestRecorder::OwnCode own(recorder_);
    TestState& s = state_;
    s.PictureNo = static_cast<quint8>(random_.Random(3) + 1);
    s.GraphShown = 0;
    screen_.LoadDefaultPicture(QStringLiteral("%1.Bmp").arg(s.PictureNo));
    s.Finished = 0;
    s.TestStarted = true;
    s.TimeLeft = TestState::kTimeBudget;
    countdown_.Start();
    screen_.ShowTimeLeft(s.TimeLeft);
    s.TaskNo = 1;
    s.Attainable = TestState::kTotalPoints;
    s.Score = 0;
    // Shown on three screens and written to both files: one plain line, whatever the list held.
    s.StudentName = NameText::OneLine(pupilLabelCaption);
    screen_.ShowPupilLabel(texts_.engine.pupilLabelHeading + QLatin1Char('\n') + s.StudentName);
    screen_.ClearStatusBars();
    s.ChainPos = 0;
    s.TopicPlan = {0, 1, 2, 3, 4};
    screen_.BringToFront();
    Shuffle(random_, TestState::kSlots, &s.TopicPlan[1]);
    DispatchTask();
}

void TestEngine::DispatchTask() {
    const TestRecorder::OwnCode own(recorder_);
    TestState& s = state_;
    const int topic = (s.TaskNo >= 1 && s.TaskNo <= TestState::kSlots) ? s.TopicPlan[s.TaskNo] : 0;
    const GeneratorId id = GeneratorFor(topic, s.ChainPos);
    if (id != GeneratorId::None)
        generators_.Generate(id);

    const int shown = std::clamp(s.OptionCount, 0, TestState::kMaxOptions);
    for (int i = 1; i <= shown; ++i)
        s.DisplayOrder[i] = static_cast<quint8>(i);
    if (s.AnswerKind >= 0 && s.AnswerKind <= 3)
        s.InstructionText = texts_.engine.instructions[s.AnswerKind];

    screen_.ShowStatus(s.TaskNo, s.Score, s.Attainable);
    screen_.ClearAnswerArea();
    // The options come up in a new order for every task, numeric ones included, unless the
    // generator asked to keep its own order.
    if (s.KeepOrder == 0)
        Shuffle(random_, static_cast<quint8>(shown), &s.DisplayOrder[1]);
    screen_.ShowTask(s);
    s.KeepOrder = 0;
    // Every task on screen is kept: a stop now loses neither it nor an answer before it.
    if (IsRunning())
        KeepCheckpoint();
}

bool TestEngine::ConvertField(const QString& text, double& value) {
    const std::optional<double> number = ConvertNumber(text);
    if (!number) {
        const TestRecorder::Box box(recorder_);
        screen_.ReportInvalidNumber(text);
        return false;
    }
    value = *number;
    return true;
}

bool TestEngine::ScoreAnswer(const AnswerSnapshot& answer) {
    TestState& s = state_;
    switch (s.AnswerKind) {
    case 0:
    case 1: {
        const auto& ticked = s.AnswerKind == 0 ? answer.checked : answer.chosen;
        const int shown = std::clamp(s.OptionCount, 0, TestState::kMaxOptions);
        for (int p = 1; p <= shown; ++p) {
            if (!ticked[p])
                continue;
            const int option = s.DisplayOrder[p];
            s.Score += s.OptionPoints[option];
            protocol_ << s.OptionText[option];
        }
        return true;
    }
    case 2: {
        if (IsBlankNumberField(answer.numText1))
            return true;
        double x = 0;
        if (!ConvertField(answer.numText1, x))
            return false;
        protocol_ << answer.numText1;
        s.Score += PartialCreditPoints(x, s.NumAnswer, s.NumTolerance, s.TaskPoints);
        return true;
    }
    case 3: {
        // Minutes and seconds style: the second number is a sixtieth part of the first's unit
        // and takes the sign of the first.
        double a = 0;
        if (!IsBlankNumberField(answer.numText1)) {
            if (!ConvertField(answer.numText1, a))
                return false;
            protocol_ << answer.numCaption1 + QLatin1Char(' ') + answer.numText1;
        }
        if (!IsBlankNumberField(answer.numText2)) {
            double b = 0;
            if (!ConvertField(answer.numText2, b))
                return false;
            a = a >= 0 ? a + b / 60 : a - std::fabs(b) / 60;
            protocol_ << answer.numCaption2 + QLatin1Char(' ') + answer.numText2;
        }
        s.Score += PartialCreditPoints(a, s.NumAnswer, s.NumTolerance, s.TaskPoints);
        return true;
    }
    default:
        return true;
    }
}

namespace {

TestStep StepOf(TestStep::Kind kind) {
    TestStep step;
    step.kind = kind;
    return step;
}

// What ScoreAnswer reads of an answer of the kind on screen: all a record needs to score it
// again, and nothing a pupil left in the controls of another kind.
AnswerSnapshot ScoredPart(const AnswerSnapshot& answer, const TestState& s) {
    AnswerSnapshot part;
    const int shown = std::clamp(s.OptionCount, 0, TestState::kMaxOptions);
    for (int p = 1; p <= shown; ++p) {
        part.checked[p] = s.AnswerKind == 0 && answer.checked[p];
        part.chosen[p] = s.AnswerKind == 1 && answer.chosen[p];
    }
    if (s.AnswerKind == 2 || s.AnswerKind == 3)
        part.numText1 = answer.numText1;
    if (s.AnswerKind == 3) {
        part.numText2 = answer.numText2;
        part.numCaption1 = answer.numCaption1;
        part.numCaption2 = answer.numCaption2;
    }
    return part;
}

} // namespace

void TestEngine::EvaluateAnswer(const AnswerSnapshot& answer) {
    if (!IsRunning())
        return;
    const TestRecorder::OwnCode own(recorder_);
    TestStep step;
    step.answer = ScoredPart(answer, state_);
    recorder_.Take(step);
    TestState& s = state_;
    const EngineTexts& t = texts_.engine;
    const int scoreBefore = s.Score;

    if (s.TaskNo == 1)
        protocol_ << s.StudentName;
    protocol_ << ProtocolBlockCodec::taskHeading(t, s.TaskNo) << s.TaskText << t.answerHeading;

    // A number that cannot be converted leaves score, chain and task as they were; the lines
    // already written for this attempt stay in the protocol.
    if (!ScoreAnswer(answer)) {
        s.Score = scoreBefore;
        KeepCheckpoint();
        return;
    }

    const int gained = s.Score - scoreBefore;
    if (gained > 0) {
        s.Attainable += gained - s.TaskPoints;
    } else {
        // An answer never lowers the score.
        s.Score = scoreBefore;
        s.Attainable -= s.TaskPoints;
        if (s.ChainPos > 0)
            s.Attainable -= s.HintPenalty;
        s.ChainPos = 0;
    }
    protocol_ << ProtocolBlockCodec::pointsLine(t, s.Score - scoreBefore, s.TaskPoints);

    if (s.ChainPos == 0)
        ++s.TaskNo;
    if (s.TaskNo > TestState::kSlots) {
        s.TaskNo = TestState::kSlots;
        FinishTest();
        return;
    }
    if (ShouldEndEarly(s.Score, s.Attainable)) {
        // Kept before the notice, which may stay open a long while: a stop then neither loses
        // the answer that ended the test nor shows its task again.
        KeepCheckpoint();
        EndEarly();
        return;
    }
    // The first task of a slot, and topic 2's follow-up, start from the default picture; odd
    // positions keep the graph of their chain's first task.
    if (s.ChainPos % 2 == 0) {
        s.GraphShown = 0;
        screen_.ResetIllustration();
    }
    DispatchTask();
}

void TestEngine::EndEarly() {
    {
        const TestRecorder::Box box(recorder_);
        screen_.ShowNotice(texts_.engine.earlyEndNotice);
    }
    protocol_ << texts_.engine.earlyEndLine;
    FinishTest();
}

void TestEngine::FinishTest() {
    FinishTestAt(environment_.now());
}

void TestEngine::FinishTestAt(const QDateTime& endedAt) {
    TestState& s = state_;
    if (!IsRunning())
        return;
    const TestRecorder::OwnCode own(recorder_);
    TestStep end;
    if (environment_.replay) {
        end = environment_.replay->TakeFinish();
    } else {
        end.kind = TestStep::Kind::Finished;
        end.endedAt = DateTimeText(endedAt);
        end.computer = environment_.computerName();
    }
    recorder_.Take(end);
    screen_.ShowStatus(s.TaskNo, s.Score, s.Attainable);

    s.Grade = GradeOfScore(s.Score);
    if (IsChanceScore(s.Score))
        s.Grade += random_.Random(2);

    TestOutcome outcome;
    outcome.studentName = s.StudentName;
    outcome.computerName = end.computer;
    outcome.dateTime = end.endedAt;
    outcome.score = s.Score;
    outcome.timeUsed = TestState::kTimeBudget - s.TimeLeft;
    outcome.grade = s.Grade;

    const QString resultsFile = ResultsFileName(outcome.computerName);
    const QString resultsLine = ResultsLine(texts_.engine, outcome);
    protocol_ << SummaryLine(texts_.engine, outcome);
    s.Finished = 1;

    // The finished test is kept with its results line before the line goes into the file: a
    // stop between the two leaves the line to be written at the next start, and the test is
    // never taken up again once its line may be in the file.
    unsavedResultsLine_ = resultsLine;
    KeepCheckpoint();
    screen_.ShowResults(GradeMessage(texts_.engine, outcome));
    // Played again, the test writes nothing: the checkpoint says whether the line was written.
    if (environment_.replay)
        return;
    // A line that cannot be written now is kept and tried again before the next pupil's lines
    // and at the program's end. The writer may answer later: the results are up meanwhile.
    environment_.files->Append(resultsFile, {resultsLine}, [this, resultsFile](bool saved) {
        if (saved) {
            // Not once the next pupil's test has begun: its checkpoint carries no line.
            if (state_.Finished != 0 && !unsavedResultsLine_.isEmpty()) {
                unsavedResultsLine_.clear();
                KeepCheckpoint();
            }
            return;
        }
        // A result that did not reach the file must not go unnoticed: the teacher copies it by
        // hand from the results screen.
        screen_.ShowNotice(texts_.engine.resultsNotSaved.arg(resultsFile));
    });
}

void TestEngine::ConfirmEarlyEnd() {
    if (!IsRunning())
        return;
    const TestRecorder::OwnCode own(recorder_);
    bool yes = false;
    {
        const TestRecorder::Box box(recorder_);
        yes = screen_.AskYesNo(texts_.engine.stopEarlyQuestion);
    }
    if (!yes)
        return;
    // The time may have run out while the question was open; the line still goes in, and the
    // finished test is not finished again.
    if (IsRunning())
        recorder_.Take(StepOf(TestStep::Kind::Interrupted));
    protocol_ << texts_.engine.interruptedLine;
    FinishTest();
}

void TestEngine::CountdownTick() {
    TestState& s = state_;
    if (!IsRunning()) {
        // A test taken up after a stop starts its countdown at its first tick.
        countdown_.Stop();
        return;
    }
    const int before = s.TimeLeft;
    const Countdown::Step step = countdown_.Tick(before);
    const bool stoodStill = step.stoodStill.count() > 0;
    if (stoodStill)
        protocol_ << ProtocolBlockCodec::pausedLine(texts_.engine, step.stoodStill.count());
    s.TimeLeft = static_cast<quint16>(step.timeLeft);
    if (s.TimeLeft != before)
        screen_.ShowTimeLeft(s.TimeLeft);
    if (step.timeUp) {
        FinishTest();
        return;
    }
    // A stop costs the pupil at most ten seconds of the time left: kept whenever the time left
    // reaches or passes a multiple of ten.
    const bool tenPassed = before > 0 && s.TimeLeft <= (before - 1) / 10 * 10;
    if (stoodStill || tenPassed)
        KeepCheckpoint();
}

TestCheckpoint TestEngine::Checkpoint() const {
    TestCheckpoint c;
    c.edition = texts_.editionCode;
    c.version = TestCheckpointCodec::ProgramVersion();
    c.written = QDateTime::fromSecsSinceEpoch(environment_.now().toSecsSinceEpoch(), Qt::UTC);
    c.record = recorder_.Record();
    c.state = state_;
    c.shownTask = TestCheckpointCodec::ShownTaskDigest(state_);
    c.randomState = recorder_.RandomState();
    c.protocol = protocol_;
    if (state_.Finished != 0)
        c.unsavedResultsLine = unsavedResultsLine_;
    return c;
}

void TestEngine::KeepCheckpoint() {
    if (!state_.TestStarted)
        return;
    recorder_.NoteLines();
    if (environment_.keepCheckpoint)
        environment_.keepCheckpoint(Checkpoint());
}

void TestEngine::Restore(const TestCheckpoint& checkpoint) {
    state_ = checkpoint.state;
    state_.TestStarted = true;
    random_.RestoreState(checkpoint.randomState);
    protocol_ = checkpoint.protocol;
    recorder_.Continue(checkpoint.record);
    unsavedResultsLine_.clear();
}

void TestEngine::Resume(const TestCheckpoint& checkpoint) {
    if (checkpoint.state.Finished != 0)
        return;
    Restore(checkpoint);
    TakeUp(checkpoint.written.secsTo(environment_.now()));
}

void TestEngine::TakeUp(qint64 stoppedFor) {
    const TestRecorder::OwnCode own(recorder_);
    TestStep resumed = StepOf(TestStep::Kind::Resumed);
    resumed.stoppedFor = stoppedFor;
    recorder_.Take(resumed);
    TestState& s = state_;
    protocol_ << ProtocolBlockCodec::resumedLine(texts_.engine, stoppedFor);
    ShowRestoredTest();
    KeepCheckpoint();
    // Only the answer that ended the test early can leave a score that ends it: every task on
    // screen was kept when the test could still go on.
    if (ShouldEndEarly(s.Score, s.Attainable))
        EndEarly();
}

void TestEngine::ShowRestoredTest() {
    const TestState& s = state_;
    screen_.LoadDefaultPicture(QStringLiteral("%1.Bmp").arg(s.PictureNo != 0 ? s.PictureNo : 1));
    screen_.ShowTimeLeft(s.TimeLeft);
    screen_.ShowPupilLabel(texts_.engine.pupilLabelHeading + QLatin1Char('\n') + s.StudentName);
    screen_.ClearStatusBars();
    screen_.BringToFront();
    screen_.ShowStatus(s.TaskNo, s.Score, s.Attainable);
    if (ShouldEndEarly(s.Score, s.Attainable))
        return;
    if (s.GraphShown != 0)
        screen_.ShowGraphPicture(s.GraphShown);
    screen_.ClearAnswerArea();
    screen_.ShowTask(s);
}

void TestEngine::EndStopped(const TestCheckpoint& checkpoint) {
    if (checkpoint.state.Finished != 0)
        return;
    Restore(checkpoint);
    EndAsStopped(checkpoint.written.toLocalTime());
}

void TestEngine::EndAsStopped(const QDateTime& endedAt) {
    const TestRecorder::OwnCode own(recorder_);
    recorder_.Take(StepOf(TestStep::Kind::Stopped));
    protocol_ << texts_.engine.stoppedLine;
    FinishTestAt(endedAt);
}

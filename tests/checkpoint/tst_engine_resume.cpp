// A test the program was stopped in goes on from what the engine kept of it: the same task with
// the same values, the same score and random numbers, the time it had left to within the
// countdown's keeping step; or it is ended at that moment as stopped. The engine keeps the test
// whenever a pupil could lose something to a stop: each task shown, each answer, each refused
// number, every ten seconds, and the finished test until its results line is written.

#include "PlayedTest.h"
#include "ProtocolBlockCodec.h"
#include "ResultsLineCodec.h"
#include "Windows1251.h"

#include "DateTimeText.h"

#include <QTest>

namespace {

// The state a pupil sees and answers, without what only the countdown moves.
bool SameTask(const TestState& a, const TestState& b) {
    return a.TaskNo == b.TaskNo && a.Score == b.Score && a.Attainable == b.Attainable &&
           a.TopicPlan == b.TopicPlan && a.StudentName == b.StudentName &&
           a.TaskText == b.TaskText && a.OptionCount == b.OptionCount &&
           a.OptionText == b.OptionText && a.DisplayOrder == b.DisplayOrder &&
           a.NumAnswer == b.NumAnswer && a.AnswerKind == b.AnswerKind && a.ChainPos == b.ChainPos &&
           a.PictureNo == b.PictureNo && a.GraphShown == b.GraphShown;
}

// The whole state but the time left, which a stop loses up to ten seconds of.
bool SameState(TestState a, const TestState& b) {
    a.TimeLeft = b.TimeLeft;
    TestCheckpoint x, y;
    x.state = a;
    y.state = b;
    return x == y;
}

// Read back from its text as the next start reads it: the test its steps lead to.
std::optional<TestCheckpoint> ReadBack(const TestCheckpoint& kept) {
    const TestCheckpointCodec::Decoded read =
        TestCheckpointCodec::Decode(TestCheckpointCodec::Encode(kept), kept.edition);
    if (read.fault != CheckpointFault::None)
        qWarning("read back as %s", qPrintable(TestCheckpointCodec::FaultText(read.fault)));
    return read.checkpoint;
}

// What the pupil saw of the test at a moment, and what the engine had kept of it.
struct Moment {
    TestState state;
    QStringList protocol;
    TestCheckpoint kept;
};

void Tick(EngineRig& rig, int seconds) {
    for (int i = 0; i < seconds; ++i)
        rig.engine.CountdownTick();
}

void AnswerTillTheEnd(EngineRig& rig, const QString& answers) {
    for (QChar a : answers) {
        if (rig.state.Finished != 0)
            return;
        if (a == u'r')
            rig.AnswerRight();
        else
            rig.AnswerWrong();
    }
}

} // namespace

class EngineResumeTest : public QObject {
    Q_OBJECT

private slots:
    void keepsWhatAStopWouldLose_data();
    void keepsWhatAStopWouldLose();
    void goesOnExactlyWhereItStopped_data();
    void goesOnExactlyWhereItStopped();
    void saysHowLongItWasStopped_data();
    void saysHowLongItWasStopped();
    void endsEarlyWhenStoppedBehindTheEarlyEndNotice();
    void endsAStoppedTestAtItsCheckpoint();
    void keepsTheResultsLineUntilTheFileHasIt();
    void everyStopOfAPlayedTestIsTakenUpAsItStood_data();
    void everyStopOfAPlayedTestIsTakenUpAsItStood();
    void theCountdownEndingTheTestInABoxReadsBack_data();
    void theCountdownEndingTheTestInABoxReadsBack();
};

void EngineResumeTest::keepsWhatAStopWouldLose_data() {
    QTest::addColumn<QString>("steps"); // r right, w wrong, x refused number, t one second
    QTest::addColumn<int>("keptBySteps");

    QTest::newRow("the first task shown") << "" << 0;
    QTest::newRow("each answer") << "rwr" << 3;
    QTest::newRow("a refused number") << "rx" << 2;
    QTest::newRow("nine seconds keep nothing") << "ttttttttt" << 0;
    QTest::newRow("the tenth second") << "tttttttttt" << 1;
}

// After every step the last checkpoint is the test as it stands, and it reads back whole.
void EngineResumeTest::keepsWhatAStopWouldLose() {
    QFETCH(QString, steps);
    QFETCH(int, keptBySteps);
    EngineRig rig;
    rig.StartWithFirstTopic(4); // after a right answer its next task asks for a number
    QVERIFY(!rig.kept.isEmpty());
    const qsizetype keptAtStart = rig.kept.size();
    for (QChar step : steps) {
        if (step == u'r') {
            rig.AnswerRight();
        } else if (step == u'w') {
            rig.AnswerWrong();
        } else if (step == u't') {
            rig.engine.CountdownTick();
        } else {
            QCOMPARE(rig.state.AnswerKind, 2);
            AnswerSnapshot refused;
            refused.numText1 = QStringLiteral("12,,5");
            rig.engine.EvaluateAnswer(refused);
            QCOMPARE(rig.screen.invalidNumbers.size(), 1);
        }
    }
    QCOMPARE(rig.kept.size() - keptAtStart, keptBySteps);
    // All of it as it stands, but for the seconds since the countdown last kept it.
    TestCheckpoint now = rig.engine.Checkpoint();
    QVERIFY(rig.kept.last().state.TimeLeft - now.state.TimeLeft < 10);
    now.state.TimeLeft = rig.kept.last().state.TimeLeft;
    QVERIFY(rig.kept.last() == now);
    const TestCheckpointCodec::Decoded read = TestCheckpointCodec::Decode(
        TestCheckpointCodec::Encode(rig.kept.last()), rig.texts.editionCode);
    QCOMPARE(read.fault, CheckpointFault::None);
    QVERIFY(*read.checkpoint == rig.kept.last());
}

void EngineResumeTest::goesOnExactlyWhereItStopped_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("after");

    QTest::newRow("at the first task") << "" << 0 << "rrrrrrrrrrrr";
    QTest::newRow("in the chain, between ticks") << "rr" << 37 << "rwrrrrrrrrrr";
    QTest::newRow("after a wrong answer") << "rw" << 120 << "rrrrrrrrrrrr";
    QTest::newRow("on a graph follow-up") << "r" << 10 << "wwwwwwwwwwww";
}

// One rig plays on; another, started anew with other random numbers, takes up what the first
// kept and plays the same answers: the same tasks come, the same score and grade.
void EngineResumeTest::goesOnExactlyWhereItStopped() {
    QFETCH(QString, before);
    QFETCH(int, seconds);
    QFETCH(QString, after);
    EngineRig played;
    Play(played, before);
    Tick(played, seconds);
    const TestCheckpoint stopped = played.kept.last();

    EngineRig resumed;
    resumed.random.Seed(4242);
    resumed.now = played.now.addSecs(300);
    resumed.engine.Resume(stopped);

    QVERIFY(resumed.engine.IsRunning());
    QVERIFY(SameTask(resumed.state, played.state));
    QVERIFY(played.state.TimeLeft <= resumed.state.TimeLeft);
    QVERIFY(resumed.state.TimeLeft < played.state.TimeLeft + 10);
    QCOMPARE(resumed.screen.timeLeftShown, int(resumed.state.TimeLeft));
    QCOMPARE(resumed.screen.pupilLabel, played.screen.pupilLabel);
    QCOMPARE(resumed.screen.statusScore, played.state.Score);
    QVERIFY(resumed.screen.calls.contains(
        QStringLiteral("LoadDefaultPicture %1.Bmp").arg(played.state.PictureNo)));
    QCOMPARE(resumed.screen.calls.contains(
                 QStringLiteral("ShowGraphPicture %1").arg(played.state.GraphShown)),
             played.state.GraphShown != 0);
    QCOMPARE(resumed.screen.calls.last(), QStringLiteral("ShowTask"));
    QCOMPARE(resumed.kept.size(), 1); // the test goes on from a checkpoint of its own

    QStringList expected = played.protocol;
    const QString resumedLine =
        ProtocolBlockCodec::resumedLine(resumed.texts.engine, stopped.written.secsTo(resumed.now));
    QCOMPARE(resumed.protocol, expected << resumedLine);

    AnswerTillTheEnd(played, after);
    AnswerTillTheEnd(resumed, after);
    QCOMPARE(played.state.Finished, 1);
    QCOMPARE(resumed.state.Finished, 1);
    QCOMPARE(resumed.state.Score, played.state.Score);
    QCOMPARE(resumed.state.Grade, played.state.Grade);
    // Line for line the same test, but for the line saying it was stopped and the summary's time.
    QStringList resumedTasks = resumed.protocol;
    resumedTasks.removeOne(resumedLine);
    QCOMPARE(resumedTasks.size(), played.protocol.size());
    QCOMPARE(resumedTasks.mid(0, resumedTasks.size() - 1),
             played.protocol.mid(0, played.protocol.size() - 1));
}

void EngineResumeTest::saysHowLongItWasStopped_data() {
    QTest::addColumn<int>("stoppedSeconds");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("belarusian");

    QTest::newRow("a restart") << 7 << "Тест был прерван и продолжен, перерыв 0 мин 7 с"
                               << "Тэст быў перарваны і працягнуты, перапынак 0 хв 7 с";
    QTest::newRow("a power cut over the break")
        << 1335 << "Тест был прерван и продолжен, перерыв 22 мин 15 с"
        << "Тэст быў перарваны і працягнуты, перапынак 22 хв 15 с";
    QTest::newRow("a clock set back") << -600 << "Тест был прерван и продолжен, перерыв 0 мин 0 с"
                                      << "Тэст быў перарваны і працягнуты, перапынак 0 хв 0 с";
}

void EngineResumeTest::saysHowLongItWasStopped() {
    QFETCH(int, stoppedSeconds);
    QFETCH(QString, russian);
    QFETCH(QString, belarusian);
    for (const EditionTexts* edition : {&RussianTexts(), &BelarusianTexts()}) {
        EngineRig played(*edition);
        Play(played, QStringLiteral("r"));
        EngineRig resumed(*edition);
        resumed.now = played.kept.last().written.addSecs(stoppedSeconds);
        resumed.engine.Resume(played.kept.last());
        QCOMPARE(resumed.protocol.last(), edition == &RussianTexts() ? russian : belarusian);
    }
}

// The answer that ended the test early was kept before its notice; stopped while the notice was
// open, the test ends early at once when taken up, its task not shown again.
void EngineResumeTest::endsEarlyWhenStoppedBehindTheEarlyEndNotice() {
    // The first run of right and wrong answers that ends the test early.
    EngineRig played;
    std::optional<TestCheckpoint> behindTheNotice;
    played.screen.whileBoxOpen = [&] { behindTheNotice = played.kept.last(); };
    for (int pattern = 0; pattern < 4096 && !behindTheNotice; ++pattern) {
        played.StartWithFirstTopic(1);
        for (int bit = 0; played.state.Finished == 0; ++bit)
            played.engine.EvaluateAnswer(played.Answer(((pattern >> bit) & 1) != 0));
    }
    QVERIFY(behindTheNotice);
    QCOMPARE(played.protocol.at(played.protocol.size() - 2), played.texts.engine.earlyEndLine);

    EngineRig resumed;
    resumed.engine.Resume(*behindTheNotice);
    QCOMPARE(resumed.screen.notices, QStringList{resumed.texts.engine.earlyEndNotice});
    QVERIFY(!resumed.screen.calls.contains(QStringLiteral("ShowTask")));
    QCOMPARE(resumed.screen.resultsShown, 1);
    QCOMPARE(resumed.state.Score, played.state.Score);
    const QStringList tail = resumed.protocol.mid(resumed.protocol.size() - 3);
    QVERIFY(tail.at(0).startsWith(QStringLiteral("Тест был прерван и продолжен")));
    QCOMPARE(tail.at(1), resumed.texts.engine.earlyEndLine);
}

// Not taken up, a stopped test ends as an early end would at the moment it was kept: its
// results line with the time it had used then, the stop said before the summary.
void EngineResumeTest::endsAStoppedTestAtItsCheckpoint() {
    EngineRig played;
    Play(played, QStringLiteral("rr"));
    Tick(played, 45);
    const TestCheckpoint stopped = played.kept.last();

    EngineRig ended;
    ended.now = stopped.written.addDays(1);
    ended.engine.EndStopped(stopped);

    QCOMPARE(ended.screen.resultsShown, 1);
    QCOMPARE(ended.screen.questions, QStringList());
    QCOMPARE(ended.state.Finished, 1);
    const QStringList lines = Windows1251::Decode(ended.ResultsFileBytes())
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const std::optional<ReadResultsLine> read = ResultsLineCodec::parse(lines.first());
    QVERIFY(read);
    QCOMPARE(read->fields.seconds, TestState::kTimeBudget - int(stopped.state.TimeLeft));
    QCOMPARE(read->fields.score, played.state.Score);
    QCOMPARE(read->fields.dateTime, DateTimeText(stopped.written.toLocalTime()));
    QCOMPARE(ended.protocol.at(ended.protocol.size() - 2), ended.texts.engine.stoppedLine);
    QCOMPARE(ended.protocol.mid(0, played.protocol.size()), played.protocol);
}

// The finished test is kept with its results line before the line is written, and without it
// once the file has it: a stop between the two writes the line at the next start.
void EngineResumeTest::keepsTheResultsLineUntilTheFileHasIt() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    AnswerTillTheEnd(rig, QStringLiteral("rrrrrrrrrrrr"));
    QCOMPARE(rig.state.Finished, 1);
    QVERIFY(rig.kept.size() >= 2);
    const TestCheckpoint beforeWriting = rig.kept.at(rig.kept.size() - 2);
    const TestCheckpoint afterWriting = rig.kept.last();
    QCOMPARE(beforeWriting.state.Finished, 1);
    QCOMPARE(beforeWriting.protocol, rig.protocol);
    QVERIFY(!beforeWriting.unsavedResultsLine.isEmpty());
    const QByteArray line = Windows1251::Encode(beforeWriting.unsavedResultsLine);
    QCOMPARE(rig.ResultsFileBytes(), line + "\r\n");
    QCOMPARE(afterWriting.unsavedResultsLine, QString());
    QCOMPARE(afterWriting.state.Finished, 1);
}

void EngineResumeTest::everyStopOfAPlayedTestIsTakenUpAsItStood_data() {
    QTest::addColumn<int>("firstTopic");
    QTest::addColumn<QString>("steps"); // as PlayStep takes them
    QTest::addColumn<int>("stopAfter"); // steps taken before the stop

    const struct {
        const char* name;
        int firstTopic;
        const char* steps;
    } lessons[] = {
        {"the graph's chain, the animation drawing between answers", 1,
         "arartaraTarawarararararaaraarar"},
        {"numbers refused and answered, a pause, a question answered no", 4,
         "axarxaqarpawaraQararawararararar"},
        {"wrong answers till the test ends early", 2, "awawatawawawawawawaw"},
        {"ended by the stop question", 3, "arawaraeaa"},
    };
    for (const auto& lesson : lessons) {
        const QString steps = QString::fromLatin1(lesson.steps);
        for (int k = 0; k <= steps.size(); ++k) {
            const QString done = k == 0 ? QStringLiteral("nothing") : steps.left(k);
            QTest::addRow("%s; stopped after %s", lesson.name, qPrintable(done))
                << lesson.firstTopic << steps << k;
        }
    }
}

// A lesson is played with the title's animation drawing between the steps and in every box; the
// program is stopped after some of its steps and its last checkpoint read back from its text. It
// reads as exactly the test kept; a new run taking it up (its generator elsewhere, its animation
// drawing other numbers) shows the same task with its options in the same places, the same
// picture and graph, score, time and protocol, and goes on as a run taking up the checkpoint the
// engine kept. A second stop on the way reads back too.
void EngineResumeTest::everyStopOfAPlayedTestIsTakenUpAsItStood() {
    QFETCH(int, firstTopic);
    QFETCH(QString, steps);
    QFETCH(int, stopAfter);
    EngineRig played;
    played.StartWithFirstTopic(firstTopic);
    for (int k = 0; k < stopAfter; ++k)
        PlayStep(played, steps[k]);
    const Moment stop{played.state, played.protocol, played.kept.last()};

    const std::optional<TestCheckpoint> read = ReadBack(stop.kept);
    QVERIFY(read);
    QVERIFY(*read == stop.kept);
    QVERIFY(SameState(read->state, stop.state));

    if (stop.kept.state.Finished != 0)
        return;

    // Taken up from what was read, and, alike in all else, from what the engine kept: the two
    // runs show the same and go on alike to the end.
    EngineRig resumed;
    EngineRig reference;
    for (EngineRig* rig : {&resumed, &reference}) {
        rig->random.Seed(4242);
        AnimationDraws(*rig, 77);
        rig->now = played.now.addSecs(300);
    }
    resumed.engine.Resume(*read);
    reference.engine.Resume(stop.kept);
    QVERIFY(SameState(resumed.state, stop.state));
    QCOMPARE(resumed.state.TimeLeft, stop.kept.state.TimeLeft);
    QCOMPARE(resumed.screen.timeLeftShown, int(stop.kept.state.TimeLeft));
    QVERIFY(resumed.screen.calls.contains(
        QStringLiteral("LoadDefaultPicture %1.Bmp").arg(stop.state.PictureNo)));
    QCOMPARE(resumed.screen.calls.contains(
                 QStringLiteral("ShowGraphPicture %1").arg(stop.state.GraphShown)),
             stop.state.GraphShown != 0);
    QCOMPARE(resumed.screen.calls, reference.screen.calls);
    const QString resumedLine = ProtocolBlockCodec::resumedLine(
        resumed.texts.engine, stop.kept.written.secsTo(resumed.now));
    QCOMPARE(resumed.protocol, stop.protocol + QStringList{resumedLine});

    // Stopped again halfway through the rest, and taken up once more by a third run.
    const int secondStop = (stopAfter + int(steps.size())) / 2;
    for (int k = stopAfter; k < secondStop; ++k) {
        PlayStep(resumed, steps[k]);
        PlayStep(reference, steps[k]);
    }
    const std::optional<TestCheckpoint> again = ReadBack(resumed.kept.last());
    QVERIFY(again);
    QVERIFY(*again == resumed.kept.last());
    EngineRig third;
    EngineRig thirdReference;
    for (EngineRig* rig : {&third, &thirdReference}) {
        AnimationDraws(*rig, 5);
        rig->now = resumed.now.addSecs(60);
    }
    if (again->state.Finished == 0) {
        third.engine.Resume(*again);
        thirdReference.engine.Resume(reference.kept.last());
    }
    EngineRig& last = again->state.Finished == 0 ? third : resumed;
    EngineRig& lastReference = again->state.Finished == 0 ? thirdReference : reference;
    for (int k = secondStop; k < steps.size(); ++k) {
        PlayStep(last, steps[k]);
        PlayStep(lastReference, steps[k]);
    }
    QVERIFY(SameState(last.state, lastReference.state));
    QCOMPARE(last.protocol, lastReference.protocol);
    const std::optional<TestCheckpoint> end = ReadBack(last.kept.last());
    QVERIFY(end);
    QVERIFY(*end == last.kept.last());
}

void EngineResumeTest::theCountdownEndingTheTestInABoxReadsBack_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("the early-end notice") << "notice";
    QTest::newRow("the notice of a refused number") << "refused";
    QTest::newRow("the stop question, answered yes") << "yes";
    QTest::newRow("the stop question, answered no") << "no";
}

// The time runs out while a notice or question of the engine is open, its event loop letting the
// countdown tick and the animation draw: the finished test is kept, with its results line and
// again without it, and each checkpoint reads back as kept.
void EngineResumeTest::theCountdownEndingTheTestInABoxReadsBack() {
    QFETCH(QString, box);
    EngineRig rig;
    bool timeRanOut = false;
    const auto runOut = [&] {
        AnimationDraws(rig, 4);
        if (timeRanOut)
            return;
        timeRanOut = true;
        // Long enough for the countdown to say the computer slept, and then the time used up.
        *rig.countdownClock.time += std::chrono::minutes(3);
        for (int i = 0; i <= TestState::kTimeBudget + 1 && rig.state.Finished == 0; ++i)
            rig.engine.CountdownTick();
        AnimationDraws(rig, 4);
    };
    if (box == u"notice") {
        // The first run of right and wrong answers that ends the test early.
        for (int pattern = 0; pattern < 4096 && !timeRanOut; ++pattern) {
            rig.StartWithFirstTopic(1);
            for (int bit = 0; rig.state.Finished == 0; ++bit) {
                rig.screen.whileBoxOpen = runOut;
                rig.engine.EvaluateAnswer(rig.Answer(((pattern >> bit) & 1) != 0));
            }
        }
    } else if (box == u"refused") {
        rig.StartWithFirstTopic(4);
        rig.AnswerRight();
        QCOMPARE(rig.state.AnswerKind, 2);
        AnswerSnapshot refused;
        refused.numText1 = QStringLiteral("12,,5");
        rig.screen.whileBoxOpen = runOut;
        rig.engine.EvaluateAnswer(refused);
    } else {
        rig.StartWithFirstTopic(3);
        rig.AnswerRight();
        rig.screen.answerYes = box == u"yes";
        rig.screen.whileBoxOpen = runOut;
        rig.engine.ConfirmEarlyEnd();
    }
    QVERIFY(timeRanOut);
    QCOMPARE(rig.state.Finished, 1);
    QCOMPARE(rig.state.TimeLeft, quint16(0));
    const TestCheckpoint& finished = rig.kept.last();
    QCOMPARE(finished.state.Finished, 1);
    for (qsizetype i = rig.kept.size() - 2; i < rig.kept.size(); ++i) {
        const std::optional<TestCheckpoint> read = ReadBack(rig.kept.at(i));
        QVERIFY(read);
        QVERIFY(*read == rig.kept.at(i));
    }
    QVERIFY(finished.record.steps.last().inBox);
}

QTEST_GUILESS_MAIN(EngineResumeTest)
#include "tst_engine_resume.moc"

// A running test: start, dispatch, evaluation with partial credit, the chains and slots, the
// early end, the end of the test with its results file line, and the countdown.

#include "Cp1251.h"
#include "EngineRig.h"
#include "ProtocolBlockCodec.h"

#include <QTest>

namespace {

// Turns the task on screen into one of the given kind, as a generator asking for it would.
void MakeNumericTask(TestState& s, int kind, double answer, double tolerance, int points) {
    s.AnswerKind = kind;
    s.NumAnswer = answer;
    s.NumTolerance = tolerance;
    // TaskPoints is a qint8, so points must stay within -128..127; the callers here pass 4 and 2.
    s.TaskPoints = static_cast<qint8>(points);
    // This resets the chain position, so a test that needs the task inside a chain must set
    // ChainPos after this call, as the unconvertible number test does with 5.
    s.ChainPos = 0;
}

} // namespace

// Qt Test runs the private slots in turn, and a slot with a _data twin runs once per row. The
// fixture has no fields: a slot builds its own EngineRig, or a bare TestState, so no test depends
// on what another one left behind.
class EngineFlowTest : public QObject {
    Q_OBJECT

private slots:
    void programStartLeavesTheTestEmpty();
    void startTestResetsCountersAndShufflesTopics();
    void rightAnswersRunTheGraphChainToItsEnd_data();
    void rightAnswersRunTheGraphChainToItsEnd();
    void wrongFirstAnswerOfGraphChainCostsTen();
    void unknownTopicCallsNoGenerator();
    void lastSlotKeepsTaskNumberFour();

    void numericAnswerEarnsPartialCredit_data();
    void numericAnswerEarnsPartialCredit();
    void twoNumbersCombineWithTheSignOfTheFirst_data();
    void twoNumbersCombineWithTheSignOfTheFirst();
    void unconvertibleNumberLeavesTheTaskAsItWas_data();
    void unconvertibleNumberLeavesTheTaskAsItWas();
    void tickedOptionsNeverLowerTheScore_data();
    void tickedOptionsNeverLowerTheScore();

    void earlyEndComesWhenTheGradeCanNoLongerChange_data();
    void earlyEndComesWhenTheGradeCanNoLongerChange();
    void timeRunningOutDuringEarlyEndNoticeFinishesOnce();
    void timeRunningOutDuringStopQuestion_data();
    void timeRunningOutDuringStopQuestion();
    void stopQuestionAnsweredNoChangesNothing();

    void gradeIsRaisedByChanceOnlyAtBandTops();
    void resultsFileGetsOneLinePerTest();
    void aNameCannotFakeTheGradeOrBreakTheFiles_data();
    void aNameCannotFakeTheGradeOrBreakTheFiles();
    void resultsThatCannotBeWrittenAreReported_data();
    void resultsThatCannotBeWrittenAreReported();
    void finishActsOncePerTestAndNeverBeforeTheFirst();

    void countdownRunsSixHundredTicksAndEndsOnTheNext();
    void countdownDoesNothingBeforeTheFirstTestOrAfterTheEnd();
    void aPauseOfTheProgramIsToldInTheProtocolAndNotCounted_data();
    void aPauseOfTheProgramIsToldInTheProtocolAndNotCounted();
};

// No engine is involved here: these are the values of a default-constructed TestState, before any
// StartTest. OptionCount is already 9 although there is no task yet.
void EngineFlowTest::programStartLeavesTheTestEmpty() {
    const TestState state;
    QCOMPARE(state.TaskNo, 0);
    QCOMPARE(state.Score, 0);
    QCOMPARE(state.Attainable, 0);
    QCOMPARE(state.OptionCount, 9);
    QCOMPARE(state.Finished, 0);
    QVERIFY(!state.TestStarted);
}

// The rig forces topic 3 into the first slot so that the first generator call is known in advance.
// The rest of the plan stays random, so it is checked as a set and not by order.
void EngineFlowTest::startTestResetsCountersAndShufflesTopics() {
    EngineRig rig;
    rig.StartWithFirstTopic(3, QStringLiteral("Ivanov Ivan (8a)"));
    TestState& s = rig.state;
    QCOMPARE(s.TaskNo, 1);
    QCOMPARE(s.Score, 0);
    QCOMPARE(s.Attainable, 30);
    QCOMPARE(s.TimeLeft, quint16(600));
    QCOMPARE(rig.screen.timeLeftShown, 600);
    QCOMPARE(s.Finished, 0);
    QCOMPARE(s.StudentName, QStringLiteral("Ivanov Ivan (8a)"));
    QCOMPARE(rig.screen.pupilLabel, QStringLiteral("Тест проходит\nIvanov Ivan (8a)"));
    // The plan is read from index 1 on. Sorted, its four entries must be exactly 1 to 4, which
    // rules out a repeated or missing topic whatever the shuffle gave.
    QList<int> topics{s.TopicPlan[1], s.TopicPlan[2], s.TopicPlan[3], s.TopicPlan[4]};
    std::sort(topics.begin(), topics.end());
    QCOMPARE(topics, QList<int>({1, 2, 3, 4}));
    // The default picture is picked from three at random, so a pattern is matched instead of one
    // name.
    QVERIFY(
        rig.screen.calls.first().contains(QRegularExpression("^LoadDefaultPicture [123]\\.Bmp$")));
    // A recorded position reads "topic:chain position". One entry of "3:0" means starting the test
    // dispatched one task, at the head of the chain of topic 3.
    QCOMPARE(rig.recording.positions, QStringList{"3:0"});

    // A second test for the next pupil starts from scratch.
    rig.engine.ConfirmEarlyEnd(); // answered No: nothing
    rig.screen.answerYes = true;
    rig.engine.ConfirmEarlyEnd();
    QCOMPARE(s.Finished, 1);
    // StartTest is called on the engine itself, without forcing a topic, because the checks below
    // concern the counters alone. It must also clear Finished, or the second test could not be
    // answered or ended.
    rig.engine.StartTest(QStringLiteral("Next Pupil (8a)"));
    QCOMPARE(s.Finished, 0);
    QCOMPARE(s.TaskNo, 1);
    QCOMPARE(s.Attainable, 30);
    QCOMPARE(s.TimeLeft, quint16(600));
}

void EngineFlowTest::rightAnswersRunTheGraphChainToItsEnd_data() {
    QTest::addColumn<bool>("belarusian");
    QTest::newRow("Russian") << false;
    QTest::newRow("Belarusian") << true;
}

// Five right answers walk topic 1 through positions 0, 3, 5, 7 and 9 while the task number stays
// 1. The first task is worth 1 point and the last 3, and the whole chain brings 10, so the
// attainable total never drops from 30.
void EngineFlowTest::rightAnswersRunTheGraphChainToItsEnd() {
    QFETCH(bool, belarusian);
    EngineRig rig(belarusian ? BelarusianTexts() : RussianTexts());
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    for (int task = 0; task < 5; ++task) {
        QCOMPARE(s.TaskNo, 1);
        // Clearing the calls inside the loop ties the ResetIllustration check to the answer just
        // given; a reset from an earlier answer would otherwise still be in the list.
        rig.screen.calls.clear();
        rig.AnswerRight();
        QCOMPARE(s.Attainable, 30); // everything at stake was earned
        // Inside the chain the graph stays; the next slot starts from the default picture.
        QCOMPARE(rig.screen.calls.contains("ResetIllustration"), task == 4);
    }
    QCOMPARE(s.Score, 10);
    QCOMPARE(s.TaskNo, 2);
    // The sixth entry, at index 5, is the first task of the second slot. Its topic comes from the
    // shuffled plan, so the expected text is built from TopicPlan[2].
    QCOMPARE(rig.recording.positions.mid(0, 5), QStringList({"1:0", "1:3", "1:5", "1:7", "1:9"}));
    QCOMPARE(rig.recording.positions.at(5), QStringLiteral("%1:0").arg(s.TopicPlan[2]));
    // The pupil line goes before each task heading of the first slot, and only there.
    QCOMPARE(rig.protocol.count(QStringLiteral("Иванов Иван (8a)")), 5);
    // The heading is taken from the rig's texts so that the same check serves both editions. The
    // count compares whole lines, so a longer line that merely contains the heading does not add
    // to it.
    const QString heading = rig.texts.engine.taskHeading + QStringLiteral("1");
    QCOMPARE(rig.protocol.count(heading), 5);

    // A wrong first answer in the next slot loses its points and the follow-ups' hint penalty.
    QVERIFY(s.ChainPos > 0);
    // The sum must be worked out before the answer, since evaluation dispatches the next task and
    // replaces TaskPoints and HintPenalty. For the graph chain the same sum would be 30 - 1 - 9 =
    // 20.
    const int expected = s.Attainable - s.TaskPoints - s.HintPenalty;
    rig.AnswerWrong();
    QCOMPARE(s.Attainable, expected);
    QCOMPARE(s.Score, 10);
    QCOMPARE(s.TaskNo, 3);
}

// The first task is worth 1 point and its follow-ups 9, so a wrong answer takes the attainable
// total from 30 to 20. The chain is dropped and slot 2 starts at once.
void EngineFlowTest::wrongFirstAnswerOfGraphChainCostsTen() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    const QString taskText = s.TaskText;
    // PositionOf gives a place on the screen, and DisplayOrder turns it into the option's own
    // index. This text and the task text are copied now because the answer overwrites both with
    // the next task.
    const QString wrongOption = s.OptionText[s.DisplayOrder[rig.PositionOf(false)]];
    rig.screen.calls.clear();
    rig.AnswerWrong();
    QCOMPARE(s.Attainable, 20);
    QCOMPARE(s.Score, 0);
    QCOMPARE(s.TaskNo, 2);
    QCOMPARE(rig.recording.positions.last(), QStringLiteral("%1:0").arg(s.TopicPlan[2]));
    QVERIFY(rig.screen.calls.contains("ResetIllustration"));
    // The whole protocol is compared. The second task is already on screen at this point, yet none
    // of its lines are here: a task's lines are written when it is answered, not when it is
    // dispatched.
    QCOMPARE(rig.protocol, QStringList({"Иванов Иван (8a)", "Задание 1", taskText, "Ответ",
                                        wrongOption, "Балл: 0 из 1"}));
}

void EngineFlowTest::unknownTopicCallsNoGenerator() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    // DispatchTask looks up the topic at TopicPlan[TaskNo], and TaskNo is 1 here. The value 7 lies
    // outside the topics 1 to 4, so no generator matches and the marker text set below must
    // survive.
    s.TopicPlan[1] = 7;
    s.TaskText = QStringLiteral("kept");
    // The count is taken as a baseline because StartTest has already recorded one generator call.
    const int calls = rig.recording.positions.size();
    rig.engine.DispatchTask();
    QCOMPARE(rig.recording.positions.size(), calls);
    QCOMPARE(s.TaskText, QStringLiteral("kept"));
}

void EngineFlowTest::lastSlotKeepsTaskNumberFour() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    // The engine is moved to the last slot by hand. The task number, the plan entry and the chain
    // position must be in place before DispatchTask, which builds from them the task that is then
    // answered.
    s.TaskNo = 4;
    s.TopicPlan[4] = 1;
    s.ChainPos = 0;
    rig.engine.DispatchTask();
    rig.AnswerWrong();
    QCOMPARE(s.TaskNo, 4);
    QCOMPARE(s.Finished, 1);
    QCOMPARE(rig.screen.statusTaskNo, 4);
    QCOMPARE(rig.screen.resultsShown, 1);
    QVERIFY(rig.screen.notices.isEmpty()); // the last slot ends the test, not the early end
}

// An empty "typed" means the test computes the number from the task's answer and tolerance t;
// other text is typed as it stands. The two blank rows earn nothing and also leave no answer line
// in the protocol.
void EngineFlowTest::numericAnswerEarnsPartialCredit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("offsetInTolerances");
    QTest::addColumn<int>("earned");
    QTest::addColumn<bool>("answerLine");
    QTest::newRow("exactly right") << "" << 0.0 << 3 << true;
    QTest::newRow("t away") << "" << 1.0 << 3 << true;
    QTest::newRow("1.2 t away") << "" << 1.2 << 2 << true;
    QTest::newRow("1.8 t away") << "" << 1.8 << 1 << true;
    QTest::newRow("2.5 t away truncates to nothing") << "" << 2.5 << 0 << true;
    QTest::newRow("blank") << " " << 0.0 << 0 << false;
    QTest::newRow("blank and minus") << " -" << 0.0 << 0 << false;
}

void EngineFlowTest::numericAnswerEarnsPartialCredit() {
    QFETCH(QString, typed);
    QFETCH(double, offsetInTolerances);
    QFETCH(int, earned);
    QFETCH(bool, answerLine);
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    for (int i = 0; i < 4; ++i)
        rig.AnswerRight();
    QCOMPARE(rig.recording.positions.last(), QStringLiteral("1:9"));
    QCOMPARE(s.AnswerKind, 2);
    // An empty field cannot be tested by a row here, since it stands for the computed number; the
    // test of unconvertible numbers covers it. QString::number writes six significant digits at
    // most, with a point as the decimal mark.
    if (typed.isEmpty())
        typed = QString::number(s.NumAnswer + offsetInTolerances * s.NumTolerance);
    AnswerSnapshot a;
    a.numText1 = typed;
    rig.protocol.clear();
    rig.engine.EvaluateAnswer(a);
    QCOMPARE(s.Score, 7 + earned);
    QCOMPARE(s.Attainable, 30 - (3 - earned));
    QCOMPARE(s.TaskNo, 2); // the duration ends the chain whatever it earned
    QCOMPARE(rig.protocol.contains(typed), answerLine);
    QVERIFY(rig.protocol.contains(QStringLiteral("Балл: %1 из 3").arg(earned)));
}

// The second number counts as sixtieths and takes the sign of the first. So -5 and 30 give -(5 +
// 30/60) = -5.5, while 5 and -30 give 5 - 0.5 = 4.5. A blank with a minus counts as 0 and does not
// turn the sign: " -" and 90 give 1.5.
void EngineFlowTest::twoNumbersCombineWithTheSignOfTheFirst_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("combined");
    QTest::newRow("minus 5 and 30") << "-5"
                                    << "30" << -5.5;
    QTest::newRow("5 and minus 30") << "5"
                                    << "-30" << 4.5;
    QTest::newRow("both blank count as 0") << " "
                                           << " " << 0.0;
    QTest::newRow("only the second") << " -"
                                     << "90" << 1.5;
}

void EngineFlowTest::twoNumbersCombineWithTheSignOfTheFirst() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, combined);
    // Each pair is also tried against an answer it must not match. Plain negation would not do for
    // the row whose value is 0, so 0.75 is added: -5.5 is checked against 6.25 and 0 against 0.75,
    // far outside the tolerance of 0.01.
    for (const double answer : {combined, -combined + 0.75}) {
        EngineRig rig;
        rig.StartWithFirstTopic(2);
        MakeNumericTask(rig.state, 3, answer, 0.01, 4);
        AnswerSnapshot a;
        a.numText1 = first;
        a.numText2 = second;
        a.numCaption1 = QStringLiteral("мин");
        a.numCaption2 = QStringLiteral("с");
        rig.protocol.clear();
        rig.engine.EvaluateAnswer(a);
        QCOMPARE(rig.state.Score, answer == combined ? 4 : 0);
        // A field's protocol line is its caption, a space and the typed text, and a blank field
        // leaves none. " -" has to be named separately because trimming it leaves "-", not an
        // empty string.
        QCOMPARE(rig.protocol.contains(QStringLiteral("мин ") + first),
                 first.trimmed() != "" && first != " -");
        QCOMPARE(rig.protocol.contains(QStringLiteral("с ") + second), second != " ");
    }
}

// "lastLine" is what the protocol ends with when conversion fails. A lone "-" and an empty field
// are rejected, although " -" and " " pass as blanks in the tests above.
void EngineFlowTest::unconvertibleNumberLeavesTheTaskAsItWas_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("two decimal marks") << 2 << "1,5,2"
                                       << " "
                                       << "1,5,2"
                                       << "Ответ";
    QTest::newRow("lone minus") << 2 << "-"
                                << " "
                                << "-"
                                << "Ответ";
    QTest::newRow("emptied field") << 2 << ""
                                   << " "
                                   << ""
                                   << "Ответ";
    QTest::newRow("exponent without digits") << 2 << "1e"
                                             << " "
                                             << "1e"
                                             << "Ответ";
    // The fields are converted one after the other: the 7 has been accepted and written with its
    // caption before the second field fails.
    QTest::newRow("second of two fields") << 3 << "7"
                                          << "1e"
                                          << "1e"
                                          << "мин 7";
}

void EngineFlowTest::unconvertibleNumberLeavesTheTaskAsItWas() {
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, rejected);
    QFETCH(QString, lastLine);
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    // One right answer first makes the score 1, so a wrongful reset to the starting values would
    // show in the checks.
    rig.AnswerRight();
    TestState& s = rig.state;
    MakeNumericTask(s, kind, 7, 0.5, 2);
    s.ChainPos = 5;
    // s refers to the live state, so a real copy is needed to compare with after the evaluation.
    const TestState before = s;
    AnswerSnapshot a;
    a.numText1 = first;
    a.numText2 = second;
    a.numCaption1 = QStringLiteral("мин");
    a.numCaption2 = QStringLiteral("с");
    rig.protocol.clear();
    rig.engine.EvaluateAnswer(a);
    QCOMPARE(rig.screen.invalidNumbers, QStringList{rejected});
    QCOMPARE(s.Score, before.Score);
    QCOMPARE(s.Attainable, before.Attainable);
    QCOMPARE(s.TaskNo, before.TaskNo);
    QCOMPARE(s.ChainPos, before.ChainPos);
    QCOMPARE(s.TaskText, before.TaskText);
    QCOMPARE(rig.protocol.last(), lastLine);

    // Corrected, the same task is evaluated; the protocol shows it twice from its heading on.
    a.numText1 = QStringLiteral("7");
    // In the row with two fields the blank counts as 0, so 7 and a blank make exactly 7 and earn
    // the full 2 points.
    a.numText2 = QStringLiteral(" ");
    rig.engine.EvaluateAnswer(a);
    QCOMPARE(s.Score, before.Score + 2);
    QCOMPARE(rig.protocol.count(QStringLiteral("Задание 1")), 2);
}

// The options are worth 2, -3 and 1 points. Ticking the first and third earns 3, all three sum to
// 0, and the second alone sums to -3, which must count as 0.
void EngineFlowTest::tickedOptionsNeverLowerTheScore_data() {
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("earned");
    QTest::newRow("only a negative option") << QList<int>{2} << 0;
    QTest::newRow("the two positive ones") << QList<int>{1, 3} << 3;
    QTest::newRow("all three sum to nothing") << QList<int>{1, 2, 3} << 0;
    QTest::newRow("none") << QList<int>{} << 0;
}

void EngineFlowTest::tickedOptionsNeverLowerTheScore() {
    QFETCH(QList<int>, ticked);
    QFETCH(int, earned);
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    TestState& s = rig.state;
    // Starting from 5 makes a deduction visible: if the negative sum were applied, the score would
    // fall to 2.
    s.Score = 5;
    s.AnswerKind = 0;
    s.OptionCount = 3;
    s.OptionText = {QString(), "plus two", "minus three", "plus one"};
    s.OptionPoints = {0, 2, -3, 1};
    // With the identity order, screen position p is option p, so the ticked numbers can index the
    // texts directly. Index 0 is a filler in all three lists.
    s.DisplayOrder = {0, 1, 2, 3};
    s.TaskPoints = 3;
    // The texts are copied because the evaluation moves on and may fill OptionText with the next
    // task's options.
    const auto texts = s.OptionText;
    AnswerSnapshot a;
    for (int p : ticked)
        a.checked[p] = true;
    rig.protocol.clear();
    rig.engine.EvaluateAnswer(a);
    QCOMPARE(s.Score, 5 + earned);
    for (int p : ticked)
        QVERIFY(rig.protocol.contains(texts[p]));
}

void EngineFlowTest::earlyEndComesWhenTheGradeCanNoLongerChange_data() {
    QTest::addColumn<int>("attainableBefore");
    QTest::addColumn<bool>("ends");
    // A wrong first answer of the graph chain takes 1 + 9; with score 10 the test ends once
    // fewer than 12 points are attainable.
    QTest::newRow("11 left ends") << 21 << true;
    QTest::newRow("12 left goes on") << 22 << false;
}

void EngineFlowTest::earlyEndComesWhenTheGradeCanNoLongerChange() {
    QFETCH(int, attainableBefore);
    QFETCH(bool, ends);
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    // Both values must be set after the start, which resets them. The wrong answer then takes 10,
    // leaving 11 or 12 attainable.
    rig.state.Score = 10;
    rig.state.Attainable = attainableBefore;
    rig.AnswerWrong();
    QCOMPARE(rig.state.Finished, ends ? 1 : 0);
    QCOMPARE(rig.screen.resultsShown, ends ? 1 : 0);
    if (ends) {
        QCOMPARE(rig.screen.notices, QStringList{rig.texts.engine.earlyEndNotice});
        // The order at the end of the protocol matters: the score of the last answer, the line
        // about the early end, then the summary, which closes the block.
        const int n = rig.protocol.size();
        QCOMPARE(rig.protocol.at(n - 3), QStringLiteral("Балл: 0 из 1"));
        QCOMPARE(rig.protocol.at(n - 2), rig.texts.engine.earlyEndLine);
        QVERIFY(rig.protocol.at(n - 1).contains(QStringLiteral(". Оценка 4. Баллы 10.")));
    } else {
        QVERIFY(rig.screen.notices.isEmpty());
    }
}

void EngineFlowTest::timeRunningOutDuringEarlyEndNoticeFinishesOnce() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    rig.state.Score = 10;
    rig.state.Attainable = 21;
    // The callback runs while the notice is open, as timer ticks do behind a modal box. 600 ticks
    // bring the time to 0 and the 601st ends the test, so when the notice closes the engine finds
    // the test already finished and must not finish it again.
    rig.screen.whileBoxOpen = [&rig] {
        for (int i = 0; i < 601; ++i)
            rig.engine.CountdownTick();
    };
    rig.AnswerWrong();
    QCOMPARE(rig.screen.resultsShown, 1);
    // The countdown ended the test; closing the notice only adds its line.
    QVERIFY(rig.protocol.at(rig.protocol.size() - 2).contains(QStringLiteral(". Время 600")));
    QCOMPARE(rig.protocol.last(), rig.texts.engine.earlyEndLine);
    QCOMPARE(rig.ResultsFileBytes().count("\r\n"), 1);
}

void EngineFlowTest::timeRunningOutDuringStopQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered yes") << true;
    QTest::newRow("answered no") << false;
}

void EngineFlowTest::timeRunningOutDuringStopQuestion() {
    QFETCH(bool, yes);
    EngineRig rig;
    rig.StartWithFirstTopic(2);
    rig.screen.answerYes = yes;
    // The time runs out before the question returns its answer. Either answer therefore meets a
    // finished test, and there must still be one results screen and one results line.
    rig.screen.whileBoxOpen = [&rig] {
        for (int i = 0; i < 601; ++i)
            rig.engine.CountdownTick();
    };
    rig.engine.ConfirmEarlyEnd();
    QCOMPARE(rig.screen.questions, QStringList{rig.texts.engine.stopEarlyQuestion});
    QCOMPARE(rig.screen.resultsShown, 1);
    QCOMPARE(rig.ResultsFileBytes().count("\r\n"), 1);
    // A late yes still adds its line, after the summary the countdown wrote; a late no adds
    // nothing. Without the time-out the same line comes before the summary.
    QCOMPARE(rig.protocol.last() == rig.texts.engine.interruptedLine, yes);
    QCOMPARE(rig.protocol.count(rig.texts.engine.interruptedLine), yes ? 1 : 0);
}

void EngineFlowTest::stopQuestionAnsweredNoChangesNothing() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    rig.AnswerRight();
    // The answer given before makes score and chain position differ from their starting values, so
    // the comparison would catch a reset as well as a change.
    const TestState before = rig.state;
    const QStringList protocol = rig.protocol;
    rig.engine.ConfirmEarlyEnd();
    QCOMPARE(rig.state.Score, before.Score);
    QCOMPARE(rig.state.Attainable, before.Attainable);
    QCOMPARE(rig.state.TaskNo, before.TaskNo);
    QCOMPARE(rig.state.ChainPos, before.ChainPos);
    QCOMPARE(rig.state.TaskText, before.TaskText);
    QCOMPARE(rig.state.Finished, 0);
    QCOMPARE(rig.protocol, protocol);

    rig.screen.answerYes = true;
    rig.engine.ConfirmEarlyEnd();
    QCOMPARE(rig.state.Finished, 1);
    QCOMPARE(rig.protocol.at(rig.protocol.size() - 2), rig.texts.engine.interruptedLine);
}

// A score of 27 must give both 9 and 10 over the seeds, and 26 must give 9 every time. The 60
// seeds are fixed, so the outcome is the same on each run.
void EngineFlowTest::gradeIsRaisedByChanceOnlyAtBandTops() {
    QSet<int> gradesAt27;
    QSet<int> gradesAt26;
    EngineRig rig;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        for (int score : {26, 27}) {
            // Seeding comes before StartTest because the start draws random numbers too; that
            // fixes the whole sequence up to the grade. StartTest also clears Finished, without
            // which FinishTest would act in the first round alone.
            rig.random.Seed(seed);
            rig.engine.StartTest(QStringLiteral("P"));
            rig.state.Score = score;
            rig.engine.FinishTest();
            (score == 27 ? gradesAt27 : gradesAt26).insert(rig.state.Grade);
        }
    }
    QCOMPARE(gradesAt27, QSet<int>({9, 10}));
    QCOMPARE(gradesAt26, QSet<int>({9}));
}

void EngineFlowTest::resultsFileGetsOneLinePerTest() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    rig.state.Score = 22;
    // The results line gives the time used, not the time left: 600 - 169 = 431. Hours, minutes,
    // months and days are written without leading zeros, as in "9:5".
    rig.state.TimeLeft = 169;
    rig.engine.FinishTest();
    const QString first =
        QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5; балл:22 из 30; время:431 из 600; оценка:8");
    QCOMPARE(rig.ResultsFileBytes(), Cp1251Lines({first}));
    QCOMPARE(rig.screen.gradeMessage,
             QStringLiteral("Иванов Иван (8a)\nТест окончен!\nВаша оценка 8"));
    QCOMPARE(rig.protocol.last(), QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5 KLASS-3. Оценка "
                                                 "8. Баллы 22. Время 431 секунд."));

    rig.now = QDateTime(QDate(2002, 11, 12), QTime(14, 30));
    rig.engine.StartTest(QStringLiteral("Пятрова Алеся (8b)"));
    rig.state.Score = 5;
    rig.state.TimeLeft = 0;
    rig.engine.FinishTest();
    // The whole file is compared, so the second test must append its line and leave the first
    // untouched. With no time left the line says 600 of 600.
    QCOMPARE(rig.ResultsFileBytes(),
             Cp1251Lines({first, QStringLiteral("Пятрова Алеся (8b) 2002-11-12 14:30; балл:5 из "
                                                "30; время:600 из 600; оценка:2")}));
    QVERIFY(rig.screen.notices.isEmpty());
}

// The rows show three treatments: line and paragraph separators, line feeds and carriage returns
// become a space; direction marks are dropped with nothing in their place; NUL, escape and bell
// each become a question mark. The printable rest of an escape sequence stays as text.
void EngineFlowTest::aNameCannotFakeTheGradeOrBreakTheFiles_data() {
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("shown");
    const QChar lineSeparator(0x2028);
    QTest::newRow("line separators that add a grade of 10")
        << QStringLiteral("Петров Пётр (8a)") + lineSeparator + QStringLiteral("Тест окончен!") +
               lineSeparator + QStringLiteral("Ваша оценка 10")
        << QStringLiteral("Петров Пётр (8a) Тест окончен! Ваша оценка 10");
    QTest::newRow("paragraph separator and line feed")
        << QStringLiteral("Петров") + QChar(0x2029) + QStringLiteral("Пётр\n(8a)")
        << QStringLiteral("Петров Пётр (8a)");
    QTest::newRow("a bare CR") << QStringLiteral("Петров\rПётр (8a)")
                               << QStringLiteral("Петров Пётр (8a)");
    QTest::newRow("right-to-left override and isolates")
        << QChar(0x202E) + QStringLiteral("Петров") + QChar(0x2067) + QStringLiteral(" Пётр") +
               QChar(0x2069) + QStringLiteral(" (8a)")
        << QStringLiteral("Петров Пётр (8a)");
    QTest::newRow("NUL and an escape sequence")
        << QStringLiteral("Пет") + QChar(0) + QStringLiteral("ров \x1b]0;owned\x07\x1b[2J (8a)")
        << QStringLiteral("Пет?ров ?]0;owned??[2J (8a)");
}

// A name is shown and written as one line, left to right: the grade message keeps its three
// lines with the real grade last, and the results line and the summary line stay one line each.
void EngineFlowTest::aNameCannotFakeTheGradeOrBreakTheFiles() {
    QFETCH(QString, pupil);
    QFETCH(QString, shown);
    EngineRig rig;
    rig.StartWithFirstTopic(1, pupil);
    rig.state.Score = 0;
    rig.engine.FinishTest();
    QCOMPARE(rig.screen.gradeMessage, shown + QStringLiteral("\nТест окончен!\nВаша оценка 0"));
    QVERIFY(rig.protocol.last().startsWith(shown + QLatin1Char(' ')));
    const QByteArray bytes = rig.ResultsFileBytes();
    // Cp1251Lines ends its line with CR LF, so two bytes are cut off before the space that must
    // follow the name in the results line.
    QVERIFY(bytes.startsWith(Cp1251Lines({shown}).chopped(2) + ' '));
    // The one CR and the one LF are the line's own end; a break left inside the name would raise a
    // count.
    QCOMPARE(bytes.count('\r'), 1);
    QCOMPARE(bytes.count('\n'), 1);
    QVERIFY(!bytes.contains('\x1b') && !bytes.contains('\0'));
}

void EngineFlowTest::resultsThatCannotBeWrittenAreReported_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a folder stands where the file should be") << "folder";
    QTest::newRow("the working folder is write-protected") << "protected";
}

void EngineFlowTest::resultsThatCannotBeWrittenAreReported() {
    QFETCH(QString, obstacle);
    EngineRig rig;
    if (obstacle == "folder") {
        QVERIFY(QDir(rig.folder.path()).mkdir(rig.computerName));
    } else {
        // Without write permission on the folder no new file can be created in it. The probe then
        // finds out whether the protection holds for this account, since otherwise the row would
        // prove nothing.
        QFile::setPermissions(rig.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(rig.folder.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            // The permissions must be restored before QSKIP, which leaves the function at once, so
            // that the rig's temporary folder can be removed.
            QFile::setPermissions(rig.folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this account writes into a write-protected folder: root does, and on Windows "
                  "a folder's read-only attribute protects nothing");
        }
    }
    rig.StartWithFirstTopic(1);
    rig.engine.FinishTest();
    // The folder is made writable again before the checks, because a failing QCOMPARE returns at
    // once and would leave it protected. In the other row this changes nothing of interest.
    QFile::setPermissions(rig.folder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failed write does not hold up the end of the test: the results are shown and the summary
    // is in the protocol. The pupil's line is missing from the file, so one notice names that
    // file.
    QCOMPARE(rig.state.Finished, 1);
    QCOMPARE(rig.screen.resultsShown, 1);
    QVERIFY(rig.protocol.last().contains(QStringLiteral(". Оценка 0.")));
    QCOMPARE(rig.screen.notices.size(), 1);
    QVERIFY(rig.screen.notices.first().contains(QStringLiteral("\"KLASS-3\"")));
}

// FinishTest has two guards to check: before the first start it leaves no screen, protocol line or
// file, and a second call after the end repeats none of them.
void EngineFlowTest::finishActsOncePerTestAndNeverBeforeTheFirst() {
    EngineRig rig;
    rig.engine.FinishTest();
    QCOMPARE(rig.screen.resultsShown, 0);
    QVERIFY(rig.protocol.isEmpty());
    QVERIFY(!QFile::exists(rig.folder.filePath(rig.computerName)));

    rig.StartWithFirstTopic(4);
    rig.engine.FinishTest();
    rig.engine.FinishTest();
    QCOMPARE(rig.screen.resultsShown, 1);
    QCOMPARE(rig.ResultsFileBytes().count("\r\n"), 1);
    QCOMPARE(rig.protocol.count(rig.protocol.last()), 1);
    // No evaluation once the test has finished.
    const QStringList protocol = rig.protocol;
    rig.AnswerRight();
    QCOMPARE(rig.protocol, protocol);
}

void EngineFlowTest::countdownRunsSixHundredTicksAndEndsOnTheNext() {
    EngineRig rig;
    rig.StartWithFirstTopic(1);
    rig.engine.CountdownTick();
    QCOMPARE(rig.screen.timeLeftShown, 599);
    // The loop starts at 1 because one tick has already been spent, which makes 600 in all.
    // Reaching 0 does not end the test; the next tick does.
    for (int i = 1; i < 600; ++i)
        rig.engine.CountdownTick();
    QCOMPARE(rig.screen.timeLeftShown, 0);
    QCOMPARE(rig.state.Finished, 0);
    rig.engine.CountdownTick();
    QCOMPARE(rig.state.Finished, 1);
    QVERIFY(rig.ResultsFileBytes().contains("600 \xE8\xE7 600")); // "600 из 600"
}

void EngineFlowTest::countdownDoesNothingBeforeTheFirstTestOrAfterTheEnd() {
    EngineRig rig;
    for (int i = 0; i < 3; ++i)
        rig.engine.CountdownTick();
    // -1 is the rig's value for a time that was never shown, so the ticks before the start did not
    // even reach the screen.
    QCOMPARE(rig.screen.timeLeftShown, -1);
    QCOMPARE(rig.screen.resultsShown, 0);

    rig.StartWithFirstTopic(1);
    for (int i = 0; i < 50; ++i)
        rig.engine.CountdownTick();
    rig.screen.answerYes = true;
    rig.engine.ConfirmEarlyEnd();
    // 700 ticks are more than the 550 seconds left, so a countdown still running after the end
    // would reach zero and finish the test a second time.
    for (int i = 0; i < 700; ++i)
        rig.engine.CountdownTick();
    QCOMPARE(rig.state.TimeLeft, quint16(550));
    QCOMPARE(rig.screen.resultsShown, 1);
    QVERIFY(rig.ResultsFileBytes().contains(":50 "));
}

void EngineFlowTest::aPauseOfTheProgramIsToldInTheProtocolAndNotCounted_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("duringQuestion");
    for (const char* edition : {"ru", "be"}) {
        QTest::addRow("%s, between answers", edition) << QString::fromLatin1(edition) << false;
        QTest::addRow("%s, while the stop question is open", edition)
            << QString::fromLatin1(edition) << true;
    }
}

// The computer sleeps two minutes during the test: the time left stays as it was, the protocol
// says how long the program could not run, at once and in the checkpoint too, and the block
// reads back with it.
void EngineFlowTest::aPauseOfTheProgramIsToldInTheProtocolAndNotCounted() {
    QFETCH(QString, edition);
    QFETCH(bool, duringQuestion);
    EngineRig rig(edition == u"be" ? BelarusianTexts() : RussianTexts());
    rig.StartWithFirstTopic(1);
    rig.AnswerRight();
    rig.engine.CountdownTick();
    QCOMPARE(rig.state.TimeLeft, quint16(599));
    // 121 is one second more than the two minutes by which the clock is moved below.
    const QString pause = ProtocolBlockCodec::pausedLine(rig.texts.engine, 121);
    // Moving the clock without ticks plays the sleep, and the one tick after it is where the
    // engine notices the gap. That tick costs no time either: TimeLeft stays 599.
    const auto sleep = [&rig] {
        *rig.countdownClock.time += std::chrono::minutes(2);
        rig.engine.CountdownTick();
    };
    if (duringQuestion) {
        rig.screen.answerYes = true;
        rig.screen.whileBoxOpen = sleep;
        rig.engine.ConfirmEarlyEnd();
    } else {
        sleep();
        QCOMPARE(rig.protocol.last(), pause);
        // The pause must be in the latest checkpoint as well, so that it is not lost if the
        // program stops before the next answer.
        QCOMPARE(rig.kept.last().protocol.last(), pause);
        rig.AnswerRight();
        rig.engine.FinishTest();
    }
    QCOMPARE(rig.state.Finished, 1);
    QCOMPARE(rig.state.TimeLeft, quint16(599));
    QCOMPARE(rig.protocol.count(pause), 1);

    // frame puts the separator line in front, and parse is given the block without it, so the
    // first line is dropped.
    const QStringList block =
        ProtocolBlockCodec::frame(rig.texts.results.separator, rig.protocol).mid(1);
    const std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(block);
    QVERIFY(read);
    // The addresses are compared: the parser must recognise the language from the lines alone and
    // point to the very texts the rig uses.
    QCOMPARE(read->edition, &rig.texts);
    QCOMPARE(read->pauses, 1);
    QCOMPARE(read->pausedSeconds, qint64(121));
    QCOMPARE(read->resumptions, 0);
    // The summary counts 600 - 599 = 1 second, with the pause kept apart in pausedSeconds. The
    // task on screen at the end was never answered, so it is not among the tasks read back: one
    // with the stop question, two otherwise.
    QCOMPARE(read->summary.fields.seconds, 1);
    QCOMPARE(read->stopped, duringQuestion);
    QCOMPARE(read->tasks.size(), duringQuestion ? 1 : 2);
}

QTEST_GUILESS_MAIN(EngineFlowTest)
#include "tst_engine_flow.moc"

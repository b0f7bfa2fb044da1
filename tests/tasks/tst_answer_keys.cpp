// Every answer key of the twelve generators, proven against the physics of TaskPhysics.h for
// every combination of the generators' random picks. Each task is read as the pupil reads it
// (the substance, temperature, process or scale named in its text, the graph put on the
// illustration), and the option that carries the points must mean the physically right answer.

#include "EditionWords.h"
#include "GeneratorRig.h"
#include "TaskPhysics.h"

#include <QSet>
#include <QtTest>

namespace {

// Enough tasks to meet every combination many times over; each proof also asserts that every
// combination did come up.
constexpr int kRuns = 3000;

// Sorted because a QSet has no fixed order, so the message reads the same each time. An empty
// message beside a failed comparison means that an unexpected combination was seen.
QString Missing(const QSet<QString>& expected, const QSet<QString>& seen) {
    QStringList missing = (expected - seen).values();
    missing.sort();
    return missing.join(QStringLiteral("; "));
}

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once per row, so
// every proof runs for both editions. The proofs share one shape: list the expected combinations,
// run the tasks and note what came up, then compare the two sets.
class AnswerKeyTest : public QObject {
    Q_OBJECT

private slots:
    void graphChainKeysFollowTheGraphShown_data() { Editions(); }
    void graphChainKeysFollowTheGraphShown();
    void stateKeysFollowMeltingAndBoilingPoints_data() { Editions(); }
    void stateKeysFollowMeltingAndBoilingPoints();
    void transitionKeysFollowTheLevelSegments_data() { Editions(); }
    void transitionKeysFollowTheLevelSegments();
    void energyKeysFollowTheHeatOfVaporization_data() { Editions(); }
    void energyKeysFollowTheHeatOfVaporization();

private:
    // The column names and pointer types must match the QFETCH lines in the proofs. The rows hold
    // addresses, not copies; the word lists are static and outlive the run.
    void Editions() {
        QTest::addColumn<const EditionTexts*>("texts");
        QTest::addColumn<const EditionWords*>("words");
        QTest::newRow("ru") << &RussianTexts() << &RussianWords();
        QTest::newRow("be") << &BelarusianTexts() << &BelarusianWords();
    }
};

// The task at position 0 fixes the graph, and the later positions are judged against it though
// they draw nothing. They must therefore run after it, on the same rig, within one pass of the
// loop.
void AnswerKeyTest::graphChainKeysFollowTheGraphShown() {
    // Topic 1: the process of the graph, the trend of the internal energy, the segment of each
    // state, the states of greatest and smallest specific heat and the length of each
    // transition, all read off the graph that the first task put on the illustration.
    QFETCH(const EditionTexts*, texts);
    QFETCH(const EditionWords*, words);
    const EditionWords& w = *words;
    // Made once, outside the loop: the fixed seed makes the whole sequence repeatable, while a new
    // rig in each pass would repeat the same picks.
    GeneratorRig rig(*texts);
    // A reference, so it shows the newest task after every Run; whatever a later step needs from
    // an earlier task must be copied out first.
    const TestState& s = rig.state;

    QSet<QString> expected;
    // Each graph gives 1 process, 1 energy trend, 3 segments, 2 heat capacity questions and 2 x 4
    // durations, 15 in all, so 30 for the two graphs.
    for (int graph = 1; graph <= 2; ++graph) {
        expected << QStringLiteral("process %1").arg(graph)
                 << QStringLiteral("energy %1").arg(graph);
        for (int state = 1; state <= 3; ++state)
            expected << QStringLiteral("segment %1 %2").arg(graph).arg(state);
        for (int extreme = 0; extreme <= 1; ++extreme)
            expected << QStringLiteral("heat capacity %1 %2").arg(graph).arg(extreme);
        for (int transition = 1; transition <= 2; ++transition)
            for (int scale = 2; scale <= 5; ++scale)
                expected
                    << QStringLiteral("duration %1 %2 %3").arg(graph).arg(transition).arg(scale);
    }
    QSet<QString> seen;

    for (int run = 0; run < kRuns; ++run) {
        rig.Run(1, 0);
        const int graph = rig.DrawnGraph();
        QVERIFY(graph == 1 || graph == 2);
        // The result is 0 unless exactly one option carries the full points. A failed QVERIFY
        // leaves the function, so the lookup below it only meets a valid index, counted from 1.
        int right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], w.graphProcesses[graph - 1]);
        seen << QStringLiteral("process %1").arg(graph);

        // Heating raises the internal energy, cooling lowers it.
        rig.Run(1, 3);
        QCOMPARE(rig.DrawnGraph(), 0);
        right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], w.energyTrends[graph - 1]);
        seen << QStringLiteral("energy %1").arg(graph);

        rig.Run(1, 5);
        QCOMPARE(rig.DrawnGraph(), 0);
        QVERIFY2(s.TaskText.contains(w.graphDatives[graph - 1]), qPrintable(s.TaskText));
        // The list's order is the numbering of the states in TaskPhysics.h, so the position found
        // serves directly as the state.
        const int state = OnlyOneOf(s.TaskText, w.stateGenitives);
        QVERIFY2(state, qPrintable(s.TaskText));
        right = SoleRightOption(s);
        QVERIFY(right);
        // A solid lies on AB when heated but on EF when cooled: the sloped segments are 1, 3 and 5
        // on both graphs, and cooling takes them from the end.
        QCOMPARE(s.OptionText[right], SegmentName(physics::SegmentOfState(graph, state)));
        seen << QStringLiteral("segment %1 %2").arg(graph).arg(state);

        rig.Run(1, 7);
        QCOMPARE(rig.DrawnGraph(), 0);
        const int extreme = OnlyOneOf(s.TaskText, w.extremes);
        QVERIFY2(extreme, qPrintable(s.TaskText));
        // On the heating graph the slopes are 3, 1 and 1.5 divisions for solid, liquid and gas, so
        // the greatest heat capacity is the liquid's and the smallest the solid's. Cooling gives
        // the same three values.
        const int capacityState = physics::StateWithGreatestHeatCapacity(graph, extreme == 1);
        right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], w.states[capacityState - 1]);
        // The text's extremes count from 1, the expected set's from 0.
        seen << QStringLiteral("heat capacity %1 %2").arg(graph).arg(extreme - 1);

        rig.Run(1, 9);
        QCOMPARE(rig.DrawnGraph(), 0);
        bool ok = false;
        const int scale = NumberIn(s.TaskText, w.scalePattern, &ok);
        QVERIFY2(ok, qPrintable(s.TaskText));
        const QRegularExpressionMatch noun = Pattern(w.durationPattern).match(s.TaskText);
        QVERIFY2(noun.hasMatch(), qPrintable(s.TaskText));
        // The noun list has the order of the Process enum, so the index compares directly with
        // what ProcessAt gives. An unknown noun gives -1.
        const int process = static_cast<int>(w.durationNouns.indexOf(noun.captured(1)));
        QVERIFY2(process >= 0, qPrintable(s.TaskText));
        QVERIFY2(s.TaskText.contains(w.durationGenitives[process]), qPrintable(s.TaskText));
        // Stays 0 when the process belongs to the other graph, such as condensation asked about
        // the heating graph.
        int transition = 0;
        for (int t = 1; t <= 2; ++t)
            if (physics::ProcessAt(graph, t) == process)
                transition = t;
        QVERIFY2(transition, "the question names a process the graph does not show");
        QCOMPARE(s.AnswerKind, 2);
        // Condensation on the cooling graph is segment 2, from division 2 to 5, so at 4 minutes a
        // division the answer is 3 x 4 = 12.
        QCOMPARE(s.NumAnswer,
                 double(physics::Length(graph, physics::LevelSegment(graph, transition)) * scale));
        seen << QStringLiteral("duration %1 %2 %3").arg(graph).arg(transition).arg(scale);
    }
    // Equality works both ways: it fails for a combination that never came up and also for one
    // outside the list, such as a scale of 6 minutes.
    QVERIFY2(seen == expected, qPrintable(Missing(expected, seen)));
}

// The follow-up at position 2 asks about the substance and temperature of the task before it, so
// the two run as a pair and the state worked out from the first decides the segment of the second.
void AnswerKeyTest::stateKeysFollowMeltingAndBoilingPoints() {
    // Topic 2: below the melting point solid, between the two points liquid, above the boiling
    // point gas; the follow-up's segment is where that state lies on the graph it draws.
    QFETCH(const EditionTexts*, texts);
    QFETCH(const EditionWords*, words);
    const EditionWords& w = *words;
    GeneratorRig rig(*texts);
    const TestState& s = rig.state;
    const QString temperaturePattern = QStringLiteral("(-?\\d+)°");

    QSet<QString> expected;
    // 4 substances x 3 states make 12 first tasks; each can be followed by either graph, which
    // adds 24.
    for (int substance = 1; substance <= 4; ++substance)
        for (int state = 1; state <= 3; ++state) {
            expected << QStringLiteral("state %1 %2").arg(substance).arg(state);
            for (int graph = 1; graph <= 2; ++graph)
                expected << QStringLiteral("segment %1 %2 %3").arg(substance).arg(state).arg(graph);
        }
    QSet<QString> seen;

    for (int run = 0; run < kRuns; ++run) {
        rig.Run(2, 0);
        QCOMPARE(rig.DrawnGraph(), 0);
        const int substance = OnlyOneOf(s.TaskText, w.names);
        QVERIFY2(substance, qPrintable(s.TaskText));
        bool ok = false;
        const int temperature = NumberIn(s.TaskText, temperaturePattern, &ok);
        QVERIFY2(ok, qPrintable(s.TaskText));
        // Water at 20 degrees lies between 0 and 100 and gives 2, liquid. Exactly 0 or 100 gives
        // 0, and the check below rejects such a task, as it would have no single right answer.
        const int state = physics::StateAt(physics::kSubstances[substance - 1], temperature);
        QVERIFY2(state, qPrintable(QStringLiteral("a transition temperature: ") + s.TaskText));
        int right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], w.states[state - 1]);
        seen << QStringLiteral("state %1 %2").arg(substance).arg(state);

        rig.Run(2, 2);
        // This graph is picked by the follow-up itself, so the state stays the same while its
        // segment may change: gas is EF on heating and AB on cooling.
        const int graph = rig.DrawnGraph();
        QVERIFY(graph == 1 || graph == 2);
        // The first task names the substance in the nominative, this one in the genitive. Both
        // lists have the same order, so equal positions mean the same substance.
        QCOMPARE(OnlyOneOf(s.TaskText, w.genitives), substance);
        QCOMPARE(NumberIn(s.TaskText, temperaturePattern, &ok), temperature);
        right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], SegmentName(physics::SegmentOfState(graph, state)));
        seen << QStringLiteral("segment %1 %2 %3").arg(substance).arg(state).arg(graph);
    }
    QVERIFY2(seen == expected, qPrintable(Missing(expected, seen)));
}

// The process question shows the graph; the segment question that follows draws none and relies on
// that graph, and must repeat the substance and temperature.
void AnswerKeyTest::transitionKeysFollowTheLevelSegments() {
    // Topic 3: at the melting point a heated body melts and a cooled one solidifies, at the
    // boiling point it boils or condenses; the segment is the level at that temperature.
    QFETCH(const EditionTexts*, texts);
    QFETCH(const EditionWords*, words);
    const EditionWords& w = *words;
    GeneratorRig rig(*texts);
    const TestState& s = rig.state;
    // Takes only a temperature that ends its sentence: the number must be followed by the unit, a
    // full stop and a space.
    const QString temperaturePattern = QStringLiteral("(-?\\d+)°C\\. ");

    QSet<QString> expected;
    // 2 graphs x 4 substances x 2 transitions make 16 combinations, the same for both questions.
    for (int graph = 1; graph <= 2; ++graph)
        for (int substance = 1; substance <= 4; ++substance)
            for (int transition = 1; transition <= 2; ++transition)
                expected << QStringLiteral("%1 %2 %3").arg(graph).arg(substance).arg(transition);
    // Kept apart for the two questions, so that a failure tells which of them missed a
    // combination.
    QSet<QString> seenProcess;
    QSet<QString> seenSegment;

    for (int run = 0; run < kRuns; ++run) {
        rig.Run(3, 0);
        const int graph = rig.DrawnGraph();
        QVERIFY(graph == 1 || graph == 2);
        const int substance = OnlyOneOf(s.TaskText, w.genitives);
        QVERIFY2(substance, qPrintable(s.TaskText));
        bool ok = false;
        const int temperature = NumberIn(s.TaskText, temperaturePattern, &ok);
        QVERIFY2(ok, qPrintable(s.TaskText));
        const physics::Substance& matter = physics::kSubstances[substance - 1];
        // The temperature must equal a table value exactly. Mercury at 357 degrees gives 2; on the
        // cooling graph that means condensation, and the level segment is BC.
        const int transition = temperature == matter.melting   ? 1
                               : temperature == matter.boiling ? 2
                                                               : 0;
        QVERIFY2(transition,
                 qPrintable(QStringLiteral("not a transition temperature: ") + s.TaskText));
        int right = SoleRightOption(s);
        QVERIFY(right);
        // The options list follows the Process enum, so the enum value is the index.
        QCOMPARE(s.OptionText[right], w.processes[physics::ProcessAt(graph, transition)]);
        const QString combination =
            QStringLiteral("%1 %2 %3").arg(graph).arg(substance).arg(transition);
        seenProcess << combination;

        rig.Run(3, 3);
        QCOMPARE(rig.DrawnGraph(), 0);
        QCOMPARE(OnlyOneOf(s.TaskText, w.genitives), substance);
        QCOMPARE(NumberIn(s.TaskText, temperaturePattern, &ok), temperature);
        right = SoleRightOption(s);
        QVERIFY(right);
        QCOMPARE(s.OptionText[right], SegmentName(physics::LevelSegment(graph, transition)));
        seenSegment << combination;
    }
    QVERIFY2(seenProcess == expected, qPrintable(Missing(expected, seenProcess)));
    QVERIFY2(seenSegment == expected, qPrintable(Missing(expected, seenSegment)));
}

// The first task asks for the direction of the energy change, the two that follow for its amount.
// All three must speak of the same substance and process, which the shared ending of their texts
// proves.
void AnswerKeyTest::energyKeysFollowTheHeatOfVaporization() {
    // Topic 4: a substance that boils away takes in its heat of vaporization, one that
    // condenses gives it off; m kg change by m times the heat of vaporization.
    QFETCH(const EditionTexts*, texts);
    QFETCH(const EditionWords*, words);
    const EditionWords& w = *words;
    GeneratorRig rig(*texts);
    const TestState& s = rig.state;

    QSet<QString> expected;
    // 4 substances x 2 processes make 8 combinations. They are noted after the first task only,
    // since the numeric tasks follow in the same pass with the same pick.
    for (int substance = 1; substance <= 4; ++substance)
        for (int process = 1; process <= 2; ++process)
            expected << QStringLiteral("%1 %2").arg(substance).arg(process);
    QSet<QString> seen;

    for (int run = 0; run < kRuns; ++run) {
        rig.Run(4, 0);
        QCOMPARE(rig.DrawnGraph(), 0);
        const int substance = OnlyOneOf(s.TaskText, w.genitives);
        QVERIFY2(substance, qPrintable(s.TaskText));
        const int process = OnlyOneOf(s.TaskText, w.energyProcesses);
        QVERIFY2(process, qPrintable(s.TaskText));
        // Checks the grammar too: the pronoun must suit the gender of the substance, and the
        // process must be the last word before the question mark.
        QVERIFY2(s.TaskText.endsWith(w.pronouns[substance - 1] + QLatin1Char(' ') +
                                     w.energyProcesses[process - 1] + QLatin1Char('?')),
                 qPrintable(s.TaskText));
        const int right = SoleRightOption(s);
        QVERIFY(right);
        // Boiling away is process 1 and pairs with the first change, increases; condensation is 2
        // and pairs with decreases.
        QCOMPARE(s.OptionText[right], w.energyChanges[process - 1]);
        // Everything from the substance to the end of the question. It is copied now because the
        // next Run replaces the text; the search succeeds, since the substance was found by this
        // same word.
        const QString ending = s.TaskText.mid(s.TaskText.indexOf(w.genitives[substance - 1]));
        seen << QStringLiteral("%1 %2").arg(substance).arg(process);

        for (int position : {1, 3}) {
            rig.Run(4, position);
            QCOMPARE(rig.DrawnGraph(), 0);
            QVERIFY2(s.TaskText.endsWith(ending), qPrintable(s.TaskText));
            bool ok = false;
            // The abbreviation for kilograms is the same in both editions, so it needs no entry in
            // the word lists.
            const int mass = NumberIn(s.TaskText, QStringLiteral("(\\d+) кг"), &ok);
            QVERIFY2(ok, qPrintable(s.TaskText));
            const QRegularExpressionMatch unit = Pattern(w.unitPattern).match(s.TaskText);
            QVERIFY2(unit.hasMatch(), qPrintable(s.TaskText));
            // The table is in joules, so a question in kilojoules divides by 1000. For 2 kg of
            // water the answer is 4520000 in joules or 4520 in kilojoules.
            const double perUnit = unit.captured(1) == w.kiloUnit ? 1000.0 : 1.0;
            QCOMPARE(s.AnswerKind, 2);
            // Mass and heat are multiplied as int before the division, so the mass must keep the
            // product within int; for water that is up to 950 kg.
            QCOMPARE(s.NumAnswer,
                     mass * physics::kSubstances[substance - 1].vaporizationHeat / perUnit);
            // The tolerance is 1 in whichever unit the question uses; it is not scaled with the
            // answer.
            QCOMPARE(s.NumTolerance, 1.0);
        }
    }
    QVERIFY2(seen == expected, qPrintable(Missing(expected, seen)));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(AnswerKeyTest)
#include "tst_answer_keys.moc"

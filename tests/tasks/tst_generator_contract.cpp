// What every generator leaves in the test state besides its answer key: the position of its
// follow-up, its answer kind, option count, points and hint penalty as the dispatch table has
// them; no field it has no business with; its random draws in the stated order and ranges.

#include "GeneratorRig.h"
#include "TaskPhysics.h"

#include <QMap>
#include <QSet>
#include <QtTest>
#include <functional>

namespace {

// Every field of the state as text, keyed by its name ("OptionText[3]").
QMap<QString, QString> Fields(const TestState& s) {
    // Text gives fields of different types one form to compare and to print. A field missing from
    // this map escapes the check for unwanted changes, so a new member of TestState needs a line
    // here and a leftover value in FillWithLeftovers.
    QMap<QString, QString> f;
    f[QStringLiteral("TaskNo")] = QString::number(s.TaskNo);
    f[QStringLiteral("Score")] = QString::number(s.Score);
    f[QStringLiteral("Attainable")] = QString::number(s.Attainable);
    f[QStringLiteral("TimeLeft")] = QString::number(s.TimeLeft);
    f[QStringLiteral("Grade")] = QString::number(s.Grade);
    // Slots, like options below, are numbered from 1, so element 0 of these arrays is not
    // recorded.
    for (int i = 1; i <= TestState::kSlots; ++i)
        f[QStringLiteral("TopicPlan[%1]").arg(i)] = QString::number(s.TopicPlan[i]);
    f[QStringLiteral("StudentName")] = s.StudentName;
    f[QStringLiteral("TaskText")] = s.TaskText;
    f[QStringLiteral("InstructionText")] = s.InstructionText;
    f[QStringLiteral("OptionCount")] = QString::number(s.OptionCount);
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        f[QStringLiteral("OptionText[%1]").arg(i)] = s.OptionText[i];
        f[QStringLiteral("OptionPoints[%1]").arg(i)] = QString::number(s.OptionPoints[i]);
        f[QStringLiteral("DisplayOrder[%1]").arg(i)] = QString::number(s.DisplayOrder[i]);
    }
    f[QStringLiteral("TaskPoints")] = QString::number(s.TaskPoints);
    f[QStringLiteral("HintPenalty")] = QString::number(s.HintPenalty);
    // 17 significant digits tell any two different doubles apart, so even a change in the last bit
    // shows up as a different text.
    f[QStringLiteral("NumAnswer")] = QString::number(s.NumAnswer, 'g', 17);
    f[QStringLiteral("NumTolerance")] = QString::number(s.NumTolerance, 'g', 17);
    f[QStringLiteral("Pick1")] = QString::number(s.Pick1);
    f[QStringLiteral("Pick2")] = QString::number(s.Pick2);
    f[QStringLiteral("Pick3")] = QString::number(s.Pick3);
    f[QStringLiteral("PickTemp")] = QString::number(s.PickTemp);
    f[QStringLiteral("Word1")] = s.Word1;
    f[QStringLiteral("Word2")] = s.Word2;
    f[QStringLiteral("Word3")] = s.Word3;
    f[QStringLiteral("AnswerKind")] = QString::number(s.AnswerKind);
    f[QStringLiteral("ChainPos")] = QString::number(s.ChainPos);
    f[QStringLiteral("KeepOrder")] = QString::number(s.KeepOrder);
    f[QStringLiteral("Finished")] = QString::number(s.Finished);
    f[QStringLiteral("TestStarted")] = QString::number(s.TestStarted);
    return f;
}

// "OptionText[1-4] Pick1" -> the single field names.
QStringList FieldNames(const QString& list) {
    // Items that are not a range pass through as they stand. Empty parts must be skipped because
    // kChoice starts and ends with a blank, and because an empty list has to give no names at all.
    QStringList names;
    // Both bounds are single digits, so a range can reach 9 at most.
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\[(\\d)-(\\d)\\]$"));
    for (const QString& item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = range.match(item);
        if (!m.hasMatch()) {
            names << item;
            continue;
        }
        // The upper bound is included: "OptionText[1-3]" gives OptionText[1], OptionText[2] and
        // OptionText[3].
        for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
            names << QStringLiteral("%1[%2]").arg(m.captured(1)).arg(i);
    }
    return names;
}

// Values no generator would write, in every field a chain does not hand on.
void FillWithLeftovers(TestState& s, const QStringList& handedOn) {
    // The leftovers are built in a separate object first, so that the state of the chain is still
    // at hand when the fields to be kept are picked from it.
    TestState old;
    old.TaskNo = 3;
    old.Score = 11;
    old.Attainable = 17;
    old.TimeLeft = 321;
    old.Grade = 6;
    old.TopicPlan = {0, 4, 2, 1, 3};
    old.StudentName = QStringLiteral("left over");
    old.TaskText = QStringLiteral("old task");
    old.InstructionText = QStringLiteral("old instruction");
    old.OptionCount = 9;
    // The points are negative and never zero. An option the generator forgets to score therefore
    // makes SoleRightOption return 0 instead of passing as a wrong option.
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        old.OptionText[i] = QStringLiteral("old option %1").arg(i);
        old.OptionPoints[i] = static_cast<qint8>(-i);
        old.DisplayOrder[i] = static_cast<quint8>(10 - i);
    }
    old.TaskPoints = 77;
    old.HintPenalty = 66;
    old.NumAnswer = -12345.5;
    old.NumTolerance = 55.5;
    old.Pick1 = 201;
    old.Pick2 = 202;
    old.Pick3 = 203;
    old.PickTemp = -99999;
    old.Word1 = QStringLiteral("old word 1");
    old.Word2 = QStringLiteral("old word 2");
    old.Word3 = QStringLiteral("old word 3");
    old.AnswerKind = 3;
    old.ChainPos = 8;
    old.KeepOrder = 1;
    old.Finished = 0;
    old.TestStarted = true;

    // The copy must be taken before the assignment below overwrites `s`, since the handed-on
    // values are restored from it.
    const TestState chain = s;
    s = old;
    // Just the picks and words are known here. Another name in `handedOn` would be ignored and its
    // field would keep the leftover value, so a chain that hands on something new needs a branch
    // of its own.
    for (const QString& name : handedOn) {
        if (name == QLatin1String("Pick1"))
            s.Pick1 = chain.Pick1;
        else if (name == QLatin1String("Pick2"))
            s.Pick2 = chain.Pick2;
        else if (name == QLatin1String("Pick3"))
            s.Pick3 = chain.Pick3;
        else if (name == QLatin1String("PickTemp"))
            s.PickTemp = chain.PickTemp;
        else if (name == QLatin1String("Word1"))
            s.Word1 = chain.Word1;
        else if (name == QLatin1String("Word2"))
            s.Word2 = chain.Word2;
        else if (name == QLatin1String("Word3"))
            s.Word3 = chain.Word3;
    }
}

// One generator's case. Rows() fills the members by position, so their order here and the order of
// the values there must change together.
struct Row {
    // Used for the test's row name and, in the random-pick test, to find the row again, so it has
    // to be unique.
    const char* name;
    int topic;
    QList<int> chainBefore; // positions run first, in order, to set up the picks
    int position;
    QString handedOn; // fields the chain hands to this generator
    QString sets;     // every field it may change
    // 0 ends the chain.
    int nextPosition;
    int answerKind;
    int optionCount; // 0 for a numeric task
    int points;
    int hintPenalty; // -1: left as it was
};

// What the option tasks have in common. The blanks at both ends let it be appended to a list of
// names without running into the last one.
const QString kChoice = QStringLiteral(" TaskText OptionCount TaskPoints AnswerKind ChainPos ");

// The dispatch table with what each generator sets.
const QList<Row>& Rows() {
    // Chains show in `chainBefore`: the duration task at position 9 needs 0, 3, 5 and 7 run first.
    // Rows with a hint penalty of -1 leave HintPenalty out of `sets`, and numeric rows leave out
    // OptionCount, so in both cases the leftover value has to survive.
    static const QList<Row> rows = {
        {"GenHeatingOrCooling",
         1,
         {},
         0,
         "",
         "Pick1 Word1 OptionText[1-3] OptionPoints[1-3] HintPenalty" + kChoice,
         3,
         1,
         3,
         1,
         9},
        {"GenInternalEnergyTrend",
         1,
         {0},
         3,
         "Pick1 Word1",
         "OptionText[1-4] OptionPoints[1-4] HintPenalty" + kChoice,
         5,
         1,
         4,
         2,
         8},
        {"GenSectionOfState",
         1,
         {0, 3},
         5,
         "Pick1 Word1",
         "Pick2 Word2 OptionText[1-5] OptionPoints[1-5] HintPenalty" + kChoice,
         7,
         1,
         5,
         2,
         6},
        {"GenHeatCapacityState",
         1,
         {0, 3, 5},
         7,
         "Pick1 Word1",
         "Pick2 Word2 OptionText[1-3] OptionPoints[1-3] HintPenalty" + kChoice,
         9,
         1,
         3,
         2,
         4},
        {"GenTransitionDuration",
         1,
         {0, 3, 5, 7},
         9,
         "Pick1 Word1",
         "Pick2 Pick3 Word2 NumAnswer NumTolerance TaskText TaskPoints AnswerKind ChainPos",
         0,
         2,
         0,
         3,
         -1},
        {"GenStateAtTemperature",
         2,
         {},
         0,
         "",
         "Pick1 Pick2 PickTemp OptionText[1-4] OptionPoints[1-4] HintPenalty" + kChoice,
         2,
         1,
         4,
         2,
         5},
        {"GenSectionAtTemperature",
         2,
         {0},
         2,
         "Pick1 Pick2 PickTemp",
         "Pick3 Word2 OptionText[1-5] OptionPoints[1-5]" + kChoice,
         0,
         1,
         5,
         3,
         -1},
        {"GenProcessAtTemperature",
         3,
         {},
         0,
         "",
         "Pick1 Pick2 Pick3 Word1 OptionText[1-7] OptionPoints[1-7] HintPenalty" + kChoice,
         3,
         1,
         7,
         3,
         5},
        {"GenSectionOfProcess",
         3,
         {0},
         3,
         "Pick1 Pick2 Pick3 Word1",
         "OptionText[1-5] OptionPoints[1-5]" + kChoice,
         0,
         1,
         5,
         2,
         -1},
        {"GenEnergyChangeSign",
         4,
         {},
         0,
         "",
         "Pick1 Pick2 Word1 Word2 Word3 OptionText[1-4] OptionPoints[1-4] HintPenalty" + kChoice,
         1,
         1,
         4,
         2,
         10},
        {"GenEnergyChangeJoules",
         4,
         {0},
         1,
         "Pick1 Word1 Word2 Word3",
         "NumAnswer NumTolerance TaskText TaskPoints HintPenalty AnswerKind ChainPos",
         3,
         2,
         0,
         4,
         8},
        {"GenEnergyChangeKilojoules",
         4,
         {0, 1},
         3,
         "Pick1 Word1 Word2 Word3",
         "NumAnswer NumTolerance TaskText TaskPoints AnswerKind ChainPos",
         0,
         2,
         0,
         4,
         -1},
    };
    return rows;
}

} // namespace

namespace {

// The picks a generator must make from a copy of the random generator, drawing in the order
// and from the ranges the tasks are built on. Graph kinds go into `graph`.
using Draws = std::function<void(RandomGenerator&, TestState&, int& graph)>;

// Melting and boiling temperatures of substance 1 to 4.
int Melting(int substance) {
    return physics::kSubstances[substance - 1].melting;
}
int Boiling(int substance) {
    return physics::kSubstances[substance - 1].boiling;
}

// Both ends are included, and exactly one number is drawn: Between(r, 1, 4) asks for Random(4) and
// adds 1. The count matters as much as the value, because the replica has to stay in step with the
// generator.
int Between(RandomGenerator& r, int low, int high) {
    return low + r.Random(high - low + 1);
}

} // namespace

// Lets Draws travel through a test data column. The macro specializes a Qt template and so must
// stand at global scope, which is why the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(Draws)

class GeneratorContractTest : public QObject {
    Q_OBJECT

private slots:
    void generatorLeavesWhatTheDispatchTableSays_data();
    void generatorLeavesWhatTheDispatchTableSays();
    // Covers the routing alone: which generator a position selects, and that a position without
    // one leaves the state untouched.
    void otherPositionsOfATopicSelectTheFollowUpOrNothing();
    void randomPicksAreDrawnInTheStatedOrder_data();
    void randomPicksAreDrawnInTheStatedOrder();
    void stateTemperaturesCoverTheirRangesAndMissTheTransitions();

private:
    // Any code other than "be" means Russian. The data function passes just "ru" and "be".
    static const EditionTexts& Edition(const QString& code) {
        return code == QLatin1String("be") ? BelarusianTexts() : RussianTexts();
    }
};

// 2 editions by 12 generators by 3 seeds make 72 rows. The values are streamed in the order of the
// columns, and the seed must be a quint32 because QFETCH asks for that very type.
void GeneratorContractTest::generatorLeavesWhatTheDispatchTableSays_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("row");
    QTest::addColumn<quint32>("seed");
    for (const char* edition : {"ru", "be"})
        for (int row = 0; row < Rows().size(); ++row)
            for (quint32 seed : {1u, 2u, 3u})
                QTest::addRow("%s %s seed %u", edition, Rows()[row].name, seed)
                    << QString::fromLatin1(edition) << row << seed;
}

// The chain runs first to get genuine picks, then leftovers bury everything that is not handed on,
// and then the generator runs. One that relies on a field outside `handedOn` works with nonsense
// and tends to fail the checks below.
void GeneratorContractTest::generatorLeavesWhatTheDispatchTableSays() {
    QFETCH(QString, edition);
    QFETCH(int, row);
    QFETCH(quint32, seed);
    const Row& r = Rows()[row];
    GeneratorRig rig(Edition(edition), seed);
    for (int position : r.chainBefore)
        rig.Run(r.topic, position);
    FillWithLeftovers(rig.state, FieldNames(r.handedOn));
    // Taken after the leftovers are in place, so the comparison sees just what the generator under
    // test changes.
    const QMap<QString, QString> before = Fields(rig.state);

    rig.Run(r.topic, r.position);

    QStringList sets = FieldNames(r.sets);
    // The Belarusian duration question keeps the whole genitive in Word3; the Russian one
    // composes it from the stem in Word2.
    if (r.topic == 1 && r.position == 9 && edition == QLatin1String("be"))
        sets << QStringLiteral("Word3");
    const QMap<QString, QString> after = Fields(rig.state);
    // A field in `sets` may change but need not, since a new value can equal the old one. For the
    // fields outside it, the name is printed when they differ.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!sets.contains(it.key()))
            QVERIFY2(after[it.key()] == it.value(), qPrintable(it.key() + " changed"));

    const TestState& s = rig.state;
    QCOMPARE(s.ChainPos, r.nextPosition);
    QCOMPARE(s.AnswerKind, r.answerKind);
    QCOMPARE(int(s.TaskPoints), r.points);
    // Rows with -1 need no check here: HintPenalty is missing from their `sets`, so the loop above
    // has already required the leftover 66 to be intact.
    if (r.hintPenalty >= 0)
        QCOMPARE(int(s.HintPenalty), r.hintPenalty);
    // Numeric rows skip this block, because their options are the leftovers of an earlier task and
    // mean nothing.
    if (r.optionCount > 0) {
        QCOMPARE(s.OptionCount, r.optionCount);
        QVERIFY(SoleRightOption(s) > 0);
        // Leftover option texts start with "old", so an option within the count that was not
        // written is caught even when the points are right.
        for (int i = 1; i <= r.optionCount; ++i)
            QVERIFY2(!s.OptionText[i].isEmpty() && !s.OptionText[i].startsWith("old"),
                     qPrintable(QStringLiteral("option %1").arg(i)));
    }
    // Without the second condition a generator that wrote no text at all would pass with the
    // leftover one.
    QVERIFY(!s.TaskText.isEmpty() && s.TaskText != QLatin1String("old task"));
}

void GeneratorContractTest::otherPositionsOfATopicSelectTheFollowUpOrNothing() {
    // Topics 2 and 3 take their follow-up at any position but 0; topics 1 and 4 only at the
    // positions their chains leave.
    for (int position = 1; position <= 9; ++position) {
        QCOMPARE(GeneratorFor(2, position), GeneratorId::SectionAtTemperature);
        QCOMPARE(GeneratorFor(3, position), GeneratorId::SectionOfProcess);
    }
    GeneratorRig rig(RussianTexts());
    // Gaps inside the chains of topics 1 and 4, then topics 0 and 5, which lie on either side of
    // the range 1 to 4.
    const std::initializer_list<std::pair<int, int>> nothing = {{1, 2}, {1, 4}, {4, 2},
                                                                {4, 5}, {0, 0}, {5, 0}};
    for (const auto& [topic, position] : nothing) {
        // With nothing handed on, all recorded fields hold leftovers, so a write by a generator
        // that should not have run would show.
        FillWithLeftovers(rig.state, {});
        const QMap<QString, QString> before = Fields(rig.state);
        rig.Run(topic, position);
        QCOMPARE(Fields(rig.state), before);
    }
}

// Each row pairs a generator with a function that repeats its draws on a copy of the random
// generator. The statements inside these functions are the specification: swapping two draws
// changes what is tested, even if the ranges stay the same.
void GeneratorContractTest::randomPicksAreDrawnInTheStatedOrder_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Draws>("draws");
    // Compares contents, not pointers. The name must be spelled as in Rows(), since the -1 for an
    // unknown one is not a valid index.
    auto rowOf = [](const char* name) {
        for (int i = 0; i < Rows().size(); ++i)
            if (QLatin1String(Rows()[i].name) == QLatin1String(name))
                return i;
        return -1;
    };
    auto add = [&](const char* name, Draws draws) { QTest::newRow(name) << rowOf(name) << draws; };
    add("GenHeatingOrCooling", [](RandomGenerator& r, TestState& s, int& graph) {
        s.Pick1 = Between(r, 1, 2);
        // Reporting the kind in `graph` tells the test to expect this picture. Functions that
        // leave it alone expect none, as it starts at 0.
        graph = s.Pick1;
    });
    // An empty body is a statement too: this follow-up must draw no number and put no graph on the
    // screen.
    add("GenInternalEnergyTrend", [](RandomGenerator&, TestState&, int&) {});
    add("GenSectionOfState",
        [](RandomGenerator& r, TestState& s, int&) { s.Pick2 = Between(r, 1, 3); });
    add("GenHeatCapacityState",
        [](RandomGenerator& r, TestState& s, int&) { s.Pick2 = Between(r, 0, 1); });
    // The scale comes before the choice of transition. Drawn the other way round, the same two
    // numbers would give different picks.
    add("GenTransitionDuration", [](RandomGenerator& r, TestState& s, int&) {
        s.Pick2 = Between(r, 2, 5);
        s.Pick3 = Between(r, 0, 1);
    });
    add("GenStateAtTemperature", [](RandomGenerator& r, TestState& s, int&) {
        s.Pick1 = Between(r, 1, 4);
        s.Pick2 = Between(r, 1, 3);
        // The range of the third draw depends on the first two, so the substance and the state
        // must be picked before the temperature.
        const int m = Melting(s.Pick1);
        const int b = Boiling(s.Pick1);
        if (s.Pick2 == 1)
            s.PickTemp = m - 5 - Between(r, 0, 9);
        else if (s.Pick2 == 2)
            s.PickTemp = m + 4 + Between(r, 0, b - m - 6);
        else
            s.PickTemp = b + 10 + Between(r, 0, 29);
    });
    add("GenSectionAtTemperature", [](RandomGenerator& r, TestState& s, int& graph) {
        s.Pick3 = Between(r, 1, 2);
        graph = s.Pick3;
    });
    // Three draws in the order graph, then 1 to 2, then 1 to 4. Setting `graph` in between takes
    // no number.
    add("GenProcessAtTemperature", [](RandomGenerator& r, TestState& s, int& graph) {
        s.Pick1 = Between(r, 1, 2);
        graph = s.Pick1;
        s.Pick2 = Between(r, 1, 2);
        s.Pick3 = Between(r, 1, 4);
    });
    add("GenSectionOfProcess", [](RandomGenerator&, TestState&, int&) {});
    add("GenEnergyChangeSign", [](RandomGenerator& r, TestState& s, int&) {
        s.Pick1 = Between(r, 1, 4);
        s.Pick2 = Between(r, 0, 1);
    });
    add("GenEnergyChangeJoules", [](RandomGenerator&, TestState&, int&) {});
    add("GenEnergyChangeKilojoules", [](RandomGenerator&, TestState&, int&) {});
}

void GeneratorContractTest::randomPicksAreDrawnInTheStatedOrder() {
    // One seed replays one run: each generator draws exactly the stated numbers, in order,
    // and nothing more, so the generator stands where the replica stands afterwards.
    QFETCH(int, row);
    QFETCH(Draws, draws);
    const Row& r = Rows()[row];
    // Many seeds are needed because a single one could agree by chance: a pick from two values
    // matches half the time even when it is drawn wrongly.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        GeneratorRig rig(RussianTexts(), seed);
        for (int position : r.chainBefore)
            rig.Run(r.topic, position);
        // Copied after the chain and before the run, so that both generators start from the same
        // point of the sequence.
        RandomGenerator replica = rig.random;
        // Starts as a copy of the real state, so a pick that the replica does not set is expected
        // to stay what the chain left.
        TestState expected = rig.state;
        int graph = 0;
        draws(replica, expected, graph);

        rig.Run(r.topic, r.position);
        QCOMPARE(rig.DrawnGraph(), graph);
        QCOMPARE(rig.state.Pick1, expected.Pick1);
        QCOMPARE(rig.state.Pick2, expected.Pick2);
        QCOMPARE(rig.state.Pick3, expected.Pick3);
        QCOMPARE(rig.state.PickTemp, expected.PickTemp);
        // One more number from each side shows whether they stand at the same point. The range of
        // 2^30 makes an accidental match after an extra or a missing draw very unlikely.
        QCOMPARE(rig.random.Random(1 << 30), replica.Random(1 << 30));
    }
}

void GeneratorContractTest::stateTemperaturesCoverTheirRangesAndMissTheTransitions() {
    // A solid lies 5 to 14 degrees below melting, a liquid from 4 above melting to 2 below
    // boiling, a gas 10 to 39 above boiling: both ends of every range come up, nothing
    // outside it, and never a transition temperature.
    struct Range {
        int low, high;
    };
    // States other than 1 and 2 are taken as gas. These bounds are written out independently of
    // the draws in the test above, so each checks the other's arithmetic.
    auto rangeOf = [](int substance, int state) -> Range {
        const int m = Melting(substance);
        const int b = Boiling(substance);
        if (state == 1)
            return {m - 14, m - 5};
        if (state == 2)
            return {m + 4, b - 2};
        return {b + 10, b + 39};
    };
    // Checks the helper against numbers worked out by hand: alcohol melts at -114 and boils at 78,
    // so its liquid spans -110 to 76, and iron boils at 3050, so its gas spans 3060 to 3089.
    QCOMPARE(rangeOf(4, 2).low, -110);
    QCOMPARE(rangeOf(4, 2).high, 76);
    QCOMPARE(rangeOf(3, 3).low, 3060);
    QCOMPARE(rangeOf(3, 3).high, 3089);

    GeneratorRig rig(RussianTexts());
    // The lowest and highest temperature met so far for each pair of substance and state.
    QMap<QString, Range> seen;
    QSet<QString> complete;
    // The widest range, iron's liquid, has 1507 values: its ends come up within a few hundred
    // thousand tasks.
    for (int run = 0; run < 2'000'000 && complete.size() < 4 * 3; ++run) {
        // Position 0 opens the chain, so it can be repeated without its follow-up.
        rig.Run(2, 0);
        const TestState& s = rig.state;
        const Range range = rangeOf(s.Pick1, s.Pick2);
        QVERIFY2(s.PickTemp >= range.low && s.PickTemp <= range.high,
                 qPrintable(QStringLiteral("%1 for substance %2 state %3")
                                .arg(s.PickTemp)
                                .arg(s.Pick1)
                                .arg(s.Pick2)));
        QVERIFY(s.PickTemp != Melting(s.Pick1));
        QVERIFY(s.PickTemp != Boiling(s.Pick1));
        const QString key = QStringLiteral("%1 %2").arg(s.Pick1).arg(s.Pick2);
        // The first temperature of a pair becomes both ends of its extent, and later ones widen
        // it. Starting from 0 instead would invent an end that was never drawn.
        auto extent = seen.find(key);
        if (extent == seen.end())
            extent = seen.insert(key, {s.PickTemp, s.PickTemp});
        // std::min and std::max need both arguments to be of one type, hence the cast.
        extent->low = std::min(extent->low, int(s.PickTemp));
        extent->high = std::max(extent->high, int(s.PickTemp));
        // Being a set, `complete` counts a pair once however often this holds, and the loop stops
        // early when all 12 are in.
        if (extent->low == range.low && extent->high == range.high)
            complete << key;
    }
    // If the loop ran out of tasks first, this names the pair and the end that did not come up.
    for (int substance = 1; substance <= 4; ++substance)
        for (int state = 1; state <= 3; ++state) {
            const QString key = QStringLiteral("%1 %2").arg(substance).arg(state);
            // Must precede the lookups: operator[] on this map would insert an entry for a missing
            // key and compare its default values.
            QVERIFY2(seen.contains(key), qPrintable(key));
            QCOMPARE(seen[key].low, rangeOf(substance, state).low);
            QCOMPARE(seen[key].high, rangeOf(substance, state).high);
        }
}

QTEST_GUILESS_MAIN(GeneratorContractTest)
#include "tst_generator_contract.moc"

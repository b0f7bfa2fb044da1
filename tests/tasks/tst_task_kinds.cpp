// The journal tells each task of the protocol by the generator that made it. Every text the
// twelve generators make is told as its own generator in both editions, and whole tests played
// through the engine and saved to the protocol file read back as the tasks that were asked.

#include "DataFileWriter.h"
#include "EngineRig.h"
#include "ProtocolFile.h"
#include "ProtocolReader.h"
#include "ResultsFolder.h"
#include "TaskKind.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <map>
#include <set>

class TestTaskKinds : public QObject {
    Q_OBJECT
private slots:
    void everyGeneratedTextIsToldAsItsGenerator_data();
    void everyGeneratedTextIsToldAsItsGenerator();
    void editedTextsAreOther_data();
    void editedTextsAreOther();
    void playedTestsReadBackAsAsked_data();
    void playedTestsReadBackAsAsked();
};

namespace {

TaskKind KindOf(GeneratorId id) {
    static const std::map<GeneratorId, TaskKind> kinds{
        {GeneratorId::HeatingOrCooling, TaskKind::HeatingOrCooling},
        {GeneratorId::InternalEnergyTrend, TaskKind::InternalEnergyTrend},
        {GeneratorId::SectionOfState, TaskKind::SectionOfState},
        {GeneratorId::HeatCapacityState, TaskKind::HeatCapacityState},
        {GeneratorId::TransitionDuration, TaskKind::TransitionDuration},
        {GeneratorId::StateAtTemperature, TaskKind::StateAtTemperature},
        {GeneratorId::SectionAtTemperature, TaskKind::SectionAtTemperature},
        {GeneratorId::ProcessAtTemperature, TaskKind::ProcessAtTemperature},
        {GeneratorId::SectionOfProcess, TaskKind::SectionOfProcess},
        {GeneratorId::EnergyChangeSign, TaskKind::EnergyChangeSign},
        {GeneratorId::EnergyChangeJoules, TaskKind::EnergyChangeJoules},
        {GeneratorId::EnergyChangeKilojoules, TaskKind::EnergyChangeKilojoules},
    };
    return kinds.at(id);
}

// Each topic's chain in the order the test asks it: a follow-up uses the first task's picks.
const QList<QList<GeneratorId>>& Chains() {
    static const QList<QList<GeneratorId>> chains{
        {GeneratorId::HeatingOrCooling, GeneratorId::InternalEnergyTrend,
         GeneratorId::SectionOfState, GeneratorId::HeatCapacityState,
         GeneratorId::TransitionDuration},
        {GeneratorId::StateAtTemperature, GeneratorId::SectionAtTemperature},
        {GeneratorId::ProcessAtTemperature, GeneratorId::SectionOfProcess},
        {GeneratorId::EnergyChangeSign, GeneratorId::EnergyChangeJoules,
         GeneratorId::EnergyChangeKilojoules},
    };
    return chains;
}

void Editions() {
    QTest::addColumn<const EditionTexts*>("texts");
    QTest::newRow("ru") << &RussianTexts();
    QTest::newRow("be") << &BelarusianTexts();
}

} // namespace

void TestTaskKinds::everyGeneratedTextIsToldAsItsGenerator_data() {
    Editions();
}

void TestTaskKinds::everyGeneratedTextIsToldAsItsGenerator() {
    // Enough seeds that every substance, graph, state and scale turns up in every chain.
    QFETCH(const EditionTexts*, texts);
    TestState state;
    RandomGenerator random;
    FakeTestScreen screen;
    TaskGeneratorSet generators({state, random, *texts, screen});
    std::map<GeneratorId, std::set<QString>> distinct;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        random.Seed(seed);
        for (const QList<GeneratorId>& chain : Chains()) {
            for (const GeneratorId id : chain) {
                generators.Generate(id);
                QCOMPARE(TaskKinds::classify(*texts, state.TaskText), KindOf(id));
                distinct[id].insert(state.TaskText);
            }
        }
    }
    // Each generator's texts vary as its picks do: a fixed text, two graphs by three states,
    // and so on; a kind told only by a text seen once would prove little.
    QCOMPARE(distinct[GeneratorId::HeatingOrCooling].size(), size_t(1));
    QCOMPARE(distinct[GeneratorId::SectionOfState].size(), size_t(6));
    QCOMPARE(distinct[GeneratorId::HeatCapacityState].size(), size_t(4));
    QCOMPARE(distinct[GeneratorId::TransitionDuration].size(), size_t(16));
    QCOMPARE(distinct[GeneratorId::EnergyChangeKilojoules].size(), size_t(8));
    QVERIFY(distinct[GeneratorId::StateAtTemperature].size() > 40);
}

void TestTaskKinds::editedTextsAreOther_data() {
    QTest::addColumn<const EditionTexts*>("texts");
    QTest::addColumn<QString>("text");
    const EditionTexts& ru = RussianTexts();
    const EditionTexts& be = BelarusianTexts();
    QTest::newRow("empty") << &ru << QString();
    QTest::newRow("a word more") << &ru << ru.graphChain.heatingOrCoolingText + u" Ну?"_s;
    QTest::newRow("the ask alone") << &ru << ru.energy.signAsk;
    QTest::newRow("a number where a word goes")
        << &ru
        << ru.state.stateAsk + u"вода"_s + ru.state.atTemperature + u"x"_s +
               ru.state.degreesQuestion;
    QTest::newRow("the other edition's text") << &be << ru.graphChain.energyTrendText;
    QTest::newRow("another subject") << &be << QStringLiteral("Колькі будзе 2 + 2?");
}

void TestTaskKinds::editedTextsAreOther() {
    QFETCH(const EditionTexts*, texts);
    QFETCH(QString, text);
    QCOMPARE(TaskKinds::classify(*texts, text), TaskKind::Other);
}

void TestTaskKinds::playedTestsReadBackAsAsked_data() {
    Editions();
}

void TestTaskKinds::playedTestsReadBackAsAsked() {
    // Pupils answer at random, some type a number that is refused and answer again, some stop.
    // Each block read back has the kinds and points of the tasks answered, and the block is the
    // one of the results line of the same test.
    QFETCH(const EditionTexts*, texts);
    EngineRig rig(*texts);
    DataFileWriter files(rig.folder.path());
    ProtocolFile protocolFile(files, texts->results.separator);
    RandomGenerator pupil;
    pupil.Seed(7);
    QList<QList<ProtocolTask>> asked;
    QList<bool> stopped;
    QList<bool> endedEarly;
    int refused = 0;
    for (int test = 0; test < 40; ++test) {
        rig.now = QDateTime(QDate(2025, 1, 1 + test % 28), QTime(8 + test / 28, test % 60));
        rig.random.Seed(quint32(100 + test));
        rig.state = TestState();
        rig.recording.positions.clear();
        rig.screen.notices.clear();
        rig.engine.StartTest(QStringLiteral("Ученик %1, \"Б\" (%2)").arg(test).arg(test % 3 + 7));
        QList<ProtocolTask> tasks;
        bool stops = false;
        while (rig.state.Finished == 0) {
            if (test % 5 == 4 && tasks.size() == 2) {
                rig.screen.answerYes = true;
                rig.engine.ConfirmEarlyEnd();
                stops = true;
                break;
            }
            const QStringList where = rig.recording.positions.last().split(u':');
            const TaskKind kind = KindOf(GeneratorFor(where[0].toInt(), where[1].toInt()));
            const int worth = rig.state.TaskPoints;
            if (rig.state.AnswerKind == 2 && pupil.Random(3) == 0) {
                AnswerSnapshot typo = rig.Answer(true);
                typo.numText1 = QStringLiteral("пять");
                rig.engine.EvaluateAnswer(typo);
                ++refused;
            }
            const int before = rig.state.Score;
            pupil.Random(2) ? rig.AnswerRight() : rig.AnswerWrong();
            tasks.append({kind, rig.state.Score - before, worth});
        }
        asked.append(tasks);
        stopped.append(stops);
        endedEarly.append(rig.screen.notices.contains(texts->engine.earlyEndNotice));
        QVERIFY(protocolFile.Save(rig.protocol));
    }
    QVERIFY(refused > 0 && stopped.contains(true) && endedEarly.contains(true));

    ProtocolReader reader(rig.folder.path());
    const ProtocolScan scan = reader.scan();
    QCOMPARE(scan.status, UntrustedFile::Status::Read);
    QCOMPARE(scan.bad, QList<BadBlock>{});
    QCOMPARE(scan.blocks.size(), asked.size());
    const FolderScan results = ResultsFolder(rig.folder.path()).scan();
    QCOMPARE(results.records.size(), asked.size());
    for (qsizetype b = 0; b < scan.blocks.size(); ++b) {
        const ProtocolBlock& block = scan.blocks.at(b);
        QCOMPARE(block.tasks, asked.at(b));
        QCOMPARE(block.stopped, stopped.at(b));
        QCOMPARE(block.endedEarly, endedEarly.at(b));
        QCOMPARE(block.edition, texts->editionCode);
        QCOMPARE(block.computer, rig.computerName);
    }
    for (const ResultRecord& record : results.records) {
        const ProtocolBlock* block = scan.blockFor(record);
        QVERIFY(block);
        QCOMPARE(block->score, record.score);
        QCOMPARE(block->grade, record.grade);
        QCOMPARE(block->seconds, record.seconds);
    }
}

QTEST_GUILESS_MAIN(TestTaskKinds)
#include "tst_task_kinds.moc"

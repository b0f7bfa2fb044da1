// The analysis of tasks: per kind in teaching order, the distinct pupils who met it and how
// their answers went, counted from the protocol file as it is, whatever else the file holds;
// and the choice of blocks by class, days and pupil.

#include "JournalFixture.h"
#include "ProtocolFixture.h"
#include "ProtocolScan.h"
#include "TaskAnalysis.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each _data slot fills a table, and Qt Test then runs the slot of the same name once per row. The
// slots build blocks with the fixture, encode them as file bytes and parse them, so the analysis
// is tested on what the scan really yields.
class TestJournalAnalysis : public QObject {
    Q_OBJECT
private slots:
    void countsEachKind_data();
    void countsEachKind();
    void keepsTheTeachingOrder();
    void selectsClassDaysAndPupil_data();
    void selectsClassDaysAndPupil();
};

namespace {

using Figures = QList<TaskKindFigures>;

// The class is part of the pupil text, as in "Иванов (8a)". The block keeps a pointer to the
// edition, so the texts passed in must outlive it.
FixtureBlock Test(const QString& pupil, QList<FixtureTask> tasks,
                  const EditionTexts& edition = RussianTexts()) {
    FixtureBlock b;
    b.pupil = pupil;
    b.tasks = std::move(tasks);
    b.edition = &edition;
    return b;
}

// Joins the blocks into one protocol, in the order given.
QStringList Lines(const QList<FixtureBlock>& blocks) {
    QStringList lines;
    for (const FixtureBlock& b : blocks)
        lines += b.lines();
    return lines;
}

// The rows of kinds that were met.
Figures Met(const Figures& table) {
    // The analysis also returns rows for kinds nobody met. Dropping them lets a data row list just
    // the kinds it is about.
    Figures met;
    for (const TaskKindFigures& row : table) {
        if (row.answers > 0)
            met.append(row);
    }
    return met;
}

} // namespace

void TestJournalAnalysis::countsEachKind_data() {
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<Figures>("met");
    using K = TaskKind;
    // A task is its kind, the points given and the points it was worth. The joules task stands
    // before the sign task here, while the expected rows have them the other way round.
    const FixtureBlock ivanov = Test(u"Иванов (8a)"_s, {{K::HeatingOrCooling, 1, 1},
                                                        {K::InternalEnergyTrend, 0, 2},
                                                        {K::EnergyChangeJoules, 2, 4},
                                                        {K::EnergyChangeSign, -1, 2}});
    // After the kind, a row holds pupils, answers, and answers with full, part and no points. 2 of
    // 4 is partly; 0 of 2 and the penalty of -1 both fall under none.
    QTest::newRow("full, partly, none and a penalty")
        << Cp1251Lines(ivanov.lines())
        << Figures{{K::HeatingOrCooling, 1, 1, 1, 0, 0},
                   {K::InternalEnergyTrend, 1, 1, 0, 0, 1},
                   {K::EnergyChangeSign, 1, 1, 0, 0, 1},
                   {K::EnergyChangeJoules, 1, 1, 0, 1, 0}};

    const FixtureBlock again = Test(u"Иванов (8a)"_s, {{K::HeatingOrCooling, 0, 1}});
    const FixtureBlock namesake = Test(u"Иванов (8b)"_s, {{K::HeatingOrCooling, 1, 1}});
    // Three answers come from two pupils, because the class is part of who a pupil is: one full
    // answer and two with no points.
    QTest::newRow("a pupil twice once, a namesake of another class apart")
        << Cp1251Lines(Lines({again, again, namesake}))
        << Figures{{K::HeatingOrCooling, 2, 3, 1, 0, 2}};

    const FixtureBlock be =
        Test(u"Ковалёва (7б)"_s, {{K::HeatingOrCooling, 1, 1}, {K::StateAtTemperature, 2, 2}},
             BelarusianTexts());
    // The Russian and the Belarusian wording of one kind add up in a single row, here 2 pupils
    // with 2 full answers.
    QTest::newRow("both editions, saved again as UTF-8")
        << Utf8Lines(Lines({namesake, be}), true)
        << Figures{{K::HeatingOrCooling, 2, 2, 2, 0, 0}, {K::StateAtTemperature, 1, 1, 1, 0, 0}};

    // The fixture writes the task twice, first without an answer or a points line, and the
    // expected count is still one answer.
    QTest::newRow("a refused number is no answer")
        << Cp1251Lines(Test(u"Ли (9)"_s, {{K::EnergyChangeKilojoules, 4, 4, true}}).lines())
        << Figures{{K::EnergyChangeKilojoules, 1, 1, 1, 0, 0}};

    // A text that matches no kind is counted under Other, which comes last although it was
    // answered first.
    QTest::newRow("an unknown text")
        << Cp1251Lines(Test(u"Ли (9)"_s, {{K::Other, 1, 2}, {K::HeatingOrCooling, 1, 1}}).lines())
        << Figures{{K::HeatingOrCooling, 1, 1, 1, 0, 0}, {K::Other, 1, 1, 0, 1, 0}};

    // Only the whole block counts: the others' answers are not guessed at.
    QStringList edited = ivanov.lines();
    // Index 3 lies between the task heading and the task text, so the stray line breaks up the
    // block's expected sequence.
    edited.insert(3, u"(списал)"_s);
    // The first block stops after its answer, before the points line. The byte array needs its
    // explicit length of 4 because it begins with a zero byte.
    QTest::newRow("cut short, edited and binary blocks")
        << Cp1251Lines(namesake.lines().mid(0, 6) + edited + namesake.lines()) +
               QByteArray("\x00\xff\r\n", 4) + Cp1251Lines(be.lines()).left(300)
        << Figures{{K::HeatingOrCooling, 1, 1, 1, 0, 0}};
}

void TestJournalAnalysis::countsEachKind() {
    QFETCH(QByteArray, protocol);
    const ProtocolScan scan = ProtocolScan::parse(protocol);
    QTEST(Met(TaskAnalysis::analyse(scan.blocks)), "met");
}

void TestJournalAnalysis::keepsTheTeachingOrder() {
    // Kinds met late in the file, or never, keep their place: the table's shape stays.
    using K = TaskKind;
    const QByteArray protocol = Cp1251Lines(
        Lines({Test(u"А (8)"_s, {{K::EnergyChangeKilojoules, 4, 4}}),
               Test(u"Б (8)"_s, {{K::StateAtTemperature, 0, 2}, {K::HeatingOrCooling, 1, 1}})}));
    const Figures table = TaskAnalysis::analyse(ProtocolScan::parse(protocol).blocks);
    // Twelve rows come back although three kinds were met, and row i holds the kind with enum
    // value i. Adding a kind changes this number and the 13 below.
    QCOMPARE(table.size(), 12);
    for (qsizetype i = 0; i < table.size(); ++i)
        QCOMPARE(table.at(i).kind, TaskKind(i));
    const Figures withOther = TaskAnalysis::analyse(
        ProtocolScan::parse(Cp1251Lines(Test(u"В (8)"_s, {{K::Other, 0, 1}}).lines())).blocks);
    // The row for Other is appended when such a task was met; the table above has none.
    QCOMPARE(withOther.size(), 13);
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(withOther.last(), (TaskKindFigures{K::Other, 1, 1, 0, 0, 1}));
}

void TestJournalAnalysis::selectsClassDaysAndPupil_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("pupils");
    // An invalid QDate leaves that end of the range open, and an empty class or search text sets
    // no limit.
    const QDate march1(2024, 3, 1), march2(2024, 3, 2);
    QTest::newRow("a class, every day")
        << u"8a"_s << QDate() << QDate() << QString() << QStringList{u"Ан"_s, u"Ли"_s};
    QTest::newRow("every class, one day")
        << QString() << march2 << march2 << QString() << QStringList{u"Ли"_s, u"Бо"_s};
    // The two pupils of 8a ended at 23:59 on the first day and 0:0 on the last, so both edges of
    // the range are tried.
    QTest::newRow("days including both ends")
        << u"8a"_s << march1 << march2 << QString() << QStringList{u"Ан"_s, u"Ли"_s};
    QTest::newRow("from a day on")
        << QString() << march2 << QDate() << QString() << QStringList{u"Ли"_s, u"Бо"_s};
    // The lower-case letter finds "Ли" because the test's matcher ignores case.
    QTest::newRow("a pupil searched")
        << QString() << QDate() << QDate() << u"л"_s << QStringList{u"Ли"_s};
    // Class names are compared whole: "8" does not select 8a or 8b.
    QTest::newRow("a class no one is in")
        << u"8"_s << QDate() << QDate() << QString() << QStringList{};
}

void TestJournalAnalysis::selectsClassDaysAndPupil() {
    QFETCH(QString, className);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, search);
    FixtureBlock an = Test(u"Ан (8a)"_s, {{TaskKind::HeatingOrCooling, 1, 1}});
    an.dateTime = u"2024-3-1 23:59"_s;
    FixtureBlock li = Test(u"Ли (8a)"_s, {{TaskKind::HeatingOrCooling, 1, 1}});
    li.dateTime = u"2024-3-2 0:0"_s;
    FixtureBlock bo = Test(u"Бо (8b)"_s, {{TaskKind::HeatingOrCooling, 1, 1}});
    bo.dateTime = u"2024-3-2 9:0"_s;
    const ProtocolScan scan = ProtocolScan::parse(Cp1251Lines(Lines({an, li, bo})));
    // Makes sure all three blocks were parsed, so that an empty selection below comes from the
    // choice itself.
    QCOMPARE(scan.blocks.size(), 3);

    // Without a search text the function stays empty, and select has to take that as no limit on
    // pupils.
    std::function<bool(const QString&)> matches;
    if (!search.isEmpty())
        matches = [&search](const QString& pupil) {
            return pupil.contains(search, Qt::CaseInsensitive);
        };
    QStringList pupils;
    for (const ProtocolBlock& b : TaskAnalysis::select(scan.blocks, className, from, to, matches))
        pupils << b.pupil;
    QTEST(pupils, "pupils");
}

QTEST_GUILESS_MAIN(TestJournalAnalysis)
#include "tst_journal_analysis.moc"

// The journal follows its folder during a lesson: new lines, new computers and the tests running
// now appear by themselves, from the file system's notices or, where a network folder sends
// none, the poll.

#include "CheckpointFixture.h"
#include "FolderFollower.h"
#include "JournalFixture.h"
#include "ProtocolFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString First = RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8);
const QString Second = RussianLine(u"Иванова А. (8)"_s, u"2024-3-1 9:7"_s, 30, 10);
constexpr int Hour = 3600 * 1000;
} // namespace

class TestJournalFollower : public QObject {
    Q_OBJECT
private slots:
    void picksUpChanges_data();
    void picksUpChanges();
    void followsTheProtocol_data();
    void followsTheProtocol();
    void followsTheTestsRunningNow_data();
    void followsTheTestsRunningNow();
};

void TestJournalFollower::picksUpChanges_data() {
    QTest::addColumn<int>("pollMs");
    QTest::addColumn<bool>("newComputer");
    QTest::newRow("appended line, notice") << Hour << false;
    QTest::newRow("new computer, notice") << Hour << true;
    QTest::newRow("appended line, poll") << 100 << false;
}

void TestJournalFollower::picksUpChanges() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s), {First}));
    FolderFollower follower(dir.path());
    QFETCH(int, pollMs);
    follower.setPollInterval(pollMs);
    FolderScan last;
    connect(&follower, &FolderFollower::scanned, this, [&](const FolderScan& s) { last = s; });
    follower.start();
    QTRY_COMPARE(last.records.size(), 1);

    QFETCH(bool, newComputer);
    QVERIFY(AppendLines(dir.filePath(newComputer ? u"PC2"_s : u"PC1"_s), {Second}));
    QTRY_COMPARE(last.records.size(), 2);
    QCOMPARE(last.records.last().pupil, u"Иванова А."_s);
    QCOMPARE(last.computers.size(), newComputer ? 2 : 1);
}

void TestJournalFollower::followsTheProtocol_data() {
    QTest::addColumn<int>("pollMs");
    QTest::addColumn<bool>("presentAtStart");
    QTest::newRow("block appended, notice") << Hour << true;
    QTest::newRow("block appended, poll") << 100 << true;
    QTest::newRow("protocol made after the start") << Hour << false;
}

// The block of a test comes after its results line, when the pupil leaves the results: the
// journal hears of it by itself, as it hears of new results.
void TestJournalFollower::followsTheProtocol() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s), {First}));
    FixtureBlock first;
    first.tasks = {{TaskKind::HeatingOrCooling, 1, 1}};
    QFETCH(bool, presentAtStart);
    if (presentAtStart)
        QVERIFY(WriteLines(dir.filePath(u"Protokol"_s), first.lines()));
    FolderFollower follower(dir.path());
    QFETCH(int, pollMs);
    follower.setPollInterval(pollMs);
    ProtocolScan last;
    int looks = 0;
    connect(&follower, &FolderFollower::protocolScanned, this, [&](const ProtocolScan& s) {
        last = s;
        ++looks;
    });
    follower.start();
    QTRY_COMPARE(looks, 1);
    QCOMPARE(last.blocks.size(), presentAtStart ? 1 : 0);

    FixtureBlock second;
    second.pupil = u"Иванова А. (8)"_s;
    second.stopped = true;
    second.tasks = {{TaskKind::EnergyChangeSign, 0, 2}};
    QVERIFY(AppendLines(dir.filePath(u"Protokol"_s), second.lines()));
    QTRY_COMPARE(last.blocks.size(), presentAtStart ? 2 : 1);
    QCOMPARE(last.blocks.last().pupil, u"Иванова А."_s);
    QVERIFY(last.blocks.last().stopped);
}

void TestJournalFollower::followsTheTestsRunningNow_data() {
    QTest::addColumn<int>("pollMs");
    QTest::newRow("notice") << Hour;
    QTest::newRow("poll") << 100;
}

// A test begins, its checkpoint is rewritten as the time runs and after each answer, and it is
// deleted when the test ends: each is told, and a look that finds the same tests tells nothing.
void TestJournalFollower::followsTheTestsRunningNow() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s), {First}));
    FolderFollower follower(dir.path());
    QFETCH(int, pollMs);
    follower.setPollInterval(pollMs);
    QList<QList<RunningTest>> told;
    connect(&follower, &FolderFollower::runningScanned, this,
            [&](const QList<RunningTest>& tests) { told.append(tests); });
    follower.start();
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.last(), QList<RunningTest>{});

    FixtureCheckpoint running;
    running.timeLeft = 330;
    QVERIFY(running.writeFor(dir.path(), u"PC2"_s));
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(told.last().size(), 1);
    QCOMPARE(told.last().first().computer, u"PC2"_s);
    QCOMPARE(told.last().first().secondsLeft, 330);

    running.timeLeft = 320;
    running.taskNo = 3;
    QVERIFY(running.writeFor(dir.path(), u"PC2"_s));
    QTRY_COMPARE(told.size(), 3);
    QCOMPARE(told.last().first().secondsLeft, 320);
    QCOMPARE(told.last().first().taskNo, 3);

    QVERIFY(QFile::remove(dir.filePath(u"PC2"_s + kRunSuffix)));
    QTRY_COMPARE(told.size(), 4);
    QCOMPARE(told.last(), QList<RunningTest>{});
    // The results file growing is no news of the tests running.
    QVERIFY(AppendLines(dir.filePath(u"PC1"_s), {Second}));
    QTest::qWait(pollMs == Hour ? 500 : 300);
    QCOMPARE(told.size(), 4);
}

QTEST_GUILESS_MAIN(TestJournalFollower)
#include "tst_journal_follower.moc"

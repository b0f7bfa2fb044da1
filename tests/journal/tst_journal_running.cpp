// The tests running now on the folder's computers, from the checkpoints the program keeps in the
// working folder: each running test with its pupil, task, points and time left; a finished one
// left out; one that cannot be read listed with why, never dropped; and nothing in the folder
// followed out of it or waited on.

#include "CheckpointFixture.h"
#include "EditionTexts.h"
#include "HostileFolder.h"
#include "JournalFixture.h"
#include "RunningTests.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
Q_DECLARE_METATYPE(RunningTest)

class TestJournalRunning : public QObject {
    Q_OBJECT
private slots:
    void listsTheTestsRunningNow_data();
    void listsTheTestsRunningNow();
    void neverFollowsOrWaits_data();
    void neverFollowsOrWaits();
    void aLookAgainSeesEachChange();
    void saysEachTestInWords_data();
    void saysEachTestInWords();
};

namespace {

// "computer|pupil|class|edition|task|points|seconds left|problem" for each test, as a table
// states them.
QStringList Listed(const QList<RunningTest>& tests) {
    QStringList out;
    for (const RunningTest& t : tests)
        out << u"%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(t.computer, t.pupil, t.className, t.edition)
                   .arg(t.taskNo)
                   .arg(t.score)
                   .arg(t.secondsLeft)
                   .arg(t.readable() ? QString() : RunningTests::problemText(t));
    return out;
}

const QString Suffix = kRunSuffix;

} // namespace

void TestJournalRunning::listsTheTestsRunningNow_data() {
    QTest::addColumn<QByteArray>("bytes"); // under PC2's checkpoint name
    QTest::addColumn<QStringList>("listed");
    const QString first = u"PC1|Иванов Иван|8a|ru|2|7|330|"_s;
    FixtureCheckpoint ru;
    ru.pupil = u"Ли Вэй (9б)"_s;
    ru.taskNo = 4;
    ru.score = 0;
    ru.timeLeft = 5;
    FixtureCheckpoint be;
    be.edition = u"be"_s;
    be.pupil = u"Ковалёва Ё. (7б)"_s;
    be.taskNo = 1;
    be.score = 6;
    be.timeLeft = 600;
    FixtureCheckpoint finished = ru;
    finished.finished = true;
    FixtureCheckpoint otherVersion = ru;
    otherVersion.version = u"0.9"_s;
    FixtureCheckpoint noClass = ru;
    noClass.pupil = u"Ли Вэй"_s;
    QByteArray damaged = ru.bytes();
    damaged[damaged.indexOf("TimeLeft 5") + 9] = '9';
    // Its score raised where the protocol says what the answer earned, the checksum made to fit:
    // the answers do not earn it.
    QByteArray edited = ru.bytes().chopped(72);
    const QByteArray noPoints = RussianTexts().engine.pointsLabel.toUtf8() + '0';
    edited.replace(edited.indexOf(noPoints), noPoints.size(),
                   RussianTexts().engine.pointsLabel.toUtf8() + '3');
    edited +=
        "sha256 " + QCryptographicHash::hash(edited, QCryptographicHash::Sha256).toHex() + '\n';

    QTest::newRow("Russian") << ru.bytes() << QStringList{first, u"PC2|Ли Вэй|9б|ru|4|0|5|"_s};
    QTest::newRow("Belarusian") << be.bytes()
                                << QStringList{first, u"PC2|Ковалёва Ё.|7б|be|1|6|600|"_s};
    QTest::newRow("a pupil entry without a class")
        << noClass.bytes() << QStringList{first, u"PC2|Ли Вэй||ru|4|0|5|"_s};
    QTest::newRow("finished, its protocol not saved yet") << finished.bytes() << QStringList{first};
    QTest::newRow("written by another version")
        << otherVersion.bytes()
        << QStringList{first, u"PC2||||0|0|0|written by another version of the program"_s};
    QTest::newRow("damaged") << damaged << QStringList{first, u"PC2||||0|0|0|damaged or edited"_s};
    QTest::newRow("edited, the checksum made to fit")
        << edited << QStringList{first, u"PC2||||0|0|0|damaged or edited"_s};
    QTest::newRow("cut short") << ru.bytes().chopped(20)
                               << QStringList{first, u"PC2||||0|0|0|empty or cut short"_s};
    QTest::newRow("empty") << QByteArray()
                           << QStringList{first, u"PC2||||0|0|0|empty or cut short"_s};
    QTest::newRow("some other file")
        << QByteArray("PK\x03\x04\x00\x00", 6)
        << QStringList{first, u"PC2||||0|0|0|not a checkpoint of this program"_s};
    QTest::newRow("larger than any checkpoint")
        << ru.bytes() + QByteArray(TestCheckpointCodec::MaxBytes, 'x')
        << QStringList{first, u"PC2||||0|0|0|too large for a checkpoint"_s};
}

// The folder holds a results file, the protocol, a checkpoint set aside by the program and the
// temporary file of a write beside the two checkpoints: only the checkpoints are tests.
void TestJournalRunning::listsTheTestsRunningNow() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(
        WriteLines(dir.filePath(u"PC1"_s), {RussianLine(u"Ли (8)"_s, u"2024-3-1 9:5"_s, 2, 1)}));
    QVERIFY(WriteLines(dir.filePath(u"Protokol"_s), {u"-"_s}));
    const FixtureCheckpoint running;
    QVERIFY(running.writeFor(dir.path(), u"PC1"_s));
    QVERIFY(WriteBytes(dir.filePath(u"PC2"_s + Suffix), bytes));
    QVERIFY(WriteBytes(dir.filePath(u"PC3"_s + Suffix + u".damaged-20250120-100400"_s),
                       running.bytes()));
    QVERIFY(WriteBytes(dir.filePath(u"PC4"_s + Suffix + u".writing-812-1"_s), running.bytes()));

    QTEST(Listed(RunningTests::scan(dir.path())), "listed");
}

void TestJournalRunning::neverFollowsOrWaits_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("listed");
    const QString link = u"PC2||||0|0|0|a link, not followed"_s;
    const QString notFile = u"PC2||||0|0|0|not a regular file"_s;
    QTest::newRow("FIFO") << u"FIFO"_s << QStringList{notFile};
    // The FIFO the link leads to is in the folder under a checkpoint's name too.
    QTest::newRow("link to a FIFO")
        << u"link to a FIFO"_s << QStringList{u".fifo-"_s + notFile, link};
    QTest::newRow("link to /dev/zero") << u"link to /dev/zero"_s << QStringList{link};
    QTest::newRow("link out of the folder") << u"link out of the folder"_s << QStringList{link};
    QTest::newRow("folder") << u"folder"_s << QStringList{notFile};
    QTest::newRow("dangling link") << u"dangling link"_s << QStringList{link};
}

// Outside the folder, where the link leads, is a good checkpoint: following it would list a test.
void TestJournalRunning::neverFollowsOrWaits() {
    QFETCH(QString, kind);
    if (!HostileFolder::CanMake(kind))
        QSKIP(HostileFolder::CannotMake(kind).constData());
    HostileFolder folder;
    QVERIFY(folder.Put(kind, u"PC2"_s + Suffix, FixtureCheckpoint().bytes()));
    QElapsedTimer clock;
    clock.start();
    const QList<RunningTest> tests = RunningTests::scan(folder.Path());
    QVERIFY(clock.elapsed() < 5000);
    QTEST(Listed(tests), "listed");
}

// Looked at again with what the last look found, the folder's tests are as a first look finds
// them: a rewritten checkpoint read again, a deleted one gone, the looks kept of it too.
void TestJournalRunning::aLookAgainSeesEachChange() {
    QTemporaryDir dir;
    FixtureCheckpoint first;
    FixtureCheckpoint second;
    second.pupil = u"Ли Вэй (9б)"_s;
    QVERIFY(first.writeFor(dir.path(), u"PC1"_s));
    QVERIFY(second.writeFor(dir.path(), u"PC2"_s));
    CheckpointLooks looks;
    QCOMPARE(Listed(RunningTests::scan(dir.path(), &looks)),
             (QStringList{u"PC1|Иванов Иван|8a|ru|2|7|330|"_s, u"PC2|Ли Вэй|9б|ru|2|7|330|"_s}));

    second.timeLeft = 320;
    second.score = 9;
    QVERIFY(second.writeFor(dir.path(), u"PC2"_s));
    const QList<RunningTest> again = RunningTests::scan(dir.path(), &looks);
    QCOMPARE(again, RunningTests::scan(dir.path()));
    QCOMPARE(Listed(again),
             (QStringList{u"PC1|Иванов Иван|8a|ru|2|7|330|"_s, u"PC2|Ли Вэй|9б|ru|2|9|320|"_s}));

    QVERIFY(QFile::remove(dir.filePath(u"PC1"_s + Suffix)));
    QCOMPARE(Listed(RunningTests::scan(dir.path(), &looks)),
             QStringList{u"PC2|Ли Вэй|9б|ru|2|9|320|"_s});
    QCOMPARE(looks.byName.keys(), QStringList{u"PC2"_s + Suffix});
}

void TestJournalRunning::saysEachTestInWords_data() {
    QTest::addColumn<RunningTest>("test");
    QTest::addColumn<QString>("words");
    RunningTest t;
    t.computer = u"PC2"_s;
    t.pupil = u"Ли Вэй"_s;
    t.className = u"9б"_s;
    t.taskNo = 3;
    t.score = 1;
    t.secondsLeft = 65;
    QTest::newRow("a test") << t << u"PC2: Ли Вэй (9б), task 3 of 4, 1 point(s), 1:05 left"_s;
    RunningTest edge = t;
    edge.className.clear();
    edge.score = 0;
    edge.secondsLeft = 600;
    QTest::newRow("no class, no points, all the time")
        << edge << u"PC2: Ли Вэй, task 3 of 4, 0 point(s), 10:00 left"_s;
    RunningTest hostile = t;
    hostile.pupil = u"%3 %1\nЛи\u202e"_s;
    hostile.secondsLeft = 0;
    QTest::newRow("a name with place markers, a line end and a direction override")
        << hostile << u"PC2: %3 %1\uFFFDЛи\uFFFD (9б), task 3 of 4, 1 point(s), 0:00 left"_s;
    RunningTest unreadable;
    unreadable.computer = u"KAB-1"_s;
    unreadable.problem = RunningTest::Problem::Damaged;
    unreadable.fault = CheckpointFault::OtherVersion;
    QTest::newRow("cannot be read")
        << unreadable << u"KAB-1: cannot be read (written by another version of the program)"_s;
}

void TestJournalRunning::saysEachTestInWords() {
    QFETCH(RunningTest, test);
    QFETCH(QString, words);
    QCOMPARE(RunningTests::describe(test), words);
    QCOMPARE(RunningTests::line({test, test}), u"Tests running now: "_s + words + u"; "_s + words);
    QCOMPARE(RunningTests::line({}), QString());
}

QTEST_GUILESS_MAIN(TestJournalRunning)
#include "tst_journal_running.moc"

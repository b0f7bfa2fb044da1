// The journal follows its folder during a lesson: new lines and new computers appear by
// themselves, from the file system's notices or, where a network folder sends none, the poll.

#include "FolderFollower.h"
#include "JournalFixture.h"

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

QTEST_GUILESS_MAIN(TestJournalFollower)
#include "tst_journal_follower.moc"

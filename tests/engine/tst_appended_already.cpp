// A finished test's line or block that reached its file before a crash is found again at the
// next start, only among what was appended since the size the checkpoint recorded, so it is not
// appended a second time; one that did not reach the file is not taken for there.

#include "AppendedAlready.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kLine = "Петрова Анна (8a) 04.01.2027 9:05 PC07 оценка 9\r\n";

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class AppendedAlreadyTest : public QObject {
    Q_OBJECT

private slots:
    void findsWhatWasAppendedSinceTheRecordedSize_data();
    void findsWhatWasAppendedSinceTheRecordedSize();
    void aMissingFileHoldsNothing();
    void aHugeFileIsSearchedOnlyNearTheRecordedSize();
};

void AppendedAlreadyTest::findsWhatWasAppendedSinceTheRecordedSize_data() {
    QTest::addColumn<QByteArray>("before"); // the file as the test finished
    QTest::addColumn<QByteArray>("after");  // appended since
    QTest::addColumn<qint64>("recorded");   // the size recorded; -2: the size of `before`
    QTest::addColumn<bool>("found");
    const QByteArray other = "Иванов Иван (8a) 04.01.2027 9:04 PC07 оценка 5\r\n";
    const QByteArray history(200000, 'x'); // several chunks of a read
    QTest::newRow("appended") << other << kLine << -2LL << true;
    QTest::newRow("not appended") << other << QByteArray() << -2LL << false;
    QTest::newRow("another computer's line after it") << other << kLine + other << -2LL << true;
    QTest::newRow("another computer's line before it") << other << other + kLine << -2LL << true;
    QTest::newRow("only before the recorded size, as an earlier identical test")
        << kLine << other << -2LL << false;
    QTest::newRow("cut short by the crash") << other << kLine.left(20) << -2LL << false;
    QTest::newRow("after a long history, across a chunk's end")
        << history.left(65536 - 10) << kLine << -2LL << true;
    QTest::newRow("the size not known: anywhere") << kLine << other << -1LL << true;
    QTest::newRow("the file shrank since: searched whole")
        << QByteArray() << kLine << 1000000LL << true;
}

void AppendedAlreadyTest::findsWhatWasAppendedSinceTheRecordedSize() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(qint64, recorded);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(Write(dir.filePath(u"PC07"_s), before + after));
    const OpenedFolder folder(dir.path());
    QCOMPARE(CurrentSize(folder, u"PC07"_s), qint64(before.size() + after.size()));
    const qint64 from = recorded == -2 ? before.size() : recorded;
    QCOMPARE(AppendedAlready(folder, u"PC07"_s, from, kLine), found);
}

void AppendedAlreadyTest::aMissingFileHoldsNothing() {
    QTemporaryDir dir;
    const OpenedFolder folder(dir.path());
    QCOMPARE(CurrentSize(folder, u"PC07"_s), 0);
    QVERIFY(!AppendedAlready(folder, u"PC07"_s, 0, kLine));
    QVERIFY(QDir(dir.path()).mkdir(u"Protokol"_s));
    QCOMPARE(CurrentSize(folder, u"Protokol"_s), -1);
    QVERIFY(!AppendedAlready(folder, u"Protokol"_s, -1, kLine));
}

// A share's file grown huge holds up nobody: what lies far beyond the recorded size is not read.
void AppendedAlreadyTest::aHugeFileIsSearchedOnlyNearTheRecordedSize() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Protokol"_s);
    QVERIFY(Write(path, kLine));
    QVERIFY(QFile::resize(path, kLine.size() + kAppendedSearchBytes + 10)); // sparse
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(kLine), kLine.size());
    file.close();
    const OpenedFolder folder(dir.path());
    QVERIFY(AppendedAlready(folder, u"Protokol"_s, 0, kLine));
    QVERIFY(!AppendedAlready(folder, u"Protokol"_s, kLine.size(), kLine));
}

QTEST_GUILESS_MAIN(AppendedAlreadyTest)
#include "tst_appended_already.moc"

// The protocol file read by the journal: blocks of both editions in Windows-1251 or saved again
// as UTF-8; what is cut short, edited, binary or too long listed with its line and reason and
// never fatal; hostile files never followed or waited on; read again only once changed; a block
// found for the results line of the same test, and that result marked as the block tells how the
// test went.

#include "Cp1251.h"
#include "HostileFolder.h"
#include "JournalFixture.h"
#include "ProtocolFixture.h"
#include "ProtocolReader.h"
#include "ResultsFile.h"
#include "ResultsLineCodec.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Reason = BadBlock::Reason;

// Builds protocol blocks from fixtures, turns them into bytes and checks what comes back as blocks
// and what as bad blocks. Tests of the format give the bytes straight to ProtocolScan::parse,
// while tests of files, links, size limits and changes go through ProtocolReader and a temporary
// folder. The last group parses results lines made from the same fixture and joins them to the
// scan with blockFor and marked. Expected line numbers are worked out from the fixtures' lengths,
// so a fixture may gain a task without breaking the table.
class TestJournalProtocol : public QObject {
    Q_OBJECT
private slots:
    void sortsBlocksFromBadOnes_data();
    void sortsBlocksFromBadOnes();
    void blockHoldsTheTest();
    void neverFollowsOrWaits_data();
    void neverFollowsOrWaits();
    void keepsWhatPrecedesTheReadCap();
    void readsAgainOnlyWhenChanged();
    void findsTheBlockOfAResultsLine_data();
    void findsTheBlockOfAResultsLine();
    void marksHowEachTestWent_data();
    void marksHowEachTestWent();
    void findsTheFileInOtherLetterCase();
};

namespace {

// Sets only the tasks and leaves pupil, class, computer and date to the fixture's defaults. Tests
// below rely on those being Иванов Иван, PC1 and 2024-3-1 9:5.
FixtureBlock Russian() {
    FixtureBlock b;
    b.tasks = {{TaskKind::HeatingOrCooling, 1, 1}, {TaskKind::InternalEnergyTrend, 0, 2}};
    return b;
}

FixtureBlock Belarusian() {
    FixtureBlock b;
    // The block keeps only a pointer to the texts, so they have to outlive every copy of the
    // block.
    b.edition = &BelarusianTexts();
    // Name and class are one string here, as in the file; the parser has to separate them into
    // "Ковалёва Ё." and "7б".
    b.pupil = u"Ковалёва Ё. (7б)"_s;
    b.computer = u"KAB-2"_s;
    b.tasks = {{TaskKind::EnergyChangeSign, 2, 2}, {TaskKind::EnergyChangeJoules, 4, 4, true}};
    return b;
}

// "line:fault line:reason" for each bad block, as a table states them.
QString Listed(const ProtocolScan& scan) {
    // With no bad block the result is an empty string, which equals the QString() that faultless
    // rows expect.
    QStringList listed;
    for (const BadBlock& bad : scan.bad)
        listed << u"%1:%2:%3"_s.arg(bad.line)
                      .arg(bad.faultLine)
                      .arg(QString::fromLatin1(BadBlock::reasonSource(bad.reason)));
    return listed.join(u"; "_s);
}

QString Bad(int line, int faultLine, Reason reason) {
    return u"%1:%2:%3"_s.arg(line).arg(faultLine).arg(
        QString::fromLatin1(BadBlock::reasonSource(reason)));
}

} // namespace

void TestJournalProtocol::sortsBlocksFromBadOnes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QString>("bad");
    const QStringList ru = Russian().lines();
    const QStringList be = Belarusian().lines();
    // Lines are counted from 1, so a second block placed after the Russian one starts at ruLines +
    // 1.
    const int ruLines = int(ru.size());
    const QStringList both{u"Иванов Иван"_s, u"Ковалёва Ё."_s};

    QTest::newRow("both editions") << Cp1251Lines(ru + be) << both << QString();
    QTest::newRow("saved again as UTF-8") << Utf8Lines(ru + be, true) << both << QString();
    QTest::newRow("UTF-8, then the program appended")
        << Utf8Lines(ru) + Cp1251Lines(be) << both << QString();
    // Five lines of the second block are there, so it starts at ruLines + 1 and the fault is its
    // last line, ruLines + 5.
    QTest::newRow("the file ends in a block")
        << Cp1251Lines(ru + be.mid(0, 5)) << QStringList{u"Иванов Иван"_s}
        << Bad(ruLines + 1, ruLines + 5, Reason::CutShort);
    // Three bytes off take LF, CR and one character of the closing line. That damaged line no
    // longer closes the block, and the fault is placed on the line before it, hence the total less
    // 1.
    QTest::newRow("the file ends before the closing line")
        << Cp1251Lines(ru + be).chopped(3) << QStringList{u"Иванов Иван"_s}
        << Bad(ruLines + 1, int(ru.size() + be.size()) - 1, Reason::CutShort);
    QTest::newRow("a block cut short, the next one after it")
        << Cp1251Lines(ru.mid(0, 4) + be) << QStringList{u"Ковалёва Ё."_s}
        << Bad(1, 4, Reason::CutShort);
    QStringList inserted = ru;
    inserted.insert(3, u"(списал)"_s);
    // The pupil's line is the first that no longer comes before a task as it should.
    QTest::newRow("a line inserted by hand")
        << Cp1251Lines(inserted + be) << QStringList{u"Ковалёва Ё."_s}
        << Bad(1, 2, Reason::UnexpectedLine);
    // The summary is the last line but one. Once it is gone, the closing line moves up to ruLines
    // - 1, and the fault is the line before that, ruLines - 2.
    QStringList noSummary = ru;
    noSummary.removeAt(ru.size() - 2);
    QTest::newRow("the summary deleted")
        << Cp1251Lines(noSummary + be) << QStringList{u"Ковалёва Ё."_s}
        << Bad(1, ruLines - 2, Reason::NoSummary);
    // The title and the blank line under it give one entry, not two, and the block that follows is
    // unharmed.
    QTest::newRow("text before the first block")
        << Cp1251Lines(QStringList{u"Протокол 8а"_s, u""_s} + ru) << QStringList{u"Иванов Иван"_s}
        << Bad(1, 1, Reason::OutsideBlock);
    // The length is given because of the zero bytes inside. The bytes span two lines, the second
    // without an end, and still make a single entry.
    QTest::newRow("binary after the last block")
        << Cp1251Lines(ru) + QByteArray("PK\x03\x04\x00\x00\xff\xfe\r\n\x01\x02 end", 16)
        << QStringList{u"Иванов Иван"_s} << Bad(ruLines + 1, ruLines + 1, Reason::OutsideBlock);
    // The last zero byte has no line end after it, so it sticks to the front of the block's own
    // fourth line. The outcome is the same as for a line added by hand.
    QTest::newRow("binary inside a block")
        << Cp1251Lines(ru.mid(0, 3)) + QByteArray("\x00\x9f\xff\r\n\x00", 6) +
               Cp1251Lines(ru.mid(3) + be)
        << QStringList{u"Ковалёва Ё."_s} << Bad(1, 2, Reason::UnexpectedLine);
    // Windows-1251 uses one byte a letter, so this line is 102 400 bytes. The fault names the long
    // line itself, 4, and the block after it is still found.
    QStringList endless = ru;
    endless[3] = QString(100 * 1024, u'ж');
    QTest::newRow("a line longer than any test writes")
        << Cp1251Lines(endless + be) << QStringList{u"Ковалёва Ё."_s} << Bad(1, 4, Reason::TooLong);
    // A stop the test went on from and a stop that ended it both add to what the block says. The
    // text after it must be reported as outside the block, which shows that the block was closed
    // in the right place.
    FixtureBlock endedByStop = Belarusian();
    endedByStop.resumedStops = {40};
    endedByStop.stoppedByProgram = true;
    const int endedLines = int(endedByStop.lines().size());
    QTest::newRow("a test ended by a stop, then text after its block")
        << Cp1251Lines(ru + endedByStop.lines() + QStringList{u"конец"_s}) << both
        << Bad(ruLines + endedLines + 1, ruLines + endedLines + 1, Reason::OutsideBlock);
    QTest::newRow("empty") << QByteArray() << QStringList{} << QString();
    // A separator opens a block, so on its own it is a block cut short and not stray text.
    QTest::newRow("a separator alone, no line end")
        << QByteArray(42, '-') << QStringList{} << Bad(1, 1, Reason::CutShort);
}

void TestJournalProtocol::sortsBlocksFromBadOnes() {
    QFETCH(QByteArray, bytes);
    const ProtocolScan scan = ProtocolScan::parse(bytes);
    QStringList pupils;
    for (const ProtocolBlock& b : scan.blocks)
        pupils << b.pupil;
    QTEST(pupils, "pupils");
    QTEST(Listed(scan), "bad");
    // The count is kept apart from the list, so the two are checked against each other.
    QCOMPARE(scan.badCount, scan.bad.size());
    // What is shown to the teacher stays short and has no zero characters, even for the rows with
    // binary bytes or the line of 102 400 letters.
    for (const BadBlock& bad : scan.bad)
        QVERIFY(bad.text.size() <= 201 && !bad.text.contains(QChar(0)));
}

void TestJournalProtocol::blockHoldsTheTest() {
    // A Belarusian block that the pupil stopped, after a refused number and with a penalty.
    FixtureBlock fixture = Belarusian();
    // Points can be negative, and the score is their sum: 2 + 4 - 2 = 4, as checked below.
    fixture.tasks.append({TaskKind::Other, -2, 3});
    fixture.stopped = true;
    fixture.grade = 3;
    fixture.seconds = 600;
    // In much of Europe this half hour came twice that night, when summer time ended. Read as UTC,
    // the written time stays exactly as it is.
    fixture.dateTime = u"2025-10-26 2:30"_s;
    fixture.computer = u"protokol"_s;
    const ProtocolScan scan =
        ProtocolScan::parse(Cp1251Lines(QStringList{u""_s} + fixture.lines()));
    QCOMPARE(scan.blocks.size(), 1);
    const ProtocolBlock& b = scan.blocks.first();
    QCOMPARE(b.line, 2);
    QCOMPARE(b.computer, u"protokol"_s);
    // The program's results file of a computer named like its protocol has another name.
    QCOMPARE(b.resultsFile, u"protokol-results"_s);
    QCOMPARE(b.pupil, u"Ковалёва Ё."_s);
    QCOMPARE(b.className, u"7б"_s);
    QCOMPARE(b.when, QDateTime(QDate(2025, 10, 26), QTime(2, 30), Qt::UTC));
    QCOMPARE(b.grade, 3);
    QCOMPARE(b.score, 4);
    QCOMPARE(b.seconds, 600);
    QCOMPARE(b.edition, u"be"_s);
    // A test stopped by the pupil is a different thing from one that ended early, and only the
    // first may be set here.
    QVERIFY(b.stopped);
    QVERIFY(!b.endedEarly);
    QCOMPARE(b.tasks, (QList<ProtocolTask>{{TaskKind::EnergyChangeSign, 2, 2},
                                           {TaskKind::EnergyChangeJoules, 4, 4},
                                           {TaskKind::Other, -2, 3}}));
}

void TestJournalProtocol::neverFollowsOrWaits_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : HostileFolder::Kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestJournalProtocol::neverFollowsOrWaits() {
    // The file outside the folder holds a good block: following the link would show it.
    QFETCH(QString, kind);
    // Not every system or account can create every kind, so a kind that cannot be made is skipped
    // and does not count as a failure.
    if (!HostileFolder::CanMake(kind))
        QSKIP(HostileFolder::CannotMake(kind).constData());
    HostileFolder folder;
    QVERIFY(folder.Put(kind, u"Protokol"_s, Cp1251Lines(Russian().lines())));
    QElapsedTimer timer;
    timer.start();
    const ProtocolScan scan = ProtocolReader(folder.Path()).scan();
    // Time is measured as well as the result, since a reader could give the right answer only
    // after a long wait.
    QVERIFY(timer.elapsed() < 5000);
    QVERIFY(scan.blocks.isEmpty());
    // No blocks would also be the answer for an empty file; the status shows that the content was
    // not accepted as read.
    QVERIFY(scan.status != UntrustedFile::Status::Read);
}

void TestJournalProtocol::keepsWhatPrecedesTheReadCap() {
    // The block the cap cuts is neither a test nor a bad block: the file is read in part.
    QTemporaryDir dir;
    const QByteArray first = Cp1251Lines(Russian().lines());
    QVERIFY(WriteBytes(dir.filePath(u"Protokol"_s), first + Cp1251Lines(Belarusian().lines())));
    // The cap lets in the whole first block and 40 bytes of the second.
    const ProtocolScan scan = ProtocolReader(dir.path(), first.size() + 40).scan();
    QCOMPARE(scan.status, UntrustedFile::Status::TooLarge);
    QCOMPARE(scan.blocks.size(), 1);
    QCOMPARE(scan.badCount, 0);
}

void TestJournalProtocol::readsAgainOnlyWhenChanged() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Protokol"_s);
    // One reader serves every step, because whether something changed is judged against its own
    // previous scan. The steps below therefore depend on their order.
    ProtocolReader reader(dir.path());
    const ProtocolScan absent = reader.scan();
    QVERIFY(!absent.present);
    // A file that is still missing is no change either.
    QVERIFY(!reader.scan().changed);

    QVERIFY(WriteLines(path, Russian().lines()));
    const ProtocolScan first = reader.scan();
    QVERIFY(first.changed && first.present);
    QCOMPARE(first.blocks.size(), 1);
    // An unchanged file still gives its blocks, so a caller need not keep the earlier scan.
    const ProtocolScan same = reader.scan();
    QVERIFY(!same.changed);
    QCOMPARE(same.blocks, first.blocks);

    // The file grows here, so its size differs even if both writes fall within one tick of the
    // file system's clock.
    QVERIFY(AppendLines(path, Belarusian().lines()));
    const ProtocolScan grown = reader.scan();
    QVERIFY(grown.changed);
    QCOMPARE(grown.blocks.size(), 2);

    // A deleted file counts as a change, and the blocks remembered from it must not live on.
    QVERIFY(QFile::remove(path));
    const ProtocolScan gone = reader.scan();
    QVERIFY(gone.changed && !gone.present);
    QVERIFY(gone.blocks.isEmpty());
}

// Each failing row differs from the fixture in one thing only, the minute or the computer, so
// either alone must be enough to refuse the match.
void TestJournalProtocol::findsTheBlockOfAResultsLine_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<bool>("found");
    QTest::newRow("the same test") << u"PC1"_s << u"2024-3-1 9:5"_s << true;
    QTest::newRow("a minute later") << u"PC1"_s << u"2024-3-1 9:6"_s << false;
    QTest::newRow("another computer") << u"PC2"_s << u"2024-3-1 9:5"_s << false;
}

void TestJournalProtocol::findsTheBlockOfAResultsLine() {
    QFETCH(QString, computer);
    QFETCH(QString, dateTime);
    const FixtureBlock fixture = Russian();
    // The Belarusian block goes first, so a search that simply returned the first block would be
    // caught.
    const ProtocolScan scan =
        ProtocolScan::parse(Cp1251Lines(Belarusian().lines() + fixture.lines()));
    // The line repeats the fixture's pupil, score, seconds and grade. Only the row's date and
    // computer can differ, and the computer is passed beside the line because the line does not
    // hold it.
    const ResultsFile results = ResultsFile::parse(
        computer, Cp1251Lines({ResultsLineCodec::format(RussianTexts().engine,
                                                        {fixture.pupil, dateTime, fixture.score(),
                                                         fixture.seconds, fixture.grade})}));
    QCOMPARE(results.records.size(), 1);
    const ProtocolBlock* block = scan.blockFor(results.records.first());
    QFETCH(bool, found);
    QCOMPARE(block != nullptr, found);
    // The result points into the scan's own list, so it is compared by address and is good only
    // while the scan lives unchanged.
    if (block)
        QCOMPARE(block, &scan.blocks.at(1));
}

void TestJournalProtocol::marksHowEachTestWent_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("stoppedByPupil");
    QTest::addColumn<bool>("stoppedByProgram");
    QTest::addColumn<QList<qint64>>("stops");
    QTest::addColumn<bool>("interrupted");
    QTest::addColumn<bool>("endedByStop");
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<int>("resumptions");
    QTest::addColumn<qint64>("stoppedSeconds");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        // Names the row, fills the edition column and returns the row, so that each call below
        // adds just the remaining eight values, in column order.
        const auto row = [&edition](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(edition), name) << edition;
        };
        // Qt Test checks the exact type of each value, so a plain 0 would not fit the qint64
        // column.
        row("ran its course") << false << false << QList<qint64>{} << false << false << false << 0
                              << qint64(0);
        row("stopped by the pupil")
            << true << false << QList<qint64>{} << true << false << false << 0 << qint64(0);
        // The stop that ends a test is not one it went on from, so it adds neither a resumption
        // nor stopped seconds.
        row("ended by a stop") << false << true << QList<qint64>{} << false << true << false << 0
                               << qint64(0);
        row("went on after a stop")
            << false << false << QList<qint64>{125} << false << false << true << 1 << qint64(125);
        // The marks do not exclude each other: the test was resumed twice, 30 + 45 = 75 seconds in
        // all, and was then stopped by the pupil.
        row("went on twice, then the pupil stopped")
            << true << false << QList<qint64>{30, 45} << true << false << true << 2 << qint64(75);
        // Only the first stop was followed by more work, which gives one resumption and 600
        // seconds.
        row("went on, then ended by a stop")
            << false << true << QList<qint64>{600} << false << true << true << 1 << qint64(600);
    }
}

// A result is marked from its own test's block only: a result without a block has no mark.
void TestJournalProtocol::marksHowEachTestWent() {
    QFETCH(QString, edition);
    QFETCH(bool, stoppedByPupil);
    QFETCH(bool, stoppedByProgram);
    QFETCH(QList<qint64>, stops);
    FixtureBlock fixture = edition == u"be"_s ? Belarusian() : Russian();
    fixture.stopped = stoppedByPupil;
    fixture.stoppedByProgram = stoppedByProgram;
    fixture.resumedStops = stops;
    // A later test of the same pupil on the same computer, whose block is not in the file.
    FixtureBlock other = fixture;
    other.dateTime = u"2024-3-1 10:40"_s;
    const ProtocolScan scan = ProtocolScan::parse(Cp1251Lines(fixture.lines()));
    // A fixture that does not parse cleanly would make the later checks fail for the wrong reason,
    // so this comes first.
    QCOMPARE(scan.bad, QList<BadBlock>{});
    QCOMPARE(scan.blocks.size(), 1);
    QTEST(scan.blocks.first().resumptions, "resumptions");
    QTEST(scan.blocks.first().stoppedSeconds, "stoppedSeconds");

    const EngineTexts& t = fixture.edition->engine;
    const auto resultsLine = [&t](const FixtureBlock& b) {
        return ResultsLineCodec::format(t, {b.pupil, b.dateTime, b.score(), b.seconds, b.grade});
    };
    // Both lines are read under the same computer and share the pupil, so the date and time alone
    // tell the tests apart.
    const ResultsFile results = ResultsFile::parse(
        fixture.computer, Cp1251Lines({resultsLine(fixture), resultsLine(other)}));
    QCOMPARE(results.records.size(), 2);
    // The marked list keeps the length and order of the records, so index 0 is the test with a
    // block and index 1 the later one without.
    const QList<ResultRecord> marked = scan.marked(results.records);
    QCOMPARE(marked.size(), 2);
    QTEST(marked[0].interrupted, "interrupted");
    QTEST(marked[0].endedByStop, "endedByStop");
    QTEST(marked[0].resumed, "resumed");
    QVERIFY(!marked[1].interrupted && !marked[1].endedByStop && !marked[1].resumed);
}

void TestJournalProtocol::findsTheFileInOtherLetterCase() {
    // Copied from a Windows share, where letter case does not matter.
    QTemporaryDir dir;
    // Where letter case matters, opening "Protokol" directly would miss this file, so the reader
    // has to accept a name that differs only in case.
    QVERIFY(WriteLines(dir.filePath(u"PROTOKOL"_s), Russian().lines()));
    const ProtocolScan scan = ProtocolReader(dir.path()).scan();
    QVERIFY(scan.present);
    QCOMPARE(scan.blocks.size(), 1);
}

QTEST_GUILESS_MAIN(TestJournalProtocol)
#include "tst_journal_protocol.moc"

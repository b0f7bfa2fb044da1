// Which files of a working folder are results files, and that nothing in a shared folder can
// hang the journal or lead it out of the folder.

#include "JournalFixture.h"
#include "ResultsFolder.h"
#include "TestFileSystem.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds small working folders in temporary directories and checks what ResultsFolder::scan makes
// of them: the records, the computers, the files skipped with a reason, the stray lines and
// whether anything changed since the last scan. One test goes a level lower and calls
// UntrustedFile::read directly for its size cap. Tests about change scan twice or more through one
// ResultsFolder object, since it is the object that compares a scan with the one before. This
// results line is the shared sample; its pupil reads back as "Петров П." without the class in
// brackets.
const QString Line = RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8);

// What choosesResultsFiles puts at the tested path. The two links point at a proper results file,
// outside or inside the scanned folder, so that following either one would show up as a record.
enum class Kind { Results, Utf8, NoResults, Empty, Binary, Fifo, LinkOut, LinkIn, Huge, Folder };

using Reason = SkippedFile::Reason;

} // namespace

// Qt Test passes column values through QVariant, which needs these types known to the meta-type
// system. The macro must stand at global scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(UntrustedFile::Status)
Q_DECLARE_METATYPE(std::optional<SkippedFile::Reason>)
Q_DECLARE_METATYPE(StrayLine::Reason)

class TestJournalFolder : public QObject {
    Q_OBJECT
private slots:
    void choosesResultsFiles_data();
    void choosesResultsFiles();
    void capsTheSize_data();
    void capsTheSize();
    void readsBigFilesWhole_data();
    void readsBigFilesWhole();
    void keepsWhatPrecedesTheReadCap_data();
    void keepsWhatPrecedesTheReadCap();
    void readsALastLineAgainOnceWhole();
    void unreadableFolder();
    void readsAgainOnlyWhatChanged();
};

// A file can be left out in two ways: by its name, silently, or by what it is or holds, with a
// note that gives the reason.
void TestJournalFolder::choosesResultsFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<std::optional<Reason>>("note"); // why the file is listed, if it is

    const std::optional<Reason> none;
    QTest::newRow("results file") << u"PC1"_s << Kind::Results << true << none;
    QTest::newRow("results file saved as UTF-8") << u"PC1"_s << Kind::Utf8 << true << none;
    QTest::newRow("hidden, as the program names a computer called \"\"")
        << u".hidden"_s << Kind::Results << true << none;
    // From here to the checkpoints the content is a good results line, so the name alone keeps the
    // file out, and no note is expected. The varied case in "PROTOKOL" and "2.Bmp" shows that case
    // does not matter for those names.
    QTest::newRow("protocol") << u"Protokol"_s << Kind::Results << false << none;
    QTest::newRow("protocol, other case") << u"PROTOKOL"_s << Kind::Results << false << none;
    QTest::newRow("class list") << u"8А.kl"_s << Kind::Results << false << none;
    QTest::newRow("title picture") << u"bor6.bmp"_s << Kind::Results << false << none;
    QTest::newRow("illustration") << u"2.Bmp"_s << Kind::Results << false << none;
    QTest::newRow("checkpoint of a running test")
        << u"PC1.termiko-checkpoint"_s << Kind::Results << false << none;
    QTest::newRow("checkpoint set aside")
        << u"PC1.termiko-checkpoint.damaged"_s << Kind::Results << false << none;
    QTest::newRow("no results line")
        << u"notes.txt"_s << Kind::NoResults << false << std::optional(Reason::NoResultsLine);
    // A leading dot does not hide a file from the scan: it is read and judged by its content like
    // the others.
    QTest::newRow("hidden, no results line")
        << u".notes.swp"_s << Kind::NoResults << false << std::optional(Reason::NoResultsLine);
    QTest::newRow("empty") << u"PC0"_s << Kind::Empty << false << std::optional(Reason::Empty);
    QTest::newRow("binary") << u"PC2"_s << Kind::Binary << false
                            << std::optional(Reason::NoResultsLine);
    QTest::newRow("FIFO") << u"PC3"_s << Kind::Fifo << false << std::optional(Reason::NotRegular);
    QTest::newRow("link out of the folder")
        << u"PC4"_s << Kind::LinkOut << false << std::optional(Reason::Link);
    QTest::newRow("link inside the folder")
        << u"PC5"_s << Kind::LinkIn << false << std::optional(Reason::Link);
    // Size alone neither excludes a file nor earns it a note.
    QTest::newRow("100 MB, its first line a result") << u"PC6"_s << Kind::Huge << true << none;
    // The subfolder holds a results file of its own, so a scan that went down into it would find a
    // record too many.
    QTest::newRow("subfolder") << u"PC7"_s << Kind::Folder << false << none;
}

void TestJournalFolder::choosesResultsFiles() {
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    // Skipping must come before anything is created, as the later steps would fail where the
    // system cannot make a FIFO or a link.
    if (kind == Kind::Fifo && !TestFileSystem::CanMakeFifos())
        QSKIP(TestFileSystem::NoFifosHere);
    if ((kind == Kind::LinkOut || kind == Kind::LinkIn) && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The scanned folder is one level below the temporary one, which leaves room for a link target
    // outside the scan that is still removed with the rest.
    QVERIFY(QDir(root.path()).mkdir(u"work"_s));
    const QString work = root.filePath(u"work"_s);
    const QString path = work + u'/' + name;
    switch (kind) {
    case Kind::Results:
        QVERIFY(WriteLines(path, {Line}));
        break;
    case Kind::Utf8:
        QVERIFY(WriteBytes(path, Utf8Lines({Line})));
        break;
    case Kind::NoResults:
        QVERIFY(WriteLines(path, {u"buy chalk"_s}));
        break;
    case Kind::Empty:
        QVERIFY(WriteBytes(path, {}));
        break;
    case Kind::Binary: {
        QByteArray bytes(4096, '\0');
        // 131 is odd, so the products modulo 256 run through every byte value before repeating: 0,
        // 131, 6, 137 and so on. The 4096 bytes hold each value 16 times, zero bytes and line ends
        // among them.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131) % 256);
        QVERIFY(WriteBytes(path, bytes));
        break;
    }
    case Kind::Fifo:
        QVERIFY(TestFileSystem::MakeFifo(path));
        break;
    case Kind::LinkOut:
        QVERIFY(WriteLines(root.filePath(u"outside"_s), {Line}));
        QVERIFY(TestFileSystem::MakeSymbolicLink(root.filePath(u"outside"_s), path));
        break;
    case Kind::LinkIn:
        // The target is itself a results file in the scanned folder and is read under its own
        // name.
        QVERIFY(WriteLines(work + u"/real"_s, {Line}));
        QVERIFY(TestFileSystem::MakeSymbolicLink(work + u"/real"_s, path));
        break;
    case Kind::Huge: {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(Cp1251Lines({Line})) > 0);
        QVERIFY(f.resize(100 * 1024 * 1024)); // sparse: cheap to make
        break;
    }
    case Kind::Folder:
        QVERIFY(QDir(work).mkdir(name));
        QVERIFY(WriteLines(path + u"/PC9"_s, {Line}));
        break;
    }

    const FolderScan scan = ResultsFolder(work).scan();
    QVERIFY(scan.readable);
    QFETCH(bool, chosen);
    QFETCH(std::optional<Reason>, note);
    QCOMPARE(scan.computers.contains(name), chosen);
    // The link inside the folder is not chosen, yet one record is expected: the one from its
    // target "real". Two would mean the link had been followed as well.
    QCOMPARE(scan.records.size(), chosen ? 1 : kind == Kind::LinkIn ? 1 : 0);
    if (chosen)
        QCOMPARE(scan.records.first().pupil, u"Петров П."_s);
    QList<SkippedFile> expectedNotes;
    if (note)
        expectedNotes.append(SkippedFile{name, *note});
    // The whole list is compared, so a note about another file, such as the link's target, fails
    // the test too.
    QCOMPARE(scan.skipped, expectedNotes);
}

void TestJournalFolder::capsTheSize_data() {
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<UntrustedFile::Status>("status");
    QTest::newRow("at the cap") << 0 << UntrustedFile::Status::Read;
    QTest::newRow("one byte beyond") << 1 << UntrustedFile::Status::TooLarge;
}

// The cap is set to the exact length of one line. With 0 extra bytes the file fits; with 1 it is
// too large, so the limit itself still counts as within.
void TestJournalFolder::capsTheSize() {
    QTemporaryDir dir;
    const QByteArray line = Cp1251Lines({Line});
    QFETCH(int, extraBytes);
    QVERIFY(WriteBytes(dir.filePath(u"PC1"_s), line + QByteArray(extraBytes, '\n')));
    QByteArray bytes;
    // The content arrives in pieces through the callback, and the status is known only after the
    // last of them.
    const auto status = UntrustedFile::read(dir.filePath(u"PC1"_s), {.sizeCap = line.size()},
                                            [&](QByteArrayView chunk) { bytes += chunk; });
    QTEST(status, "status");
    // What lies within the cap is handed on either way.
    QCOMPARE(bytes, line);
}

// An empty filler means a hole of zero bytes made by resizing; otherwise the filler is repeated
// until the gap is full.
void TestJournalFolder::readsBigFilesWhole_data() {
    QTest::addColumn<qint64>("gap"); // bytes of nothing between the two results lines
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<StrayLine::Reason>("strayReason");
    QTest::newRow("20 MB of zero bytes in one line")
        << qint64(20) * 1024 * 1024 << QByteArray() << StrayLine::Reason::TooLong;
    // The filler is 100 bytes with its CRLF, so the gap holds about 209,700 short lines, each a
    // stray for want of a grade rather than for its length.
    QTest::newRow("20 MB of stray lines")
        << qint64(20) * 1024 * 1024 << QByteArray(98, 'x') + "\r\n"
        << StrayLine::Reason::NoGrade;
    // One byte above the cap is enough to make the line too long.
    QTest::newRow("a line just over the line cap")
        << qint64(ResultsFile::LineCap + 1) << QByteArray("y") << StrayLine::Reason::TooLong;
}

// A file far beyond any computer's results still gives every result it holds: one pupil at its
// start and one at its end, whatever lies between.
void TestJournalFolder::readsBigFilesWhole() {
    QFETCH(qint64, gap);
    QFETCH(QByteArray, filler);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"PC1"_s);
    {
        // The inner scope closes the file, which flushes it, before the folder is scanned.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(Cp1251Lines({Line})) > 0);
        if (filler.isEmpty()) {
            QVERIFY(f.resize(f.size() + gap)); // sparse: cheap to make
            // Resizing does not move the write position. Without the seek the last result would
            // land at the start of the gap instead of after it.
            QVERIFY(f.seek(f.size()));
        } else {
            // A block is just over 64 KiB and holds whole fillers: 100 bytes repeated 656 times
            // make 65,600. The last write is cut to what remains, so the gap has exactly the
            // length asked for.
            const QByteArray block = filler.repeated(int(64 * 1024 / filler.size()) + 1);
            for (qint64 written = 0; written < gap; written += block.size())
                QVERIFY(f.write(block.left(qMin<qint64>(block.size(), gap - written))) > 0);
        }
        // The leading CRLF ends whatever fills the gap. Without it the second pupil's line would
        // be the tail of the filler line and be lost with it.
        QVERIFY(f.write("\r\n" +
                        Cp1251Lines({RussianLine(u"Ли Л. (9)"_s, u"2024-3-2 9:5"_s, 30, 10)})) > 0);
    }
    const FolderScan scan = ResultsFolder(dir.path()).scan();
    QStringList pupils;
    for (const ResultRecord& r : scan.records)
        pupils.append(r.pupil);
    QCOMPARE(pupils, (QStringList{u"Петров П."_s, u"Ли Л."_s}));
    QVERIFY(scan.skipped.isEmpty());
    QVERIFY(scan.strayCount >= 1);
    // A stray line is listed shortened, however long it was, with the reason it is one.
    QFETCH(StrayLine::Reason, strayReason);
    for (const StrayLine& stray : scan.strays) {
        QVERIFY(stray.text.size() <= 201);
        QCOMPARE(stray.reason, strayReason);
    }
}

void TestJournalFolder::keepsWhatPrecedesTheReadCap_data() {
    QTest::addColumn<int>("beyondTwoLines"); // the read cap, in bytes after the second line
    QTest::addColumn<int>("results");
    QTest::addColumn<bool>("readInPart");
    // The cap falls exactly on a line end, so both lines are whole, but a third follows and the
    // file still counts as read in part.
    QTest::newRow("cap after the second line") << 0 << 2 << true;
    QTest::newRow("cap in the third line") << 10 << 2 << true;
    QTest::newRow("cap at the end of the file") << -1 << 3 << false;
}

// An enormous file is read up to the read cap: the results before it are kept, the half line at
// the cap is neither a result nor a stray line, and the file is listed as read in part.
void TestJournalFolder::keepsWhatPrecedesTheReadCap() {
    QTemporaryDir dir;
    const QByteArray two = Cp1251Lines({Line, Line});
    const QByteArray all = two + Cp1251Lines({Line});
    QVERIFY(WriteBytes(dir.filePath(u"PC1"_s), all));
    QFETCH(int, beyondTwoLines);
    // A negative value stands for the full file size, where nothing is left unread and no note is
    // due.
    const qint64 cap = beyondTwoLines < 0 ? all.size() : two.size() + beyondTwoLines;
    const FolderScan scan = ResultsFolder(dir.path(), cap).scan();
    // The three lines are identical and still count as separate results; nothing merges
    // duplicates.
    QTEST(int(scan.records.size()), "results");
    QCOMPARE(scan.strayCount, 0);
    // The half line at the cap must not surface as a record marked as cut short either; that mark
    // is for a last line the file itself leaves unfinished.
    for (const ResultRecord& r : scan.records)
        QVERIFY(!r.mayBeCutShort);
    QFETCH(bool, readInPart);
    QList<SkippedFile> expectedNotes;
    if (readInPart)
        expectedNotes.append(SkippedFile{u"PC1"_s, Reason::ReadInPart});
    QCOMPARE(scan.skipped, expectedNotes);
}

// The program writes a results line in one go, but a look may come between its bytes on a
// network folder: the last line, cut short, reads as a grade of 1 until it is whole.
void TestJournalFolder::readsALastLineAgainOnceWhole() {
    QTemporaryDir dir;
    const QString pc1 = dir.filePath(u"PC1"_s);
    const QString tenLine = RussianLine(u"Ли Л. (9)"_s, u"2024-3-2 9:5"_s, 30, 10);
    QVERIFY(WriteBytes(pc1, Cp1251Lines({Line, tenLine}).chopped(3)));
    // One object for both scans, so that the second meets what the first remembered of the
    // unfinished line.
    ResultsFolder folder(dir.path());
    const FolderScan cut = folder.scan();
    QCOMPARE(cut.records.size(), 2);
    QCOMPARE(cut.records.last().grade, 1);
    QVERIFY(cut.records.last().mayBeCutShort);
    QVERIFY(!cut.records.first().mayBeCutShort);

    // These are the three bytes chopped off above, so the file now ends in a whole line with a
    // grade of 10.
    QVERIFY(WriteBytes(pc1, "0\r\n", QIODevice::Append));
    const FolderScan whole = folder.scan();
    QVERIFY(whole.changed);
    // Still two records: the completed line replaces its earlier reading and is not added beside
    // it.
    QCOMPARE(whole.records.size(), 2);
    QCOMPARE(whole.records.last().grade, 10);
    QVERIFY(!whole.records.last().mayBeCutShort);
}

// A path that does not exist and a path to a regular file both give an unreadable scan rather than
// an empty folder.
void TestJournalFolder::unreadableFolder() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s), {Line}));
    QVERIFY(!ResultsFolder(dir.filePath(u"missing"_s)).scan().readable);
    QVERIFY(!ResultsFolder(dir.filePath(u"PC1"_s)).scan().readable);
}

void TestJournalFolder::readsAgainOnlyWhatChanged() {
    QTemporaryDir dir;
    const QString pc1 = dir.filePath(u"PC1"_s);
    QVERIFY(WriteLines(pc1, {Line}));
    ResultsFolder folder(dir.path());
    QCOMPARE(folder.scan().records.size(), 1);

    // Nothing was written since the first scan, so this one must report no change.
    QVERIFY(!folder.scan().changed);

    QVERIFY(AppendLines(pc1, {Line, u"noise"_s}));
    const FolderScan grown = folder.scan();
    QVERIFY(grown.changed);
    QCOMPARE(grown.records.size(), 2);
    // Line numbers count from 1 over the whole file: the old line is 1, the appended result 2 and
    // the noise 3, although the last two arrived later.
    QCOMPARE(grown.strays,
             (QList<StrayLine>{StrayLine{u"PC1"_s, 3, u"noise"_s, StrayLine::Reason::NoGrade}}));

    // Writing no lines empties the file. Its earlier records must go, and the computer with them,
    // instead of lingering from the previous scan.
    QVERIFY(WriteLines(pc1, {}));
    const FolderScan truncated = folder.scan();
    QVERIFY(truncated.changed);
    QVERIFY(truncated.records.isEmpty());
    QVERIFY(truncated.computers.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournalFolder)
#include "tst_journal_folder.moc"

// Which files of a working folder are results files, and that nothing in a shared folder can
// hang the journal or lead it out of the folder.

#include "JournalFixture.h"
#include "ResultsFolder.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString Line = RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8);

enum class Kind { Results, NoResults, Binary, Fifo, LinkOut, LinkIn, Huge, Folder, Hidden };

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(UntrustedFile::Status)

class TestJournalFolder : public QObject {
    Q_OBJECT
private slots:
    void choosesResultsFiles_data();
    void choosesResultsFiles();
    void capsTheSize_data();
    void capsTheSize();
    void unreadableFolder();
    void readsAgainOnlyWhatChanged();
};

void TestJournalFolder::choosesResultsFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<UntrustedFile::Status>("skipped"); // Read: no note

    using S = UntrustedFile::Status;
    QTest::newRow("results file") << u"PC1"_s << Kind::Results << true << S::Read;
    QTest::newRow("protocol") << u"Protokol"_s << Kind::Results << false << S::Read;
    QTest::newRow("protocol, other case") << u"PROTOKOL"_s << Kind::Results << false << S::Read;
    QTest::newRow("class list") << u"8А.kl"_s << Kind::Results << false << S::Read;
    QTest::newRow("title picture") << u"bor6.bmp"_s << Kind::Results << false << S::Read;
    QTest::newRow("illustration") << u"2.Bmp"_s << Kind::Results << false << S::Read;
    QTest::newRow("no results line") << u"notes.txt"_s << Kind::NoResults << false << S::Read;
    QTest::newRow("binary") << u"PC2"_s << Kind::Binary << false << S::Read;
    QTest::newRow("FIFO") << u"PC3"_s << Kind::Fifo << false << S::NotRegular;
    QTest::newRow("link out of the folder") << u"PC4"_s << Kind::LinkOut << false << S::Link;
    QTest::newRow("link inside the folder") << u"PC5"_s << Kind::LinkIn << false << S::Link;
    QTest::newRow("100 MB") << u"PC6"_s << Kind::Huge << false << S::TooLarge;
    QTest::newRow("subfolder") << u"PC7"_s << Kind::Folder << false << S::Read;
    QTest::newRow("hidden") << u".PC8"_s << Kind::Hidden << false << S::Read;
}

void TestJournalFolder::choosesResultsFiles() {
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir(u"work"_s));
    const QString work = root.filePath(u"work"_s);
    const QString path = work + u'/' + name;
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case Kind::Results:
    case Kind::Hidden:
        QVERIFY(WriteLines(path, {Line}));
        break;
    case Kind::NoResults:
        QVERIFY(WriteLines(path, {u"buy chalk"_s}));
        break;
    case Kind::Binary: {
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131) % 256);
        QVERIFY(WriteBytes(path, bytes));
        break;
    }
    case Kind::Fifo:
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
        break;
    case Kind::LinkOut:
        QVERIFY(WriteLines(root.filePath(u"outside"_s), {Line}));
        QVERIFY(QFile::link(root.filePath(u"outside"_s), path));
        break;
    case Kind::LinkIn:
        QVERIFY(WriteLines(work + u"/real"_s, {Line}));
        QVERIFY(QFile::link(work + u"/real"_s, path));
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
    QFETCH(UntrustedFile::Status, skipped);
    QCOMPARE(scan.computers.contains(name), chosen);
    QCOMPARE(scan.records.size(), chosen ? 1 : kind == Kind::LinkIn ? 1 : 0);
    QList<SkippedFile> expectedNotes;
    if (skipped != UntrustedFile::Status::Read)
        expectedNotes.append(SkippedFile{name, skipped});
    QCOMPARE(scan.skipped, expectedNotes);
}

void TestJournalFolder::capsTheSize_data() {
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<UntrustedFile::Status>("status");
    QTest::newRow("at the cap") << 0 << UntrustedFile::Status::Read;
    QTest::newRow("one byte beyond") << 1 << UntrustedFile::Status::TooLarge;
}

void TestJournalFolder::capsTheSize() {
    QTemporaryDir dir;
    const QByteArray line = Cp1251Lines({Line});
    QFETCH(int, extraBytes);
    QVERIFY(WriteBytes(dir.filePath(u"PC1"_s), line + QByteArray(extraBytes, '\n')));
    const auto contents = UntrustedFile::read(dir.filePath(u"PC1"_s), line.size());
    QTEST(contents.status, "status");
    if (contents.status == UntrustedFile::Status::Read)
        QCOMPARE(contents.bytes, line);
}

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

    QVERIFY(!folder.scan().changed);

    QVERIFY(AppendLines(pc1, {Line, u"noise"_s}));
    const FolderScan grown = folder.scan();
    QVERIFY(grown.changed);
    QCOMPARE(grown.records.size(), 2);
    QCOMPARE(grown.strays, (QList<StrayLine>{StrayLine{u"PC1"_s, 3, u"noise"_s}}));

    QVERIFY(WriteLines(pc1, {}));
    const FolderScan truncated = folder.scan();
    QVERIFY(truncated.changed);
    QVERIFY(truncated.records.isEmpty());
    QVERIFY(truncated.computers.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournalFolder)
#include "tst_journal_folder.moc"

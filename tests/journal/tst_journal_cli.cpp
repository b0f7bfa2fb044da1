// `termiko-journal --csv` and `--xlsx`, run as a script would run them: no window, no display
// needed, the CSV on standard output or the workbook in its file, stray lines on standard error,
// and an exit status to act on.

#include "JournalFixture.h"
#include "XlsxReading.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Starts the built journal program as a child process and judges it by what a script would see:
// exit status, standard output, standard error and the files left behind. Most tests lay out a
// temporary working folder, hand its path or its place as current folder to Journal(), and compare
// the Run that comes back. Where a test has a partner ending in _data, Qt Test runs it once per
// row, and QFETCH takes that row's values.
struct Run {
    // Stays -1 when the program fails to start, crashes or runs out of time. The tests expect 0, 1
    // or 2, so such a run fails their first comparison.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Copies the test's own environment, strips what could give the program a display, and waits for
// it to end. An empty workingDir leaves the program in the directory the test itself was started
// from.
Run Journal(const QStringList& arguments, const QString& workingDir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A script on a server: there is no display at all.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    // A test run may itself set a platform such as offscreen. Passed on, it would let a windowed
    // start succeed without a display and hide the very failure looked for here.
    env.remove(u"QT_QPA_PLATFORM"_s);
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    // JOURNAL has to expand to a string literal, the program's path. The arguments go over as a
    // list with no shell between, so spaces in a temporary path need no quoting.
    p.start(QStringLiteral(JOURNAL), arguments);
    Run run;
    // False from waitForFinished covers a failed start as well as the 30 seconds running out.
    // Leaving early destroys the QProcess, which kills a program still running.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

} // namespace

class TestJournalCli : public QObject {
    Q_OBJECT
private slots:
    void writesCsv_data();
    void writesCsv();
    void readsEveryResultsFile();
    void unreadableFolder_data();
    void unreadableFolder();
    void writesXlsx_data();
    void writesXlsx();
    void xlsxNotIntoWorkingFolder();
    void helpAndVersion_data();
    void helpAndVersion();
};

void TestJournalCli::writesCsv_data() {
    QTest::addColumn<bool>("folderGiven");
    QTest::newRow("folder argument") << true;
    QTest::newRow("current folder") << false;
}

void TestJournalCli::writesCsv() {
    QTemporaryDir dir;
    // The bracketed end of the name becomes the class column, and 2024-3-1 9:5 comes out padded as
    // 2024-03-01 09:05.
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s),
                       {RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8, 431), u"кофе"_s,
                        RussianLine(u"Ли (9)"_s, u"2024-3-1 9:6"_s, 3, 1, 60)}));
    QVERIFY(WriteLines(dir.filePath(u"PC2"_s),
                       {u"oops"_s, RussianLine(u"Ан (8)"_s, u"2024-3-1 9:0"_s, 30, 10, 99)}));
    QVERIFY(WriteLines(dir.filePath(u"Protokol"_s), {u"not a results file"_s}));

    QFETCH(bool, folderGiven);
    // Without the argument the program has to take its current folder, so dir is passed as the
    // working directory instead.
    const Run run =
        folderGiven ? Journal({u"--csv"_s, dir.path()}) : Journal({u"--csv"_s}, dir.path());
    QCOMPARE(run.status, 0);
    // Rows follow the time of the test, not the file: PC2's 09:00 comes before PC1's 09:05 and
    // 09:06.
    QCOMPARE(run.out, u"computer,pupil,class,date,score,grade,seconds\r\n"
                      "PC2,Ан,8,2024-03-01 09:00,30,10,99\r\n"
                      "PC1,Петров П.,8,2024-03-01 09:05,22,8,431\r\n"
                      "PC1,Ли,9,2024-03-01 09:06,3,1,60\r\n"_s.toUtf8());
    QCOMPARE(run.err, QByteArray("PC1:2: not a results line (no grade at its end)\n"
                                 "PC2:1: not a results line (no grade at its end)\n"));
}

// Results files as a classroom leaves them: one saved again as UTF-8, the one of a computer with
// no name, which is hidden, and one whose last line has no line end yet.
void TestJournalCli::readsEveryResultsFile() {
    QTemporaryDir dir;
    QVERIFY(
        WriteBytes(dir.filePath(u"PC1"_s),
                   Utf8Lines({RussianLine(u"Ковалёва Ё. (8)"_s, u"2024-3-1 9:1"_s, 22, 8)}, true)));
    QVERIFY(WriteLines(dir.filePath(u".hidden"_s),
                       {RussianLine(u"Ли (9)"_s, u"2024-3-1 9:2"_s, 3, 1, 60)}));
    // The three bytes cut off are the last digit and the line end, so the grade 10 is read as 1.
    // The row is still written, and standard error carries the warning.
    QVERIFY(WriteBytes(
        dir.filePath(u"PC2"_s),
        Cp1251Lines({RussianLine(u"Ан (8)"_s, u"2024-3-1 9:3"_s, 30, 10, 99)}).chopped(3)));
    const Run run = Journal({u"--csv"_s, dir.path()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, u"computer,pupil,class,date,score,grade,seconds\r\n"
                      "PC1,Ковалёва Ё.,8,2024-03-01 09:01,22,8,300\r\n"
                      ".hidden,Ли,9,2024-03-01 09:02,3,1,60\r\n"
                      "PC2,Ан,8,2024-03-01 09:03,30,1,99\r\n"_s.toUtf8());
    QCOMPARE(run.err, QByteArray("PC2:1: no line end, may be cut short\n"));
}

void TestJournalCli::unreadableFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("csv, missing") << u"missing"_s << false;
    QTest::newRow("csv, a file, not a folder") << u"PC1"_s << false;
    QTest::newRow("xlsx, missing") << u"missing"_s << true;
    QTest::newRow("xlsx, a file, not a folder") << u"PC1"_s << true;
}

void TestJournalCli::unreadableFolder() {
    // The workbook's target lies in a second folder, since a target inside the working folder is
    // refused for a reason of its own.
    QTemporaryDir dir, out;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s), {u"x"_s}));
    QFETCH(QString, folder);
    QFETCH(bool, xlsx);
    const QString workbook = out.filePath(u"j.xlsx"_s);
    const Run run = xlsx ? Journal({u"--xlsx"_s, workbook, dir.filePath(folder)})
                         : Journal({u"--csv"_s, dir.filePath(folder)});
    // Status 2 tells a script that the folder could not be read; a refused workbook target gives
    // 1.
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains(QFile::encodeName(dir.filePath(folder))));
    QVERIFY(!QFile::exists(workbook));
}

void TestJournalCli::writesXlsx_data() {
    QTest::addColumn<bool>("folderGiven");
    QTest::addColumn<bool>("joined");
    QTest::newRow("folder argument") << true << false;
    QTest::newRow("current folder") << false << false;
    QTest::newRow("--xlsx=FILE in one argument") << true << true;
}

// No display, nothing on standard output, and the workbook in the file named, with the class
// list's pupil who took no test.
void TestJournalCli::writesXlsx() {
    QTemporaryDir dir, out;
    QVERIFY(WriteLines(dir.filePath(u"8.kl"_s), {u"Ан"_s, u"Петров П."_s}));
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s),
                       {RussianLine(u"Петров П. (8)"_s, u"2024-3-1 9:5"_s, 22, 8, 431)}));
    const QString workbook = out.filePath(u"j.xlsx"_s);
    QFETCH(bool, folderGiven);
    QFETCH(bool, joined);
    const QStringList option =
        joined ? QStringList{u"--xlsx="_s + workbook} : QStringList{u"--xlsx"_s, workbook};
    const Run run =
        folderGiven ? Journal(option + QStringList{dir.path()}) : Journal(option, dir.path());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const XlsxReading::Workbook book = XlsxReading::Read(workbook);
    QCOMPARE(book.sheets.size(), 1);
    // Ан stands in the class list alone and still gets row 2. Петров П., who is in the list and
    // has a result, appears once, in row 3, with his 431 seconds in column F.
    QCOMPARE(book.sheets.first().text(u"B2"_s), u"Ан"_s);
    QCOMPARE(book.sheets.first().text(u"B3"_s), u"Петров П."_s);
    QCOMPARE(book.sheets.first().text(u"F3"_s), u"431"_s);
}

// The journal only reads the working folder, even when a script asks it to write there.
void TestJournalCli::xlsxNotIntoWorkingFolder() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s),
                       {RussianLine(u"Ан (8)"_s, u"2024-3-1 9:5"_s, 22, 8, 431)}));
    const Run run = Journal({u"--xlsx"_s, dir.filePath(u"j.xlsx"_s), dir.path()});
    QCOMPARE(run.status, 1);
    QVERIFY(!run.err.isEmpty());
    // Hidden files are listed too, so a temporary file left by a refused write would also fail
    // this.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"PC1"_s});
}

void TestJournalCli::helpAndVersion_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("mentions");
    QTest::newRow("help, csv") << u"--help"_s << QByteArray("--csv");
    QTest::newRow("help, xlsx") << u"--help"_s << QByteArray("--xlsx <FILE>");
    QTest::newRow("version") << u"--version"_s << QByteArray("termiko-journal");
}

void TestJournalCli::helpAndVersion() {
    QFETCH(QString, option);
    const Run run = Journal({option});
    QCOMPARE(run.status, 0);
    QFETCH(QByteArray, mentions);
    QVERIFY2(run.out.contains(mentions), run.out.constData());
}

// The test runs on a QCoreApplication, so it needs no display either.
QTEST_GUILESS_MAIN(TestJournalCli)
#include "tst_journal_cli.moc"

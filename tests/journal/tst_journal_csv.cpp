// The CSV a spreadsheet receives, byte for byte, and the order of its rows.

#include "CsvCommand.h"
#include "CsvWriter.h"
#include "JournalFixture.h"
#include "TestFileSystem.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the CSV on two levels: the quoting and formula tests build a ResultRecord in memory and
// compare the bytes CsvWriter returns, while the others write results files into a temporary
// folder, run CsvCommand over it and read the CSV from one buffer and the messages from the other.
// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row,
// so the two names must change together. The tests share no state and do not depend on their
// order.
class TestJournalCsv : public QObject {
    Q_OBJECT
private slots:
    void quotesFields_data();
    void quotesFields();
    void keepsFormulasFromRunning_data();
    void keepsFormulasFromRunning();
    void ordersByTimeComputerAndLine();
    void fileNamesNeverDriveTheTerminal_data();
    void fileNamesNeverDriveTheTerminal();
    void reportsWhatMayBeMissing_data();
    void reportsWhatMayBeMissing();
};

// A comma, a double quote or a carriage return puts the field in quotes; brackets and an
// apostrophe leave it bare.
void TestJournalCsv::quotesFields_data() {
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain, Cyrillic in UTF-8") << u"Петров П.П."_s << u"Петров П.П."_s.toUtf8();
    QTest::newRow("comma") << u"Ким, Ли"_s << QByteArray("\"Ким, Ли\"");
    // The enclosing pair comes on top of the doubled inner quotes, so the field opens with three
    // in a row: one enclosing, two for the pupil's own.
    QTest::newRow("quotes doubled") << u"\"Ли\" Ким"_s << QByteArray("\"\"\"Ли\"\" Ким\"");
    QTest::newRow("carriage return") << u"Ли\rКим"_s << QByteArray("\"Ли\rКим\"");
    QTest::newRow("brackets and apostrophe") << u"О'Нил (мл.)"_s << QByteArray("О'Нил (мл.)");
}

void TestJournalCsv::quotesFields() {
    QFETCH(QString, pupil);
    QFETCH(QByteArray, field);
    ResultRecord r;
    r.computer = u"PC1"_s;
    r.pupil = pupil;
    r.className = u"8.А"_s;
    r.when = QDateTime(QDate(2002, 5, 7), QTime(9, 5), Qt::UTC);
    r.score = -2;
    r.grade = 0;
    r.seconds = 600;
    // Header and row both end in CRLF. The row also pins the padded time (9:05 becomes 09:05) and
    // the negative score, which stays a bare number.
    const QByteArray expected = "computer,pupil,class,date,score,grade,seconds\r\n"
                                "PC1," +
                                field + "," + u"8.А"_s.toUtf8() + ",2002-05-07 09:05,-2,0,600\r\n";
    QCOMPARE(CsvWriter::document({r}), expected);
}

// A text cell that begins with =, +, -, @, a tab or a carriage return gets an apostrophe in front,
// whether it is the computer, the pupil or the class.
void TestJournalCsv::keepsFormulasFromRunning_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("cells"); // the row up to the date
    // Guard and quoting combine: the apostrophe goes inside the enclosing quotes, and the name's
    // own quotes are doubled as usual.
    QTest::newRow("equals sign in the name")
        << u"PC1"_s << u"=HYPERLINK(\"http://x\",\"Ан\")"_s << u"8"_s
        << u"PC1,\"'=HYPERLINK(\"\"http://x\"\",\"\"Ан\"\")\",8,"_s.toUtf8();
    QTest::newRow("plus sign") << u"PC1"_s << u"+1+2"_s << u"8"_s << QByteArray("PC1,'+1+2,8,");
    QTest::newRow("minus sign") << u"PC1"_s << u"-2+3"_s << u"8"_s << QByteArray("PC1,'-2+3,8,");
    QTest::newRow("at sign") << u"PC1"_s << u"@SUM(1)"_s << u"8"_s << QByteArray("PC1,'@SUM(1),8,");
    // A tab calls for the apostrophe but not for quotes; the carriage return in the next row calls
    // for both.
    QTest::newRow("tab") << u"PC1"_s << u"\t=1"_s << u"8"_s << QByteArray("PC1,'\t=1,8,");
    QTest::newRow("carriage return, quoted")
        << u"PC1"_s << u"\r=1"_s << u"8"_s << QByteArray("PC1,\"'\r=1\",8,");
    QTest::newRow("in the class") << u"PC1"_s << u"Ан"_s << u"=1"_s << u"PC1,Ан,'=1,"_s.toUtf8();
    QTest::newRow("in the computer's name")
        << u"-PC"_s << u"Ан"_s << u"8"_s << u"'-PC,Ан,8,"_s.toUtf8();
    // The first character alone decides: an equals sign or a minus further along leaves the cell
    // as it was.
    QTest::newRow("not at the start")
        << u"PC1"_s << u"Ан=Ли"_s << u"8-А"_s << u"PC1,Ан=Ли,8-А,"_s.toUtf8();
}

// A text cell a spreadsheet would run as a formula is written as text; the negative score
// beside it is still a number.
void TestJournalCsv::keepsFormulasFromRunning() {
    ResultRecord r;
    QFETCH(QString, computer);
    QFETCH(QString, pupil);
    QFETCH(QString, className);
    r.computer = computer;
    r.pupil = pupil;
    r.className = className;
    r.when = QDateTime(QDate(2002, 5, 7), QTime(9, 5), Qt::UTC);
    r.score = -3;
    r.seconds = 600;
    QFETCH(QByteArray, cells);
    // The grade is not set above, so the 0 before the seconds is ResultRecord's default.
    QCOMPARE(CsvWriter::row(r), cells + "2002-05-07 09:05,-3,0,600\r\n");
}

void TestJournalCsv::ordersByTimeComputerAndLine() {
    QTemporaryDir dir;
    // PC-B's first line and PC-A's second line were written in the same minute.
    QVERIFY(WriteLines(dir.filePath(u"PC-A"_s),
                       {RussianLine(u"Late (8)"_s, u"2024-3-1 10:0"_s, 1, 0),
                        RussianLine(u"Same-A (8)"_s, u"2024-3-1 9:0"_s, 2, 1),
                        RussianLine(u"Same-A2 (8)"_s, u"2024-3-1 9:0"_s, 3, 1)}));
    QVERIFY(WriteLines(dir.filePath(u"PC-B"_s),
                       {RussianLine(u"Same-B (8)"_s, u"2024-3-1 9:0"_s, 4, 2),
                        RussianLine(u"Early (8)"_s, u"2023-12-30 23:0"_s, 5, 2)}));
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    QCOMPARE(CsvCommand::run(dir.path(), out, err), 0);
    QStringList pupils;
    const QList<QByteArray> lines = out.data().split('\n');
    for (qsizetype i = 1; i < lines.size() - 1; ++i)
        pupils.append(QString::fromUtf8(lines[i].split(',').value(1)));
    QCOMPARE(pupils, (QStringList{u"Early"_s, u"Same-A"_s, u"Same-A2"_s, u"Same-B"_s, u"Late"_s}));
    QVERIFY(err.data().isEmpty());
}

void TestJournalCsv::fileNamesNeverDriveTheTerminal_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("escape sequences that set the title and clear the screen")
        << u"PC\x1b]0;owned\x07\x1b[2J"_s << QByteArray("PC\\x1b]0;owned\\x07\\x1b[2J");
    QTest::newRow("a CR that overwrites the line")
        << u"PC\rall fine"_s << QByteArray("PC\\x0dall fine");
    QTest::newRow("a line feed that fakes a line")
        << u"PC\nall fine"_s << QByteArray("PC\\x0aall fine");
    QTest::newRow("a right-to-left override") << u"PC\u202E1"_s << QByteArray("PC\\u202e1");
}

// A results file's name goes to the standard error stream with its stray lines; whatever the
// name holds, the terminal gets no control character but the line ends of the messages.
void TestJournalCsv::fileNamesNeverDriveTheTerminal() {
    QFETCH(QString, computer);
    QFETCH(QByteArray, shown);
    if (!TestFileSystem::CanStoreName(computer.toUtf8()))
        QSKIP("Windows allows no control character in a file name");
    QTemporaryDir dir;
    QVERIFY(
        WriteLines(dir.filePath(computer),
                   {u"not a results line"_s, RussianLine(u"Ann (8)"_s, u"2024-3-1 9:0"_s, 2, 1)}));
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // A stray line is reported but does not make the command fail: the exit code stays 0.
    QCOMPARE(CsvCommand::run(dir.path(), out, err), 0);
    QCOMPARE(err.data(), shown + ":1: not a results line (no grade at its end)\n");
}

void TestJournalCsv::reportsWhatMayBeMissing_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain name") << u"PC1"_s << QByteArray("PC1");
    QTest::newRow("name with an escape sequence") << u"PC\x1b[2J"_s << QByteArray("PC\\x1b[2J");
}

// Standard error says, by computer and line, what a script's CSV may lack or hold wrongly: a
// stray line, a last line that may be cut short, and a file with no results line at all.
void TestJournalCsv::reportsWhatMayBeMissing() {
    QFETCH(QString, computer);
    QFETCH(QByteArray, shown);
    if (!TestFileSystem::CanStoreName(computer.toUtf8()))
        QSKIP("Windows allows no control character in a file name");
    QTemporaryDir dir;
    // Chopping three bytes takes the 0 and the CRLF off the last line, so its grade of 10 reads as
    // 1.
    QVERIFY(WriteBytes(dir.filePath(computer),
                       Cp1251Lines({u"noise"_s, RussianLine(u"Ан (8)"_s, u"2024-3-1 9:0"_s, 30, 10),
                                    RussianLine(u"Ли (8)"_s, u"2024-3-1 9:1"_s, 30, 10)})
                           .chopped(3)));
    QVERIFY(WriteLines(dir.filePath(u"PC0"_s), {u"buy chalk"_s}));
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    QCOMPARE(CsvCommand::run(dir.path(), out, err), 0);
    // Messages about lines come before those about whole files, although PC0 sorts before PC1. The
    // line in PC0 gets no message of its own, as the file is reported once as a whole.
    QCOMPARE(err.data(), shown + ":1: not a results line (no grade at its end)\n" + shown +
                             ":3: no line end, may be cut short\nPC0: no results line\n");
    // The result is in the CSV as read, its grade a number.
    QVERIFY(out.data().endsWith(",2024-03-01 09:01,30,1,300\r\n"));
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestJournalCsv)
#include "tst_journal_csv.moc"

// The teacher's workbook read back as a spreadsheet reads it: a sheet a class in the order of the
// class lists, the absent pupils, numbers and dates that are numbers, and names that stay text.

#include "ClassRosters.h"
#include "ClassSheets.h"
#include "JournalFixture.h"
#include "ProtocolFixture.h"
#include "SheetNames.h"
#include "TestFileSystem.h"
#include "XlsxCommand.h"
#include "XlsxExport.h"
#include "XlsxReading.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestJournalXlsx : public QObject {
    Q_OBJECT
private slots:
    void sheetsFollowTheClassLists();
    void numbersAndDates();
    void textStaysText_data();
    void textStaysText();
    void untrustedClassLists_data();
    void untrustedClassLists();
    void sheetNames_data();
    void sheetNames();
    void replacesOnlyWhenWhole_data();
    void replacesOnlyWhenWhole();
    void analysisSheetOfTheWholeFolder();
    void marksEachAttempt();
};

// 8a's list in Windows-1251 and 7b's in UTF-8 with a byte-order mark; class 5 has no list.
void TestJournalXlsx::sheetsFollowTheClassLists() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"8a.kl"_s),
                       {u"Яковлев Я."_s, u"Ан А."_s, u""_s, u"Борисова Б."_s, u"Ан А."_s}));
    QVERIFY(WriteBytes(dir.filePath(u"7b.kl"_s), Utf8Lines({u"Ковалёва Ё."_s}, true)));
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s),
                       {RussianLine(u"Борисова Б. (8a)"_s, u"2024-3-1 9:0"_s, 20, 7),
                        RussianLine(u"Гость Г. (8a)"_s, u"2024-3-1 9:1"_s, 10, 4),
                        RussianLine(u"Ли (5)"_s, u"2024-3-1 9:2"_s, 3, 1),
                        RussianLine(u"Ан А. (8a)"_s, u"2024-3-2 9:3"_s, 30, 10)}));
    QVERIFY(WriteLines(dir.filePath(u"PC2"_s),
                       {RussianLine(u"Ан А. (8a)"_s, u"2024-3-1 9:4"_s, 25, 9)}));
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"journal.xlsx"_s);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(XlsxCommand::run(xlsx, dir.path(), err), 0);
    QVERIFY2(err.data().isEmpty(), err.data().constData());

    const XlsxReading::Workbook book = XlsxReading::Read(xlsx);
    QCOMPARE(book.sheets.size(), 3);
    QCOMPARE(book.sheets.at(0).name, u"7b"_s);
    QCOMPARE(book.sheets.at(1).name, u"8a"_s);
    QCOMPARE(book.sheets.at(2).name, u"5"_s);

    const XlsxReading::Sheet& b7 = book.sheets.at(0);
    QCOMPARE(b7.text(u"B2"_s), u"Ковалёва Ё."_s);
    QCOMPARE(b7.text(u"E2"_s), u"absent"_s);
    QVERIFY(!b7.cells.contains(u"B3"_s));

    // The list's order, a pupil's results in the order of the results, the blank line and the
    // repeated name left out, and the guest not on the list last.
    const XlsxReading::Sheet& a8 = book.sheets.at(1);
    const QStringList pupils{u"Яковлев Я."_s, u"Ан А."_s, u"Ан А."_s, u"Борисова Б."_s,
                             u"Гость Г."_s};
    for (int i = 0; i < pupils.size(); ++i)
        QCOMPARE(a8.text(u"B%1"_s.arg(i + 2)), pupils.at(i));
    QVERIFY(!a8.cells.contains(u"B7"_s));
    QCOMPARE(a8.text(u"E2"_s), u"absent"_s);
    QCOMPARE(a8.text(u"A2"_s), QString());
    QCOMPARE(a8.text(u"E3"_s), u"9"_s);
    QCOMPARE(a8.text(u"A3"_s), u"PC2"_s);
    QCOMPARE(a8.text(u"E4"_s), u"10"_s);
    QCOMPARE(a8.text(u"A4"_s), u"PC1"_s);
    QCOMPARE(a8.text(u"E6"_s), u"4"_s);
    QCOMPARE(book.sheets.at(2).text(u"B2"_s), u"Ли"_s);
}

void TestJournalXlsx::numbersAndDates() {
    ResultRecord r;
    r.computer = u"PC1"_s;
    r.pupil = u"Петров П."_s;
    r.className = u"8"_s;
    r.when = QDateTime(QDate(2024, 3, 1), QTime(9, 5), Qt::UTC);
    r.score = 22;
    r.grade = 8;
    r.seconds = 431;
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"j.xlsx"_s);
    QVERIFY(XlsxExport::write(xlsx, ClassSheets::arrange({r}, {})));

    const XlsxReading::Workbook book = XlsxReading::Read(xlsx);
    QCOMPARE(book.sheets.size(), 1);
    const XlsxReading::Sheet& sheet = book.sheets.first();
    // 1 March 2024 is day 45352 of the spreadsheets' calendar, 9:05 is 545/1440 of a day.
    const XlsxReading::Cell when = sheet.cells.value(u"C2"_s);
    QVERIFY(when.type.isEmpty() || when.type == u"n"_s);
    QVERIFY2(book.isDate(when), qPrintable(book.dateFormats.value(when.style)));
    QVERIFY(qAbs(when.value.toDouble() - (45352 + 545.0 / 1440)) < 1e-9);
    const QStringList numbers{u"D2"_s, u"E2"_s, u"F2"_s};
    const QStringList values{u"22"_s, u"8"_s, u"431"_s};
    for (int i = 0; i < numbers.size(); ++i) {
        const XlsxReading::Cell c = sheet.cells.value(numbers.at(i));
        QVERIFY(c.type.isEmpty() || c.type == u"n"_s);
        QCOMPARE(c.value, values.at(i));
        QVERIFY(!book.isDate(c));
    }
    QCOMPARE(sheet.cells.value(u"B2"_s).type, u"s"_s);

    // The header row stays in view and carries the filter.
    const QByteArray xml = XlsxReading::Member(xlsx, u"xl/worksheets/sheet1.xml"_s);
    QVERIFY(xml.contains("state=\"frozen\""));
    QVERIFY(xml.contains("<autoFilter ref=\"A1:G2\"/>"));
}

void TestJournalXlsx::textStaysText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("sum") << u"=1+1"_s;
    QTest::newRow("hyperlink") << u"=HYPERLINK(\"http://example.test\",\"Ан\")"_s;
    QTest::newRow("plus") << u"+7 912"_s;
    QTest::newRow("minus") << u"-2+3"_s;
    QTest::newRow("at") << u"@SUM(A1)"_s;
    QTest::newRow("tab") << u"\t=1+1"_s;
    QTest::newRow("carriage return") << u"\r=1+1"_s;
    QTest::newRow("number-like") << u"42"_s;
    QTest::newRow("cyrillic with ё") << u"Ковалёва Ёлка"_s;
    QTest::newRow("like an escaped character") << u"A_x0041_B_x00_"_s;
    QTest::newRow("markup") << u"<b>Ан</b> & \"Ли\""_s;
}

// The name as pupil, computer, class and on the list: in each place a text cell, never a
// formula, whatever the text.
void TestJournalXlsx::textStaysText() {
    QFETCH(QString, name);
    ResultRecord r;
    r.computer = name;
    r.pupil = name;
    r.className = u"8"_s;
    r.when = QDateTime(QDate(2024, 3, 1), QTime(9, 5), Qt::UTC);
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"j.xlsx"_s);
    QVERIFY(
        XlsxExport::write(xlsx, ClassSheets::arrange({r}, {ClassRoster{u"8"_s, {u"Ан"_s, name}}})));

    const XlsxReading::Sheet sheet = XlsxReading::Read(xlsx).sheets.value(0);
    QCOMPARE(sheet.name, u"8"_s);
    for (const QString& ref : {u"A3"_s, u"B3"_s}) {
        const XlsxReading::Cell c = sheet.cells.value(ref);
        QCOMPARE(c.type, u"s"_s);
        QCOMPARE(c.value, name);
        QVERIFY(!c.formula);
    }
    QVERIFY(!XlsxReading::Member(xlsx, u"xl/worksheets/sheet1.xml"_s).contains("<f"));
}

void TestJournalXlsx::untrustedClassLists_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("link out of the folder") << u"link"_s;
    QTest::newRow("FIFO with no writer") << u"fifo"_s;
    QTest::newRow("larger than any class") << u"huge"_s;
}

// A list that is no plain file of the folder, or too large to be one, is no class list: the
// results of the class still make its sheet, with no absent pupils.
void TestJournalXlsx::untrustedClassLists() {
    QTemporaryDir dir, elsewhere;
    const QString list = dir.filePath(u"8.kl"_s);
    QFETCH(QString, kind);
    if (kind == u"link"_s && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    if (kind == u"fifo"_s && !TestFileSystem::CanMakeFifos())
        QSKIP(TestFileSystem::NoFifosHere);
    if (kind == u"link"_s) {
        QVERIFY(WriteLines(elsewhere.filePath(u"8.kl"_s), {u"Чужой Ч."_s}));
        QVERIFY(TestFileSystem::MakeSymbolicLink(elsewhere.filePath(u"8.kl"_s), list));
    } else if (kind == u"fifo"_s) {
        QVERIFY(TestFileSystem::MakeFifo(list));
    } else {
        QVERIFY(WriteBytes(list, QByteArray(9 * 1024 * 1024, 'x')));
    }
    QVERIFY(
        WriteLines(dir.filePath(u"PC1"_s), {RussianLine(u"Ан (8)"_s, u"2024-3-1 9:0"_s, 20, 7)}));

    const QList<ClassRoster> rosters = ClassRosters::read(dir.path());
    for (const ClassRoster& roster : rosters)
        QVERIFY(roster.pupils.isEmpty());
    QTemporaryDir out;
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(XlsxCommand::run(out.filePath(u"j.xlsx"_s), dir.path(), err), 0);
    const XlsxReading::Workbook book = XlsxReading::Read(out.filePath(u"j.xlsx"_s));
    QCOMPARE(book.sheets.size(), 1);
    QCOMPARE(book.sheets.first().text(u"B2"_s), u"Ан"_s);
    QVERIFY(!book.sheets.first().cells.contains(u"B3"_s));
}

void TestJournalXlsx::sheetNames_data() {
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain and Cyrillic")
        << QStringList{u"8a"_s, u"9Б"_s} << QStringList{u"8a"_s, u"9Б"_s};
    QTest::newRow("forbidden characters")
        << QStringList{u"8[a]:*?/\\"_s, u"a\tb"_s} << QStringList{u"8_a______"_s, u"a_b"_s};
    QTest::newRow("apostrophes at the ends") << QStringList{u"'8'a'"_s} << QStringList{u"_8'a_"_s};
    QTest::newRow("empty and History")
        << QStringList{u""_s, u"history"_s} << QStringList{u"_"_s, u"history_"_s};
    QTest::newRow("alike in another case")
        << QStringList{u"8a"_s, u"8A"_s, u"8а"_s, u"8a"_s}
        << QStringList{u"8a"_s, u"8A (2)"_s, u"8а"_s, u"8a (3)"_s};
    QTest::newRow("too long") << QStringList{QString(40, u'Ж'), QString(40, u'Ж')}
                              << QStringList{QString(31, u'Ж'), QString(27, u'Ж') + u" (2)"_s};
    QTest::newRow("never half a character")
        << QStringList{QString(30, u'x') + u"😀"_s} << QStringList{QString(30, u'x')};
}

void TestJournalXlsx::sheetNames() {
    QFETCH(QStringList, classes);
    QFETCH(QStringList, names);
    QCOMPARE(SheetNames::make(classes), names);

    // libxlsxwriter, like a spreadsheet, refuses a workbook with a name it takes for invalid.
    QList<ClassSheet> sheets;
    for (const QString& c : classes)
        sheets.append(ClassSheet{c, {}});
    QTemporaryDir out;
    QVERIFY(XlsxExport::write(out.filePath(u"j.xlsx"_s), sheets));
    QStringList written;
    for (const XlsxReading::Sheet& s : XlsxReading::Read(out.filePath(u"j.xlsx"_s)).sheets)
        written.append(s.name);
    QCOMPARE(written, names);
}

void TestJournalXlsx::replacesOnlyWhenWhole_data() {
    QTest::addColumn<bool>("targetIsFolder");
    QTest::newRow("an earlier export") << false;
    QTest::newRow("a folder of that name") << true;
}

// An earlier file of that name is replaced; a target that cannot be replaced stays as it was,
// and no partial file is left beside it.
void TestJournalXlsx::replacesOnlyWhenWhole() {
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"j.xlsx"_s);
    QFETCH(bool, targetIsFolder);
    QVERIFY(targetIsFolder ? QDir(out.path()).mkdir(u"j.xlsx"_s) : WriteBytes(xlsx, "earlier"));
    QCOMPARE(XlsxExport::write(xlsx, {ClassSheet{u"8"_s, {}}}), !targetIsFolder);
    QCOMPARE(QFileInfo(xlsx).isDir(), targetIsFolder);
    bool permissionsLookedAt = true;
    if (!targetIsFolder) {
        QCOMPARE(XlsxReading::Read(xlsx).sheets.value(0).name, u"8"_s);
        // Readable as the teacher's other new files are, not only by the owner.
        const std::optional<unsigned> mask = TestFileSystem::SetNewFileMask(022);
        QVERIFY(XlsxExport::write(xlsx, {}));
        permissionsLookedAt = mask.has_value();
        if (mask) {
            TestFileSystem::SetNewFileMask(*mask);
            QCOMPARE(QFileInfo(xlsx).permissions() & (QFile::ReadOther | QFile::WriteOther),
                     QFile::ReadOther);
        }
    }
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"j.xlsx"_s});
    if (!permissionsLookedAt)
        QSKIP("replaced whole, but who may read it is not looked at: a new file on Windows takes "
              "the access of its folder, with no permission mask to set");
}

// The protocol's tasks of every class on a last sheet: a row a kind in teaching order, numbers
// as numbers, the header bold and in view; a class of the same name keeps its own sheet.
void TestJournalXlsx::analysisSheetOfTheWholeFolder() {
    QTemporaryDir dir;
    QVERIFY(WriteLines(dir.filePath(u"PC1"_s),
                       {RussianLine(u"Ли (Task analysis)"_s, u"2024-3-1 9:0"_s, 20, 7)}));
    FixtureBlock ru;
    ru.pupil = u"Ли (Task analysis)"_s;
    ru.tasks = {{TaskKind::HeatingOrCooling, 1, 1}, {TaskKind::InternalEnergyTrend, 1, 2}};
    FixtureBlock be;
    be.edition = &BelarusianTexts();
    be.pupil = u"Ан (7б)"_s;
    be.tasks = {{TaskKind::HeatingOrCooling, 0, 1}, {TaskKind::Other, 0, 2}};
    QVERIFY(WriteBytes(dir.filePath(u"Protokol"_s),
                       Cp1251Lines(ru.lines() + QStringList{u"junk"_s}) + Utf8Lines(be.lines())));
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"journal.xlsx"_s);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    QCOMPARE(XlsxCommand::run(xlsx, dir.path(), err), 0);

    const XlsxReading::Workbook book = XlsxReading::Read(xlsx);
    QCOMPARE(book.sheets.size(), 2);
    QCOMPARE(book.sheets.at(0).name, u"Task analysis"_s);
    const XlsxReading::Sheet& sheet = book.sheets.at(1);
    QVERIFY(sheet.name.compare(u"Task analysis"_s, Qt::CaseInsensitive) != 0);
    QCOMPARE(sheet.text(u"A1"_s), u"Task"_s);
    QCOMPARE(sheet.text(u"F1"_s), u"No points"_s);
    const int bold = book.sheets.at(0).cells.value(u"A1"_s).style;
    QVERIFY(bold != 0);
    for (const QString& header : {u"A1"_s, u"B1"_s, u"F1"_s})
        QCOMPARE(sheet.cells.value(header).style, bold);

    // Twelve kinds and the unknown text; the rows of the two met kinds, column by column.
    QCOMPARE(sheet.text(u"A2"_s), u"Heating or cooling from the graph"_s);
    QCOMPARE(sheet.text(u"A14"_s), u"Other tasks"_s);
    QVERIFY(!sheet.cells.contains(u"A15"_s));
    const QStringList refs{u"B2"_s, u"C2"_s, u"D2"_s, u"E2"_s, u"F2"_s, u"B3"_s,
                           u"C3"_s, u"D3"_s, u"E3"_s, u"F3"_s, u"B4"_s, u"C4"_s};
    const QStringList values{u"2"_s, u"2"_s, u"1"_s, u"0"_s, u"1"_s, u"1"_s,
                             u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s};
    for (qsizetype i = 0; i < refs.size(); ++i) {
        const XlsxReading::Cell c = sheet.cells.value(refs.at(i));
        QVERIFY2(c.type.isEmpty() || c.type == u"n"_s, qPrintable(refs.at(i)));
        QCOMPARE(c.value, values.at(i));
    }
    const QByteArray xml = XlsxReading::Member(xlsx, u"xl/worksheets/sheet2.xml"_s);
    QVERIFY(xml.contains("state=\"frozen\""));
}

// Each result has its attempt's marks in the last column, as the table shows them, and the
// attempts that do not count are greyed, their dates still dates.
void TestJournalXlsx::marksEachAttempt() {
    QTemporaryDir out;
    const QString xlsx = out.filePath(u"j.xlsx"_s);
    QVERIFY(XlsxExport::write(xlsx, ClassSheets::arrange(RetakeLesson(), {})));
    const XlsxReading::Workbook book = XlsxReading::Read(xlsx);
    QCOMPARE(book.sheets.size(), 2);
    const XlsxReading::Sheet& eighth = book.sheets.at(0);
    QCOMPARE(eighth.name, u"8"_s);
    QCOMPARE(eighth.text(u"G1"_s), u"Attempt"_s);
    QStringList marks;
    for (int row = 2; row <= 6; ++row)
        marks.append(eighth.text(u"G%1"_s.arg(row)));
    QCOMPARE(marks, (QStringList{u"1 of 3, interrupted, not counted"_s, u"2 of 3"_s,
                                 u"3 of 3, not counted"_s, QString(), QString()}));
    QVERIFY(!eighth.cells.contains(u"G7"_s));

    const auto style = [&eighth](const QString& ref) { return eighth.cells.value(ref).style; };
    for (const QChar column : u"ABDEFG"_s)
        QCOMPARE(style(column + u"2"_s), style(column + u"4"_s));
    QVERIFY(style(u"B2"_s) != style(u"B3"_s));
    QVERIFY(style(u"C2"_s) != style(u"C3"_s));
    QVERIFY(book.isDate(eighth.cells.value(u"C2"_s)));
    QVERIFY(XlsxReading::Member(xlsx, u"xl/styles.xml"_s).contains("595959"));
}

QTEST_GUILESS_MAIN(TestJournalXlsx)
#include "tst_journal_xlsx.moc"

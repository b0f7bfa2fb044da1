// The journal on paper: a class fits one page, a season's table continues over as many pages as
// it needs, the chart is drawn for the page, the attempts are marked as on the screen, the class
// sheet follows the class list, and the PDF is written.

#include "ClassSheetPrinter.h"
#include "JournalFixture.h"
#include "JournalModel.h"
#include "JournalPrinter.h"
#include "RecordingPages.h"
#include "TaskAnalysisModel.h"
#include "TaskAnalysisPrinter.h"

#include "CountScale.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<ResultRecord> Rows(int count) {
    QList<ResultRecord> rows;
    for (int i = 0; i < count; ++i) {
        ResultRecord r;
        r.computer = u"PC1"_s;
        r.line = i + 1;
        r.pupil = u"<b>Ученик</b> %1"_s.arg(i);
        r.className = u"8"_s;
        r.when = QDateTime(QDate(2024, 3, 1), QTime(9, 5), Qt::UTC);
        r.score = i % 31;
        r.grade = r.score / 3;
        r.seconds = 100;
        rows.append(r);
    }
    return rows;
}

ClassGrades Grades(const QString& name, std::initializer_list<std::pair<int, int>> counts) {
    ClassGrades g;
    g.className = name;
    for (const auto& [grade, count] : counts) {
        g.counts[std::size_t(grade)] = count;
        g.tests += count;
    }
    return g;
}

ResultRecord Result(const QString& pupil, int grade) {
    ResultRecord r;
    r.computer = u"PC1"_s;
    r.pupil = pupil;
    r.className = u"8"_s;
    r.when = QDateTime(QDate(2024, 3, 1), QTime(9, 5), Qt::UTC);
    r.grade = grade;
    r.score = grade * 3;
    r.seconds = 300 + grade;
    return r;
}

int Pages(const QString& path, int rows) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const QList<ResultRecord> records = Rows(rows);
    QList<const ResultRecord*> shown;
    for (const ResultRecord& r : records)
        shown.append(&r);
    return JournalPrinter::print(&pdf, u"Journal"_s,
                                 GradeSummary::byClass(shown, CountedAttempt::Best), records,
                                 CountedAttempt::Best);
}

} // namespace

class TestJournalPrint : public QObject {
    Q_OBJECT
private slots:
    void aClassFitsOnePage();
    void aLongTableContinues();
    void everyPageSaysItsNumberOfAll_data();
    void everyPageSaysItsNumberOfAll();
    void marginsAreAtLeastFifteenMillimetres_data();
    void marginsAreAtLeastFifteenMillimetres();
    void chartIsDrawnForThePage_data();
    void chartIsDrawnForThePage();
    void classSheetFollowsTheList();
    void eachClassSheetHasItsOwnPages();
    void taskAnalysisPrintsEveryKindInOrder();
    void marksTheAttemptsAsTheTableDoes_data();
    void marksTheAttemptsAsTheTableDoes();
};

void TestJournalPrint::aClassFitsOnePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"class.pdf"_s);
    QCOMPARE(Pages(path, 25), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), QByteArray("%PDF-"));
}

void TestJournalPrint::aLongTableContinues() {
    QTemporaryDir dir;
    const int some = Pages(dir.filePath(u"some.pdf"_s), 200);
    const int many = Pages(dir.filePath(u"many.pdf"_s), 2000);
    QVERIFY(some >= 2);
    // Ten times the rows take several times the pages: nothing is cut off after the first ones.
    QVERIFY2(many > 5 * some, qPrintable(u"%1 and %2 pages"_s.arg(some).arg(many)));
}

void TestJournalPrint::everyPageSaysItsNumberOfAll_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("one page") << 10;
    QTest::newRow("several pages") << 300;
}

// Each page ends with "page N of M", M the pages the table really took.
void TestJournalPrint::everyPageSaysItsNumberOfAll() {
    QFETCH(int, rows);
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(u"journal.pdf"_s));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QStringList footers;
    const int pages =
        JournalPrinter::print(&pdf, u"Journal"_s, {}, Rows(rows), CountedAttempt::Best, &footers);
    QCOMPARE(footers.size(), pages);
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(footers.at(page - 1), u"Page %1 of %2"_s.arg(page).arg(pages));
}

void TestJournalPrint::marginsAreAtLeastFifteenMillimetres_data() {
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("kept");
    QTest::newRow("a writer's narrow default") << 3.5 << 15.0;
    QTest::newRow("wider margins stay") << 20.0 << 20.0;
}

// Nothing is printed nearer to the paper's edge than 15 mm; a teacher's wider margins stay.
void TestJournalPrint::marginsAreAtLeastFifteenMillimetres() {
    QFETCH(double, set);
    QFETCH(double, kept);
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(u"journal.pdf"_s));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(set, set, set, set), QPageLayout::Millimeter);
    QVERIFY(JournalPrinter::print(&pdf, u"Journal"_s, {}, Rows(5), CountedAttempt::Best) == 1);
    const QMarginsF margins = pdf.pageLayout().margins(QPageLayout::Millimeter);
    for (const qreal side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        QCOMPARE(side, kept);
}

void TestJournalPrint::chartIsDrawnForThePage_data() {
    QTest::addColumn<QList<ClassGrades>>("classes");
    QTest::addColumn<int>("highest");
    QTest::newRow("one class") << QList{Grades(u"8"_s, {{4, 3}, {7, 11}, {10, 1}})} << 11;
    // Six classes make bars too narrow for a count written across.
    QList<ClassGrades> six;
    for (int c = 0; c < 6; ++c)
        six.append(Grades(u"%1а"_s.arg(5 + c), {{5, 12 + c}, {6, 1}, {9, 30}}));
    QTest::newRow("six classes, narrow bars") << six << 30;
}

// On paper the chart is lines and text, not a picture of the screen: every count over its bar
// and every whole-number tick up to the highest count is there as text, none under 8 pt.
void TestJournalPrint::chartIsDrawnForThePage() {
    QFETCH(QList<ClassGrades>, classes);
    QFETCH(int, highest);
    RecordingPages pages;
    QVERIFY(JournalPrinter::print(pages.surface(), u"Journal"_s, classes, Rows(3),
                                  CountedAttempt::Best) == 1);
    QCOMPARE(pages.pictures(), 0);
    QStringList texts;
    for (const DrawnText& t : pages.texts()) {
        QVERIFY2(t.points >= 8, qPrintable(u"\"%1\" at %2 pt"_s.arg(t.text).arg(t.points)));
        texts << t.text;
    }
    for (const ClassGrades& g : classes) {
        for (int count : g.counts) {
            if (count > 0)
                QVERIFY2(texts.contains(QString::number(count)),
                         qPrintable(QString::number(count)));
        }
        QVERIFY(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            return t.startsWith(g.className + u" — "_s);
        }));
    }
    const CountScale scale = CountScale::forHighest(highest);
    QVERIFY(scale.top >= highest);
    for (int tick = 0; tick <= scale.top; tick += scale.step)
        QVERIFY2(texts.contains(QString::number(tick)), qPrintable(QString::number(tick)));
}

// The sheet lists the class in its list's order, the pupils without a test marked absent, each
// pupil numbered once, and ends with the lines to sign and date.
void TestJournalPrint::classSheetFollowsTheList() {
    ClassSheet sheet{u"8"_s,
                     {{u"Борисов Б."_s, false, Result(u"Борисов Б."_s, 7), {}},
                      {u"Алексеева А."_s, true, {}, {}},
                      {u"<b>Васин</b> В."_s, false, Result(u"<b>Васин</b> В."_s, 6), {}},
                      {u"<b>Васин</b> В."_s, false, Result(u"<b>Васин</b> В."_s, 5), {}}}};
    RecordingPages pages;
    QCOMPARE(ClassSheetPrinter::print(pages.surface(), u"Sheet"_s, {sheet}), 1);
    const QStringList texts = pages.textsOfPage(0);
    // A text may be drawn in several runs ("<b>" apart from the rest): compared joined up.
    const QString all = texts.join(QString());
    const qsizetype first = all.indexOf(u"Борисов Б."_s);
    const qsizetype absent = all.indexOf(u"absent"_s);
    const qsizetype third = all.indexOf(u"<b>Васин</b> В."_s);
    QVERIFY(first >= 0 && absent > first && third > absent);
    QVERIFY(all.contains(u"Sheet, class 8"_s));
    QVERIFY(texts.contains(u"3"_s));
    QVERIFY(!texts.contains(u"4"_s)); // the second test of the same pupil keeps number 3
    QVERIFY(all.indexOf(u"(signature)"_s) > third);
}

void TestJournalPrint::eachClassSheetHasItsOwnPages() {
    ClassSheet big{u"9"_s, {}};
    for (int i = 0; i < 80; ++i)
        big.rows.append({u"Ученик %1"_s.arg(i), false, Result(u"Ученик %1"_s.arg(i), i % 11), {}});
    const ClassSheet small{u"10"_s, {{u"Один О."_s, true, {}, {}}}};
    RecordingPages pages;
    QStringList footers;
    const int count = ClassSheetPrinter::print(pages.surface(), u"Sheet"_s, {big, small}, &footers);
    QVERIFY(count >= 3);
    QCOMPARE(footers.size(), count);
    QCOMPARE(footers.last(), u"Page %1 of %1"_s.arg(count));
    // The last class starts on a page of its own, with nothing of the one before.
    const QString last = pages.textsOfPage(count - 1).join(u'|');
    QVERIFY(last.contains(u"Sheet, class 10"_s));
    QVERIFY(!last.contains(u"Ученик"_s));
    // A long class repeats its table's heading on its next page.
    QVERIFY(pages.textsOfPage(1).contains(u"Pupil"_s));
}

Q_DECLARE_METATYPE(CountedAttempt)

void TestJournalPrint::marksTheAttemptsAsTheTableDoes_data() {
    QTest::addColumn<CountedAttempt>("counted");
    QTest::newRow("the best counts") << CountedAttempt::Best;
    QTest::newRow("the last counts") << CountedAttempt::Last;
}

// Each printed row reads as the table's row, the attempt column with its marks included, and the
// rows that do not count are greyed as on the screen.
void TestJournalPrint::marksTheAttemptsAsTheTableDoes() {
    QFETCH(CountedAttempt, counted);
    const QList<ResultRecord> lesson = RetakeLesson();
    JournalModel table;
    table.setCountedAttempt(counted);
    table.setRecords(lesson);
    const QList<JournalPrinter::Row> printed = JournalPrinter::rows(lesson, counted);
    QCOMPARE(printed.size(), table.rowCount());
    int greyed = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList shown;
        for (int column = 0; column < JournalModel::ColumnCount; ++column)
            shown.append(table.index(row, column).data().toString());
        QCOMPARE(printed[row].cells, shown);
        QCOMPARE(printed[row].greyed,
                 !table.index(row, 0).data(JournalModel::CountedRole).toBool());
        greyed += printed[row].greyed;
    }
    QCOMPARE(greyed, 2);
    QVERIFY(printed[0].cells.contains(u"1 of 3, interrupted, not counted"_s));
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(u"journal.pdf"_s));
    QCOMPARE(JournalPrinter::print(&pdf, u"Journal"_s, {}, lesson, counted), 1);
}

// Every kind of task is on the page in teaching order with its figures, and its name whole.
void TestJournalPrint::taskAnalysisPrintsEveryKindInOrder() {
    QList<TaskKindFigures> figures;
    int n = 0;
    for (const TaskKind kind : TaskKinds::all())
        figures.append({kind, 10 + n, 20 + n, 30 + n, 40 + n, 50 + n++});
    RecordingPages pages;
    QCOMPARE(TaskAnalysisPrinter::print(pages.surface(), u"Tasks, class 8"_s, figures), 1);
    // A wrapped name comes in one run a line: compared without the blanks.
    const auto squeezed = [](QString text) { return text.remove(u' '); };
    const QString all = squeezed(pages.textsOfPage(0).join(QString()));
    QVERIFY(all.startsWith(u"Tasks,class8"_s));
    qsizetype at = 0;
    for (const TaskKindFigures& f : figures) {
        const qsizetype name = all.indexOf(squeezed(TaskKinds::name(f.kind)), at);
        QVERIFY2(name > at, qPrintable(TaskKinds::name(f.kind)));
        at = name;
        const QString row = TaskAnalysisModel::cells(f).mid(1).join(QString());
        QVERIFY2(all.indexOf(row, at) > at, qPrintable(row));
    }
}

QTEST_MAIN(TestJournalPrint)
#include "tst_journal_print.moc"

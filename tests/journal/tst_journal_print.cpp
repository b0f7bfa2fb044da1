// The journal on paper: a class fits one page, a season's table continues over as many pages as
// it needs, the attempts are marked as on the screen, and the PDF is written.

#include "JournalFixture.h"
#include "JournalModel.h"
#include "JournalPrinter.h"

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

int Pages(const QString& path, int rows) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QImage chart(400, 200, QImage::Format_RGB32);
    chart.fill(Qt::white);
    return JournalPrinter::print(&pdf, u"Journal"_s, chart, Rows(rows), CountedAttempt::Best);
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
    const int pages = JournalPrinter::print(&pdf, u"Journal"_s, QImage(), Rows(rows),
                                            CountedAttempt::Best, &footers);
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
    QVERIFY(JournalPrinter::print(&pdf, u"Journal"_s, QImage(), Rows(5), CountedAttempt::Best) ==
            1);
    const QMarginsF margins = pdf.pageLayout().margins(QPageLayout::Millimeter);
    for (const qreal side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        QCOMPARE(side, kept);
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
    QCOMPARE(JournalPrinter::print(&pdf, u"Journal"_s, QImage(), lesson, counted), 1);
}

QTEST_MAIN(TestJournalPrint)
#include "tst_journal_print.moc"

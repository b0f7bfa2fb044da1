// The journal on paper: a class fits one page, a season's table continues over as many pages as
// it needs, and the PDF is written.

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
    return JournalPrinter::print(&pdf, u"Journal"_s, chart, Rows(rows));
}

} // namespace

class TestJournalPrint : public QObject {
    Q_OBJECT
private slots:
    void aClassFitsOnePage();
    void aLongTableContinues();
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

QTEST_MAIN(TestJournalPrint)
#include "tst_journal_print.moc"

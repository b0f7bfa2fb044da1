// The table: sorting by value, the class, date and name filters, and a live folder's new lines
// arriving without the table starting afresh.

#include "JournalFilter.h"
#include "JournalFixture.h"
#include "JournalModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<ResultRecord> Lesson() {
    return {Record(u"PC1"_s, 1, u"Петров"_s, u"8"_s, At(1, 9), 9, 3, 500),
            Record(u"PC1"_s, 2, u"Иванова"_s, u"9"_s, At(2, 9), 30, 10, 100),
            Record(u"PC2"_s, 1, u"Петрова"_s, u"8"_s, At(2, 10), 10, 4, 80),
            Record(u"PC2"_s, 2, u"Сидоров"_s, u"10"_s, At(1, 11), -1, 0, 600)};
}

QStringList Column(const QAbstractItemModel& m, int column) {
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row)
        out.append(m.index(row, column).data().toString());
    return out;
}

} // namespace

class TestJournalModel : public QObject {
    Q_OBJECT
private slots:
    void sortsByValue_data();
    void sortsByValue();
    void filters_data();
    void filters();
    void aSpanOfDaysShowsEveryDayInIt_data();
    void aSpanOfDaysShowsEveryDayInIt();
    void searchTakesYoForYe_data();
    void searchTakesYoForYe();
    void appendsNewLines();
    void startsAfreshWhenAFileShrinks();
    void marksAResultThatMayBeCutShort_data();
    void marksAResultThatMayBeCutShort();
    void completesACutLineInPlace();
};

void TestJournalModel::sortsByValue_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("pupils");
    QTest::newRow("score: 10 above 9, -1 lowest")
        << int(JournalModel::Score)
        << QStringList{u"Сидоров"_s, u"Петров"_s, u"Петрова"_s, u"Иванова"_s};
    QTest::newRow("date and time")
        << int(JournalModel::DateTime)
        << QStringList{u"Петров"_s, u"Сидоров"_s, u"Иванова"_s, u"Петрова"_s};
    QTest::newRow("seconds") << int(JournalModel::Seconds)
                             << QStringList{u"Петрова"_s, u"Иванова"_s, u"Петров"_s, u"Сидоров"_s};
    QTest::newRow("pupil, alphabetically")
        << int(JournalModel::Pupil)
        << QStringList{u"Иванова"_s, u"Петров"_s, u"Петрова"_s, u"Сидоров"_s};
}

void TestJournalModel::sortsByValue() {
    JournalModel model;
    model.setRecords(Lesson());
    JournalFilter filter(&model);
    QFETCH(int, column);
    filter.sort(column, Qt::AscendingOrder);
    QTEST(Column(filter, JournalModel::Pupil), "pupils");
}

void TestJournalModel::filters_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("pupils");
    QTest::newRow("everything") << QString() << QDate() << QString()
                                << QStringList{u"Петров"_s, u"Иванова"_s, u"Петрова"_s,
                                               u"Сидоров"_s};
    QTest::newRow("class 8") << u"8"_s << QDate() << QString()
                             << QStringList{u"Петров"_s, u"Петрова"_s};
    QTest::newRow("class 1 is not class 10") << u"1"_s << QDate() << QString() << QStringList{};
    QTest::newRow("one day") << QString() << QDate(2024, 3, 1) << QString()
                             << QStringList{u"Петров"_s, u"Сидоров"_s};
    QTest::newRow("name, any case")
        << QString() << QDate() << u" пЕтРоВ "_s << QStringList{u"Петров"_s, u"Петрова"_s};
    QTest::newRow("all three") << u"8"_s << QDate(2024, 3, 2) << u"петр"_s
                               << QStringList{u"Петрова"_s};
}

void TestJournalModel::filters() {
    JournalModel model;
    model.setRecords(Lesson());
    JournalFilter filter(&model);
    QFETCH(QString, className);
    QFETCH(QDate, date);
    QFETCH(QString, search);
    filter.setClassName(className);
    filter.setDate(date);
    filter.setPupilSearch(search);
    QTEST(Column(filter, JournalModel::Pupil), "pupils");
}

void TestJournalModel::aSpanOfDaysShowsEveryDayInIt_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("pupils");
    const QStringList all{u"Петров"_s, u"Иванова"_s, u"Петрова"_s, u"Сидоров"_s};
    QTest::newRow("both days") << QDate(2024, 3, 1) << QDate(2024, 3, 2) << all;
    QTest::newRow("picked the wrong way round") << QDate(2024, 3, 2) << QDate(2024, 3, 1) << all;
    QTest::newRow("from the second day on")
        << QDate(2024, 3, 2) << QDate() << QStringList{u"Иванова"_s, u"Петрова"_s};
    QTest::newRow("up to the first day")
        << QDate() << QDate(2024, 3, 1) << QStringList{u"Петров"_s, u"Сидоров"_s};
    QTest::newRow("a quarter before the lessons")
        << QDate(2024, 1, 8) << QDate(2024, 2, 29) << QStringList{};
}

// A term or a quarter: every day from the first to the last, both included.
void TestJournalModel::aSpanOfDaysShowsEveryDayInIt() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    JournalModel model;
    model.setRecords(Lesson());
    JournalFilter filter(&model);
    filter.sort(JournalModel::Computer);
    filter.setDateSpan(from, to);
    QStringList shown = Column(filter, JournalModel::Pupil);
    QFETCH(QStringList, pupils);
    shown.sort();
    pupils.sort();
    QCOMPARE(shown, pupils);
}

void TestJournalModel::searchTakesYoForYe_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("pupils");
    const QStringList both{u"Ковалёва"_s, u"Ковалева"_s};
    QTest::newRow("typed with е") << u"ковалева"_s << both;
    QTest::newRow("typed with ё") << u"ковалёва"_s << both;
    QTest::newRow("capital Ё typed") << u"ЁЖ"_s << QStringList{u"Ёжиков"_s, u"Ежов"_s};
    QTest::newRow("capital Е typed, small ё in the name") << u"КОВАЛЕВА"_s << both;
    QTest::newRow("е with a combining diaeresis in the name")
        << u"семин"_s << QStringList{u"Се\u0308мин"_s};
    QTest::newRow("no other letter taken for е") << u"ковалэва"_s << QStringList{};
}

// Whether a list spells a name with ё or е, the teacher finds it typing either.
void TestJournalModel::searchTakesYoForYe() {
    QList<ResultRecord> records;
    int line = 0;
    for (const QString& pupil :
         {u"Ковалёва"_s, u"Ковалева"_s, u"Ёжиков"_s, u"Ежов"_s, u"Се\u0308мин"_s, u"Иванова"_s})
        records.append(Record(u"PC1"_s, ++line, pupil, u"8"_s, At(1, 9), 9, 3, 500));
    JournalModel model;
    model.setRecords(records);
    JournalFilter filter(&model);
    QFETCH(QString, search);
    filter.setPupilSearch(search);
    QTEST(Column(filter, JournalModel::Pupil), "pupils");
}

void TestJournalModel::appendsNewLines() {
    JournalModel model;
    model.setRecords(Lesson());
    JournalFilter filter(&model);
    filter.sort(JournalModel::Score, Qt::DescendingOrder);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    QList<ResultRecord> more = Lesson();
    more.append(Record(u"PC2"_s, 3, u"Новиков"_s, u"8"_s, At(3, 9), 20, 6, 300));
    more.append(Record(u"PC3"_s, 1, u"Орлова"_s, u"9"_s, At(3, 9), 15, 5, 300));
    model.setRecords(more);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(Column(filter, JournalModel::Pupil),
             (QStringList{u"Иванова"_s, u"Новиков"_s, u"Орлова"_s, u"Петрова"_s, u"Петров"_s,
                          u"Сидоров"_s}));

    model.setRecords(more);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(resets.size(), 0);
}

void TestJournalModel::startsAfreshWhenAFileShrinks() {
    JournalModel model;
    model.setRecords(Lesson());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QList<ResultRecord> fewer = Lesson();
    fewer.removeAt(1); // PC1's second line gone: the file was cut
    model.setRecords(fewer);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
}

void TestJournalModel::marksAResultThatMayBeCutShort_data() {
    QTest::addColumn<bool>("mayBeCutShort");
    QTest::addColumn<QString>("grade");
    QTest::newRow("last line without its end") << true << u"1?"_s;
    QTest::newRow("whole line") << false << u"1"_s;
}

// A result read from a last line with no line end says so in the table, on every cell of its row.
void TestJournalModel::marksAResultThatMayBeCutShort() {
    QList<ResultRecord> records = Lesson();
    QFETCH(bool, mayBeCutShort);
    records[3].grade = 1;
    records[3].mayBeCutShort = mayBeCutShort;
    JournalModel model;
    model.setRecords(records);
    QTEST(model.index(3, JournalModel::Grade).data().toString(), "grade");
    for (int column = 0; column < JournalModel::ColumnCount; ++column)
        QCOMPARE(model.index(3, column).data(Qt::ToolTipRole).toString().isEmpty(), !mayBeCutShort);
    QVERIFY(model.index(2, JournalModel::Grade).data(Qt::ToolTipRole).isNull());
}

// The folder is followed: once the cut line is whole, its row reads anew, and the table keeps
// its place instead of starting afresh.
void TestJournalModel::completesACutLineInPlace() {
    QList<ResultRecord> records = Lesson();
    records[3].grade = 1;
    records[3].mayBeCutShort = true;
    JournalModel model;
    model.setRecords(records);
    JournalFilter filter(&model);
    filter.sort(JournalModel::Grade, Qt::DescendingOrder);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    QList<ResultRecord> whole = Lesson();
    whole[3].grade = 10;
    whole.append(Record(u"PC2"_s, 3, u"Новиков"_s, u"8"_s, At(3, 9), 20, 6, 300));
    model.setRecords(whole);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.index(3, JournalModel::Grade).data().toString(), u"10"_s);
    QVERIFY(model.index(3, JournalModel::Grade).data(Qt::ToolTipRole).isNull());
    // Sorted again by its grade: among the two tens, no longer last.
    QVERIFY(Column(filter, JournalModel::Pupil).indexOf(u"Сидоров"_s) < 2);
}

QTEST_GUILESS_MAIN(TestJournalModel)
#include "tst_journal_model.moc"

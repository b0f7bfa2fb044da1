// The table: sorting by value, the class, date and name filters, a live folder's new lines
// arriving without the table starting afresh, and the attempt column.

#include "Attempts.h"
#include "JournalFilter.h"
#include "JournalFixture.h"
#include "JournalModel.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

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

// The rows the filter shows, each as its computer and line.
QStringList Lines(const JournalFilter& filter, const JournalModel& model) {
    QStringList out;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const ResultRecord& r = model.record(filter.mapToSource(filter.index(row, 0)).row());
        out.append(r.computer + u':' + QString::number(r.line));
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(CountedAttempt)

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
    void marksEachAttempt_data();
    void marksEachAttempt();
    void sortsByAttempt_data();
    void sortsByAttempt();
    void aNewChoiceChangesOnlyTheRowsItMoves();
    void aRetakeArrivingRenumbersTheDay();
    void aRunFoundInterruptedIsMarkedInPlace_data();
    void aRunFoundInterruptedIsMarkedInPlace();
    void theShownRowsNumberAsTheTableDoes_data();
    void theShownRowsNumberAsTheTableDoes();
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

void TestJournalModel::marksEachAttempt_data() {
    QTest::addColumn<CountedAttempt>("counted");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<bool>>("countedRows");
    QTest::newRow("the best counts") << CountedAttempt::Best
                                     << QStringList{u"1 of 3, interrupted, not counted"_s,
                                                    u"2 of 3"_s,
                                                    u"3 of 3, not counted"_s,
                                                    QString(),
                                                    QString(),
                                                    QString()}
                                     << QList<bool>{false, true, false, true, true, true};
    QTest::newRow("the last counts") << CountedAttempt::Last
                                     << QStringList{u"1 of 3, interrupted, not counted"_s,
                                                    u"2 of 3, not counted"_s,
                                                    u"3 of 3"_s,
                                                    QString(),
                                                    QString(),
                                                    QString()}
                                     << QList<bool>{false, false, true, true, true, true};
}

// Every result keeps its row; the attempt column says which of the day's attempts it is and
// marks the interrupted ones and those that do not count, every cell of such a row saying why
// in its tooltip, and the view learns which rows to grey.
void TestJournalModel::marksEachAttempt() {
    JournalModel model;
    QFETCH(CountedAttempt, counted);
    model.setCountedAttempt(counted);
    model.setRecords(RetakeLesson());
    QCOMPARE(model.rowCount(), 6);
    QTEST(Column(model, JournalModel::Attempt), "cells");
    QFETCH(QList<bool>, countedRows);
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, JournalModel::Grade).data(JournalModel::CountedRole).toBool(),
                 countedRows.at(row));
        // A day's only test, whole and uninterrupted, needs no word.
        const bool marked = row < 3;
        for (int column = 0; column < JournalModel::ColumnCount; ++column)
            QCOMPARE(model.index(row, column).data(Qt::ToolTipRole).toString().isEmpty(), !marked);
    }
    QVERIFY(model.index(0, JournalModel::Attempt)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(u"interrupted"_s));
    QCOMPARE(model.headerData(JournalModel::Attempt, Qt::Horizontal, Qt::DisplayRole).toString(),
             u"Attempt"_s);
}

void TestJournalModel::sortsByAttempt_data() {
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ascending: single tests, then each attempt of the retaken day")
        << Qt::AscendingOrder
        << QStringList{u"PC2:1"_s, u"PC2:2"_s, u"PC2:3"_s, u"PC1:1"_s, u"PC1:2"_s, u"PC1:3"_s};
    QTest::newRow("descending: the retaken day's last attempt first")
        << Qt::DescendingOrder
        << QStringList{u"PC1:3"_s, u"PC1:2"_s, u"PC1:1"_s, u"PC2:1"_s, u"PC2:2"_s, u"PC2:3"_s};
}

void TestJournalModel::sortsByAttempt() {
    JournalModel model;
    QList<ResultRecord> lesson = RetakeLesson();
    std::reverse(lesson.begin(), lesson.end());
    model.setRecords(lesson);
    JournalFilter filter(&model);
    filter.sort(JournalModel::DateTime);
    QFETCH(Qt::SortOrder, order);
    filter.sort(JournalModel::Attempt, order);
    QTEST(Lines(filter, model), "lines");
}

// Choosing the last attempt instead of the best changes the marks of the retaken day's rows in
// place: the table keeps its place and selection, and the rows of other days are left alone.
void TestJournalModel::aNewChoiceChangesOnlyTheRowsItMoves() {
    JournalModel model;
    model.setRecords(RetakeLesson());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setCountedAttempt(CountedAttempt::Last);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex().row(), 1);
    QCOMPARE(changes[0][1].toModelIndex().row(), 2);
    QCOMPARE(changes[0][1].toModelIndex().column(), JournalModel::ColumnCount - 1);
    QCOMPARE(model.index(2, JournalModel::Attempt).data().toString(), u"3 of 3"_s);
    model.setCountedAttempt(CountedAttempt::Last);
    QCOMPARE(changes.size(), 1);
}

// During the lesson a pupil writes the test again: the new line arrives as a row of its own, and
// the row of the first attempt now reads "1 of 2" and no longer counts, without the table
// starting afresh.
void TestJournalModel::aRetakeArrivingRenumbersTheDay() {
    JournalModel model;
    model.setRecords(Lesson());
    JournalFilter filter(&model);
    filter.sort(JournalModel::Attempt, Qt::DescendingOrder);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QList<ResultRecord> more = Lesson();
    more.append(Record(u"PC3"_s, 1, u"Петров"_s, u"8"_s, At(1, 9, 40), 25, 9, 400));
    model.setRecords(more);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex().row(), 0);
    QCOMPARE(model.index(0, JournalModel::Attempt).data().toString(), u"1 of 2, not counted"_s);
    QCOMPARE(model.index(4, JournalModel::Attempt).data().toString(), u"2 of 2"_s);
    // Sorted by attempt, the retaken day comes first, its later attempt on top.
    QCOMPARE(Lines(filter, model).mid(0, 2), (QStringList{u"PC3:1"_s, u"PC1:1"_s}));
}

void TestJournalModel::aRunFoundInterruptedIsMarkedInPlace_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("cell");
    QTest::newRow("stopped by the pupil") << u"interrupted"_s << u"interrupted"_s;
    QTest::newRow("ended by a stop of the program") << u"endedByStop"_s << u"ended by a stop"_s;
    QTest::newRow("gone on after a stop") << u"resumed"_s << u"resumed after a stop"_s;
}

// The protocol that tells how a run went may be read after its results line was shown: the row
// is marked where it is, and the table does not start afresh.
void TestJournalModel::aRunFoundInterruptedIsMarkedInPlace() {
    QFETCH(QString, mark);
    JournalModel model;
    model.setRecords(RetakeLesson());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QList<ResultRecord> marked = RetakeLesson();
    marked[3].interrupted = mark == u"interrupted"_s;
    marked[3].endedByStop = mark == u"endedByStop"_s;
    marked[3].resumed = mark == u"resumed"_s;
    model.setRecords(marked);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex().row(), 3);
    QTEST(model.index(3, JournalModel::Attempt).data().toString(), "cell");
    // Any other change to a known result is a file rewritten: the table starts afresh.
    marked[4].grade = 10;
    model.setRecords(marked);
    QCOMPARE(resets.size(), 1);
}

void TestJournalModel::theShownRowsNumberAsTheTableDoes_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("shown");
    QTest::newRow("everything") << QString() << QDate() << QDate() << QString() << 6;
    QTest::newRow("class 9") << u"9"_s << QDate() << QDate() << QString() << 1;
    QTest::newRow("the first day")
        << QString() << QDate(2024, 3, 1) << QDate(2024, 3, 1) << QString() << 5;
    QTest::newRow("from the second day")
        << u"8"_s << QDate(2024, 3, 2) << QDate() << QString() << 1;
    QTest::newRow("part of a name") << QString() << QDate() << QDate() << u"петр"_s << 5;
}

// The marks are those of the shown rows among themselves: class, days and name are the same for
// all the attempts of a pupil's day, so a filter shows them all or none of them.
void TestJournalModel::theShownRowsNumberAsTheTableDoes() {
    JournalModel model;
    model.setRecords(RetakeLesson());
    JournalFilter filter(&model);
    QFETCH(QString, className);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, search);
    filter.setClassName(className);
    filter.setDateSpan(from, to);
    filter.setPupilSearch(search);
    QList<const ResultRecord*> shown;
    QList<AttemptMarks> tableMarks;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const int source = filter.mapToSource(filter.index(row, 0)).row();
        shown.append(&model.record(source));
        tableMarks.append(model.attempt(source));
    }
    QTEST(int(shown.size()), "shown");
    for (const CountedAttempt counted : {CountedAttempt::Best, CountedAttempt::Last}) {
        model.setCountedAttempt(counted);
        for (int row = 0; row < filter.rowCount(); ++row)
            tableMarks[row] = model.attempt(filter.mapToSource(filter.index(row, 0)).row());
        QVERIFY(tableMarks == Attempts::mark(shown, counted));
    }
}

QTEST_GUILESS_MAIN(TestJournalModel)
#include "tst_journal_model.moc"

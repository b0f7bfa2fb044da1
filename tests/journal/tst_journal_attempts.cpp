// A pupil's attempts on a day: numbered in time order, one of them counting, the best or the
// last as the teacher chooses, and only that one in the chart's counts and the mean grade.

#include "AttemptText.h"
#include "Attempts.h"
#include "CountedAttemptSetting.h"
#include "GradeSummary.h"
#include "JournalFixture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Registers the types with Qt's meta-type system, which the data columns and QFETCH use to store
// and fetch values.
Q_DECLARE_METATYPE(AttemptMarks)
Q_DECLARE_METATYPE(CountedAttempt)
Q_DECLARE_METATYPE(QList<ResultRecord>)

namespace {

// "number/of day" of each result, with "*" after the one that counts.
QStringList Numbering(const QList<ResultRecord>& records, CountedAttempt counted) {
    QStringList out;
    // The marks come back in the order of the records, not in time order, so entry i describes
    // record i. A second attempt of three that counts reads "2/3*".
    for (const AttemptMarks& m : Attempts::mark(records, counted))
        out.append(u"%1/%2%3"_s.arg(m.number).arg(m.ofDay).arg(m.counted ? u"*"_s : QString()));
    return out;
}

// The pointers lead into the caller's list, which must outlive them and stay unchanged; a
// temporary list would leave them dangling.
QList<const ResultRecord*> Pointers(const QList<ResultRecord>& records) {
    QList<const ResultRecord*> out;
    for (const ResultRecord& r : records)
        out.append(&r);
    return out;
}

} // namespace

// The slots follow one set of marks through its uses: numbering and choosing the counted attempt,
// putting the marks into words, and summing up grades by class. Most take their cases from a _data
// slot, and several share the six results of RetakeLesson, whose row positions they rely on.
class TestJournalAttempts : public QObject {
    Q_OBJECT
private slots:
    void numbersADaysAttemptsInTimeOrder_data();
    void numbersADaysAttemptsInTimeOrder();
    void theBestOrTheLastCounts_data();
    void theBestOrTheLastCounts();
    void onlyTheGivenResultsCompete();
    void marksInterruptedTests();
    void saysTheMarksInWords_data();
    void saysTheMarksInWords();
    void chartAndMeanCountOneAttemptAPupilADay_data();
    void chartAndMeanCountOneAttemptAPupilADay();
    void countsPupilsByNameAndClass_data();
    void countsPupilsByNameAndClass();
    void remembersTheChoice_data();
    void remembersTheChoice();
};

void TestJournalAttempts::numbersADaysAttemptsInTimeOrder_data() {
    QTest::addColumn<QList<ResultRecord>>("records");
    QTest::addColumn<QStringList>("numbering");
    // The first three rows are one pupil's attempts on one day, and the second has the best grade.
    // The other three are each the one attempt of a pupil on a day.
    QTest::newRow("a lesson with retakes")
        << RetakeLesson()
        << QStringList{u"1/3"_s, u"2/3*"_s, u"3/3"_s, u"1/1*"_s, u"1/1*"_s, u"1/1*"_s};
    QList<ResultRecord> backwards = RetakeLesson();
    std::reverse(backwards.begin(), backwards.end());
    // The same marks must come out in mirrored places, which shows that numbers follow the time
    // and not the row.
    QTest::newRow("the same lesson, rows in reverse")
        << backwards << QStringList{u"1/1*"_s, u"1/1*"_s, u"1/1*"_s, u"3/3"_s, u"2/3*"_s, u"1/3"_s};
    // The class 8 pupil has attempts at 9 and 11 o'clock, and the better first one counts. The
    // class 9 result between them neither takes a number nor competes.
    QTest::newRow("one name in two classes: two pupils")
        << QList<ResultRecord>{Record(u"PC1"_s, 1, u"Ли"_s, u"8"_s, At(1, 9), 9, 3, 300),
                               Record(u"PC2"_s, 1, u"Ли"_s, u"9"_s, At(1, 10), 9, 3, 300),
                               Record(u"PC1"_s, 2, u"Ли"_s, u"8"_s, At(1, 11), 3, 1, 300)}
        << QStringList{u"1/2*"_s, u"1/1*"_s, u"2/2"_s};
    // Two minutes apart, but on either side of midnight: the calendar day divides attempts, not
    // the time between them.
    QTest::newRow("the next day starts afresh")
        << QList<ResultRecord>{Record(u"PC1"_s, 1, u"Ли"_s, u"8"_s, At(1, 23, 59), 9, 3, 300),
                               Record(u"PC1"_s, 2, u"Ли"_s, u"8"_s, At(2, 0, 1), 9, 3, 300)}
        << QStringList{u"1/1*"_s, u"1/1*"_s};
    QTest::newRow("the same minute: line order on one computer")
        << QList<ResultRecord>{Record(u"PC1"_s, 2, u"Ли"_s, u"8"_s, At(1, 9), 9, 3, 300),
                               Record(u"PC1"_s, 1, u"Ли"_s, u"8"_s, At(1, 9), 9, 3, 4)}
        << QStringList{u"2/2*"_s, u"1/2"_s};
    QTest::newRow("the same minute on two computers: by computer")
        << QList<ResultRecord>{Record(u"PC2"_s, 1, u"Ли"_s, u"8"_s, At(1, 9), 9, 3, 300),
                               Record(u"PC1"_s, 7, u"Ли"_s, u"8"_s, At(1, 9), 9, 3, 300)}
        << QStringList{u"2/2*"_s, u"1/2"_s};
}

// A pupil is a name with its class; the attempts of one day are numbered by the time they ended,
// whichever computer and row they come from.
void TestJournalAttempts::numbersADaysAttemptsInTimeOrder() {
    QFETCH(QList<ResultRecord>, records);
    QTEST(Numbering(records, CountedAttempt::Best), "numbering");
}

void TestJournalAttempts::theBestOrTheLastCounts_data() {
    QTest::addColumn<QList<ResultRecord>>("records");
    QTest::addColumn<CountedAttempt>("counted");
    QTest::addColumn<QStringList>("numbering");
    // One pupil, day and computer throughout, so the cases differ just in line, minute, score and
    // grade.
    const auto attempt = [](int line, int minute, int score, int grade) {
        return Record(u"PC1"_s, line, u"Ли"_s, u"8"_s, At(1, 9, minute), score, grade, 300);
    };
    // Grade 9 at 9:00 and grade 4 at 9:20: the two rules pick different attempts from the same
    // records.
    const QList<ResultRecord> betterFirst{attempt(1, 0, 25, 9), attempt(2, 20, 10, 4)};
    QTest::newRow("best: the higher grade, though earlier")
        << betterFirst << CountedAttempt::Best << QStringList{u"1/2*"_s, u"2/2"_s};
    QTest::newRow("last: the later, though worse")
        << betterFirst << CountedAttempt::Last << QStringList{u"1/2"_s, u"2/2*"_s};
    // Score 27 gives 9 or 10 by a draw: the same grade from different scores.
    QTest::newRow("best: a grade tie goes to the higher score")
        << QList<ResultRecord>{attempt(1, 0, 27, 9), attempt(2, 20, 26, 9)} << CountedAttempt::Best
        << QStringList{u"1/2*"_s, u"2/2"_s};
    // The grade is compared first and the score decides between equal grades, so 10 with a score
    // of 27 beats 9 with 28.
    QTest::newRow("best: a grade above a higher score")
        << QList<ResultRecord>{attempt(1, 0, 27, 10), attempt(2, 20, 28, 9)} << CountedAttempt::Best
        << QStringList{u"1/2*"_s, u"2/2"_s};
    // The first two tie on grade 7 and score 20, and the second wins as the later one. The third
    // is later still but has a lower grade.
    QTest::newRow("best: a whole tie goes to the later")
        << QList<ResultRecord>{attempt(1, 0, 20, 7), attempt(2, 20, 20, 7), attempt(3, 40, 3, 1)}
        << CountedAttempt::Best << QStringList{u"1/3"_s, u"2/3*"_s, u"3/3"_s};
    // Later means later in time: the attempt of 9:20 wins although it stands first in the list.
    QTest::newRow("best: a later tie given first")
        << QList<ResultRecord>{attempt(2, 20, 20, 7), attempt(1, 0, 20, 7)} << CountedAttempt::Best
        << QStringList{u"2/2*"_s, u"1/2"_s};
    QTest::newRow("last: the last written, not the last row")
        << QList<ResultRecord>{attempt(2, 20, 20, 7), attempt(1, 0, 20, 7)} << CountedAttempt::Last
        << QStringList{u"2/2*"_s, u"1/2"_s};
}

void TestJournalAttempts::theBestOrTheLastCounts() {
    QFETCH(QList<ResultRecord>, records);
    QFETCH(CountedAttempt, counted);
    QTEST(Numbering(records, counted), "numbering");
}

// Counting is done on the results given, as the table shows them: an attempt left out is neither
// numbered nor a rival for the count.
void TestJournalAttempts::onlyTheGivenResultsCompete() {
    const QList<ResultRecord> lesson = RetakeLesson();
    // Leaves out row 1, the best of the day. The pointers lead into lesson, so it has to stay
    // alive until the end of the test.
    const QList<const ResultRecord*> withoutTheBest{&lesson[0], &lesson[2]};
    const QList<AttemptMarks> marks = Attempts::mark(withoutTheBest, CountedAttempt::Best);
    QCOMPARE(marks.size(), 2);
    // The day now has two attempts, and the former third becomes number 2 and counts.
    QCOMPARE(marks[0].ofDay, 2);
    QCOMPARE(marks[1].number, 2);
    QVERIFY(!marks[0].counted);
    QVERIFY(marks[1].counted);
    // The summary chooses by the same rule from the same results: one test counts, and the mean is
    // that test's grade, 8.
    const QList<ClassGrades> classes = GradeSummary::byClass(withoutTheBest, CountedAttempt::Best);
    QCOMPARE(classes.size(), 1);
    QCOMPARE(classes[0].tests, 1);
    QCOMPARE(classes[0].meanGrade, 8.0);
}

// An interrupted test is an attempt like any other, marked: it is numbered, and it counts when
// it is the best or the last; a line that may be cut short keeps its own mark beside.
void TestJournalAttempts::marksInterruptedTests() {
    // Row 0 is already interrupted in the fixture. Row 5 is its pupil's one attempt of the day, so
    // it counts even when interrupted.
    QList<ResultRecord> lesson = RetakeLesson();
    lesson[5].interrupted = true;
    lesson[5].mayBeCutShort = true;
    const QList<AttemptMarks> best = Attempts::mark(lesson, CountedAttempt::Best);
    QVERIFY(best[0].interrupted);
    QCOMPARE(best[0].number, 1);
    QVERIFY(!best[0].counted);
    QVERIFY(!best[1].interrupted);
    QVERIFY(best[5].interrupted && best[5].counted && best[5].mayBeCutShort);
    // The two marks are independent: row 0 is interrupted, yet not marked as possibly cut short.
    QVERIFY(!best[0].mayBeCutShort);
    // Stopped last, an interrupted run is the last attempt.
    lesson[2].interrupted = true;
    // Row 2 is the latest of the three attempts and keeps the count under the rule of the last,
    // interrupted or not.
    const QList<AttemptMarks> last = Attempts::mark(lesson, CountedAttempt::Last);
    QVERIFY(last[2].interrupted && last[2].counted);
    // A stop of the program marks its run as its own, beside the pupil's marks.
    lesson[1].endedByStop = true;
    // Row 3 is resumed and row 1 ended by a stop, one mark in each, so a mark that leaks into
    // another field or row shows up below.
    lesson[3].resumed = true;
    const QList<AttemptMarks> stops = Attempts::mark(lesson, CountedAttempt::Last);
    QVERIFY(stops[1].endedByStop && !stops[1].interrupted && !stops[1].resumed);
    QVERIFY(stops[3].resumed && !stops[3].endedByStop && !stops[3].interrupted);
    QVERIFY(!stops[0].resumed && !stops[0].endedByStop);
    // A run ended by a stop did not run its course, while one that was resumed and then finished
    // did.
    QVERIFY(!stops[1].ranItsCourse() && stops[3].ranItsCourse());
}

void TestJournalAttempts::saysTheMarksInWords_data() {
    QTest::addColumn<AttemptMarks>("marks");
    QTest::addColumn<CountedAttempt>("counted");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("why");
    // Default marks stand for a single attempt with nothing to remark on, so both texts stay
    // empty.
    QTest::newRow("a day's only test")
        << AttemptMarks{} << CountedAttempt::Best << QString() << QString();
    // The first values are the attempt's number, the day's total, whether it counts and whether it
    // was interrupted.
    QTest::newRow("the best of three")
        << AttemptMarks{2, 3, true, false, false} << CountedAttempt::Best << u"2 of 3"_s
        << u"Attempt 2 of 3 by this pupil on this day. It counts in the chart and the mean "
           u"grade: it is the day's best attempt."_s;
    // The sentence has to cover both ways of losing under the rule of the best: a better attempt,
    // or an equal one that came later.
    QTest::newRow("not the best")
        << AttemptMarks{3, 3, false, false, false} << CountedAttempt::Best
        << u"3 of 3, not counted"_s
        << u"Attempt 3 of 3 by this pupil on this day. It does not count in the chart and the "
           u"mean grade: another attempt of the day is better, or as good and later."_s;
    // The same marks need another reason under the rule of the last. In the cell, "not counted"
    // comes after the other marks.
    QTest::newRow("interrupted, not the last")
        << AttemptMarks{1, 2, false, true, false} << CountedAttempt::Last
        << u"1 of 2, interrupted, not counted"_s
        << u"Attempt 1 of 2 by this pupil on this day. It does not count in the chart and the "
           u"mean grade: only the day's last attempt counts. The test was interrupted: the "
           u"pupil ended it early."_s;
    // With one attempt in the day, the numbering and the sentence about counting are left out, and
    // the interruption alone is told.
    QTest::newRow("the only test, interrupted")
        << AttemptMarks{1, 1, true, true, false} << CountedAttempt::Last << u"interrupted"_s
        << u"The test was interrupted: the pupil ended it early."_s;
    AttemptMarks resumed;
    resumed.resumed = true;
    QTest::newRow("the only test, gone on after a stop")
        << resumed << CountedAttempt::Best << u"resumed after a stop"_s
        << u"The program was stopped during the test, and the test went on where it stood."_s;
    // Marks of a stop are set by name after the braces, which fill the leading fields.
    AttemptMarks ended{2, 2, false, false, false};
    ended.endedByStop = true;
    QTest::newRow("ended by a stop, not the best")
        << ended << CountedAttempt::Best << u"2 of 2, ended by a stop, not counted"_s
        << u"Attempt 2 of 2 by this pupil on this day. It does not count in the chart and the "
           u"mean grade: another attempt of the day is better, or as good and later. The test "
           u"ended when the program was stopped: it was not continued."_s;
    // The row above holds its own copy, so the same object can be changed for this case. Both stop
    // marks may be set together, and the resumption is told first.
    ended.resumed = true;
    ended.counted = true;
    QTest::newRow("gone on after a stop, then ended by another")
        << ended << CountedAttempt::Last << u"2 of 2, resumed after a stop, ended by a stop"_s
        << u"Attempt 2 of 2 by this pupil on this day. It counts in the chart and the mean "
           u"grade: it is the day's last attempt. The program was stopped during the test, and "
           u"the test went on where it stood. The test ended when the program was stopped: it "
           u"was not continued."_s;
}

// The cell names the attempt and its marks in a few words; the tooltip says why in sentences.
void TestJournalAttempts::saysTheMarksInWords() {
    QFETCH(AttemptMarks, marks);
    QFETCH(CountedAttempt, counted);
    // The cell depends on the marks alone; the explanation also needs the rule, since its reason
    // differs between best and last.
    QTEST(AttemptText::cell(marks), "cell");
    QTEST(AttemptText::why(marks, counted), "why");
}

void TestJournalAttempts::chartAndMeanCountOneAttemptAPupilADay_data() {
    QTest::addColumn<CountedAttempt>("counted");
    // The position in the list is the grade, so there are eleven counts.
    QTest::addColumn<QList<int>>("eighthCounts"); // how many of class 8 got 0, 1, … 10
    QTest::addColumn<double>("eighthMean");
    // Петров's best of 1 March is his 9, his last an 8; his 4 of 2 March and Иванова's 10
    // count either way. The interrupted run's 2 never counts here.
    QTest::newRow("the best") << CountedAttempt::Best << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}
                              << 23.0 / 3;
    // Петров's day moves from position 9 to position 8, and the sum of the three counted grades
    // falls from 9 + 4 + 10 = 23 to 8 + 4 + 10 = 22.
    QTest::newRow("the last") << CountedAttempt::Last << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}
                              << 22.0 / 3;
}

void TestJournalAttempts::chartAndMeanCountOneAttemptAPupilADay() {
    const QList<ResultRecord> lesson = RetakeLesson();
    QFETCH(CountedAttempt, counted);
    // The list of pointers is a temporary, but the results it leads to belong to lesson, which
    // lives to the end of the test.
    const QList<ClassGrades> classes = GradeSummary::byClass(Pointers(lesson), counted);
    QCOMPARE(classes.size(), 2);
    QCOMPARE(classes[0].className, u"8"_s);
    // Copied into a QList so that it can be compared with the column of that type.
    QList<int> counts(classes[0].counts.begin(), classes[0].counts.end());
    QTEST(counts, "eighthCounts");
    // Class 8 has five results, but two of Петров's three on 1 March do not count, which leaves 3.
    QCOMPARE(classes[0].tests, 3);
    QFETCH(double, eighthMean);
    // The expected means are thirds, which a double cannot hold exactly, hence the small
    // tolerance. The message shows the mean found when the check fails.
    QVERIFY2(qAbs(classes[0].meanGrade - eighthMean) < 1e-9,
             qPrintable(QString::number(classes[0].meanGrade)));
    QCOMPARE(classes[1].className, u"9"_s);
    QCOMPARE(classes[1].tests, 1);
    QCOMPARE(classes[1].meanGrade, 5.0);
}

void TestJournalAttempts::countsPupilsByNameAndClass_data() {
    QTest::addColumn<QList<ResultRecord>>("records");
    QTest::addColumn<int>("pupils");
    QTest::newRow("none") << QList<ResultRecord>{} << 0;
    // Six results, three pupils: Петров took tests on both days and is one pupil, unlike in the
    // grade counts, where each day gives him a counted attempt.
    QTest::newRow("a lesson with retakes, over two days") << RetakeLesson() << 3;
    // Names are compared letter by letter, so ё against е, or К against к, makes another pupil.
    QTest::newRow("names differing in case or ё are not merged")
        << QList<ResultRecord>{Record(u"PC1"_s, 1, u"Ковалёва"_s, u"8"_s, At(1, 9), 9, 3, 300),
                               Record(u"PC1"_s, 2, u"Ковалева"_s, u"8"_s, At(1, 10), 9, 3, 300),
                               Record(u"PC1"_s, 3, u"ковалева"_s, u"8"_s, At(1, 11), 9, 3, 300)}
        << 3;
}

void TestJournalAttempts::countsPupilsByNameAndClass() {
    QFETCH(QList<ResultRecord>, records);
    QTEST(Attempts::pupilCount(Pointers(records)), "pupils");
}

void TestJournalAttempts::remembersTheChoice_data() {
    QTest::addColumn<QString>("stored"); // as a settings file holds it; empty for none
    QTest::addColumn<CountedAttempt>("remembered");
    // An empty text means that no key is written at all, which tries the default rather than an
    // empty stored value.
    QTest::newRow("nothing chosen yet") << QString() << CountedAttempt::Best;
    QTest::newRow("the last") << u"last"_s << CountedAttempt::Last;
    QTest::newRow("the best") << u"best"_s << CountedAttempt::Best;
    // An unknown word falls back to the best, the same as when nothing is stored.
    QTest::newRow("a value from another version") << u"median"_s << CountedAttempt::Best;
}

void TestJournalAttempts::remembersTheChoice() {
    // Declared first and so destroyed last: the settings objects are gone before the directory is
    // removed with its file.
    QTemporaryDir home;
    const QString path = home.filePath(u"journal.conf"_s);
    QFETCH(QString, stored);
    if (!stored.isEmpty()) {
        // The inner scope ends this object before the file is opened again, and its destructor
        // writes out any unsaved change.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(u"countedAttempt"_s, stored);
    }
    QSettings settings(path, QSettings::IniFormat);
    QTEST(CountedAttemptSetting::Remembered(settings), "remembered");
    // A new choice replaces whatever was there.
    for (const CountedAttempt chosen : {CountedAttempt::Last, CountedAttempt::Best}) {
        // The last is chosen first and the best after it, so the second round has to overwrite a
        // stored "last"; falling back to the default would not be enough.
        CountedAttemptSetting::Remember(settings, chosen);
        // Read through a second object on the same path, so the choice has to be found under the
        // file's settings and not just in a variable.
        QCOMPARE(CountedAttemptSetting::Remembered(QSettings(path, QSettings::IniFormat)), chosen);
    }
}

// The tests need no window, so the program runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestJournalAttempts)
#include "tst_journal_attempts.moc"

// Results lines of both editions read into results, and every other line left as a stray line.

#include "JournalFixture.h"
#include "LineSplitter.h"
#include "ResultsFile.h"
#include "ResultsLineParser.h"
#include "Windows1251.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds in-memory text to three layers of reading: one results line into its fields, a whole file
// into records and stray lines, and raw chunks into lines. Qt Test runs each slot once for every
// row of the slot named the same with _data, and the row's columns are fetched by name, so a
// renamed column must change in both. The line parser is tested alone first, the file tests then
// go through ResultsFile, and the last test drives LineSplitter directly with a small limit. No
// test touches the disk. The declaration below lets a stray line's reason be a table column.
Q_DECLARE_METATYPE(StrayLine::Reason)

class TestJournalParser : public QObject {
    Q_OBJECT
private slots:
    void readsResultsLines_data();
    void readsResultsLines();
    void leavesOtherLinesAlone_data();
    void leavesOtherLinesAlone();
    void splitsFileIntoLines_data();
    void splitsFileIntoLines();
    void readsUtf8AndWindows1251_data();
    void readsUtf8AndWindows1251();
    void marksALastLineWithoutItsEnd_data();
    void marksALastLineWithoutItsEnd();
    void splitsLinesAcrossChunks_data();
    void splitsLinesAcrossChunks();
};

void TestJournalParser::readsResultsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("grade");

    // Builds the expected moment in UTC, so that the comparison does not depend on the time zone
    // of the machine running the test.
    const auto at = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };
    // Month, day, hour and minute are written without leading zeros: 2002-5-7 9:5 is 7 May, five
    // past nine.
    QTest::newRow("Russian")
        << u"Петров П.П. (8) 2002-5-7 9:5; балл:22 из 30; время:431 из 600; оценка:8"_s
        << u"Петров П.П."_s << u"8"_s << at(2002, 5, 7, 9, 5) << 22 << 431 << 8;
    QTest::newRow("Belarusian")
        << u"Іваноў І. (8А) 2023-11-23 14:30; бал:30 з 30; час:120 з 600; адзнака:10"_s
        << u"Іваноў І."_s << u"8А"_s << at(2023, 11, 23, 14, 30) << 30 << 120 << 10;
    // The score may fall below zero, and 600 of 600 seconds is still accepted; 601 is refused in
    // the table of other lines.
    QTest::newRow("negative score")
        << u"Сидоров С. (7) 2024-1-9 8:0; балл:-3 из 30; время:600 из 600; оценка:0"_s
        << u"Сидоров С."_s << u"7"_s << at(2024, 1, 9, 8, 0) << -3 << 600 << 0;
    // Only the last brackets before the date hold the class. Here that is (9), while (Хан) and
    // (мл.) stay in the name.
    QTest::newRow("brackets, commas and quotes in the name")
        << u"Ким (Хан), \"Ли\" О'Нил (мл.) (9) 2024-3-1 10:15; балл:5 из 30; время:90 из 600; оценка:2"_s
        << u"Ким (Хан), \"Ли\" О'Нил (мл.)"_s << u"9"_s << at(2024, 3, 1, 10, 15) << 5 << 90 << 2;
    // Midnight and zeros for score, time and grade are real values and must not be taken for
    // missing ones.
    QTest::newRow("class with a full stop")
        << u"Орлова А. (8.Б) 2024-3-1 0:0; бал:0 з 30; час:0 з 600; адзнака:0"_s << u"Орлова А."_s
        << u"8.Б"_s << at(2024, 3, 1, 0, 0) << 0 << 0 << 0;
    // The date that counts is the one after the class. A search from the start of the line would
    // stop at 2002-5-7 9:5 and lose half the name.
    QTest::newRow("name with digits like a date")
        << u"Ан 2002-5-7 9:5 (10) 2024-12-31 23:59; балл:27 из 30; время:599 из 600; оценка:10"_s
        << u"Ан 2002-5-7 9:5"_s << u"10"_s << at(2024, 12, 31, 23, 59) << 27 << 599 << 10;
}

// The check for a value comes first because a failed QVERIFY leaves the slot; reading through an
// empty result would be undefined.
void TestJournalParser::readsResultsLines() {
    QFETCH(QString, line);
    const auto r = ResultsLineParser::parse(line);
    QVERIFY(r.has_value());
    QTEST(r->pupil, "pupil");
    QTEST(r->className, "className");
    QTEST(r->when, "when");
    QTEST(r->score, "score");
    QTEST(r->seconds, "seconds");
    QTEST(r->grade, "grade");
}

void TestJournalParser::leavesOtherLinesAlone_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<StrayLine::Reason>("reason");
    using R = StrayLine::Reason;
    // A faultless ending shared by the rows about date, class and pupil. Lines are judged from the
    // end, so the ending has to pass before the fault further left can be the reason given.
    const QString tail = u"; балл:22 из 30; время:431 из 600; оценка:8"_s;
    QTest::newRow("empty") << QString() << R::Empty;
    QTest::newRow("blanks only") << u" \t "_s << R::Empty;
    QTest::newRow("another program's line")
        << u"2024-01-01 10:00:00 INFO backup done"_s << R::NoGrade;
    QTest::newRow("the results screen's summary line")
        << u"Петров П.П. (8) 2002-5-7 9:5 PC1. Оценка 8. Баллы 22. Время 431 секунд."_s
        << R::NoGrade;
    // Grade and time fit the Russian wording, and only "22 з 30" does not. The Belarusian reading
    // already fails at the grade, so the Russian one got further and its reason, the score, is
    // given.
    QTest::newRow("editions mixed")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 з 30; время:431 из 600; оценка:8"_s << R::NoScore;
    // Leading zeros break the written form, so this is no date at all, unlike the next two rows,
    // whose form is right but whose day or minute does not exist.
    QTest::newRow("leading zeros in the date")
        << u"Петров П. (8) 2002-05-07 09:05"_s + tail << R::NoDate;
    QTest::newRow("no such day") << u"Петров П. (8) 2002-2-30 9:5"_s + tail << R::NoSuchDate;
    QTest::newRow("no such minute") << u"Петров П. (8) 2002-2-3 9:60"_s + tail << R::NoSuchDate;
    QTest::newRow("grade above 10")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 из 30; время:431 из 600; оценка:11"_s
        << R::GradeAbove10;
    QTest::newRow("Belarusian grade above 10")
        << u"Іваноў І. (8) 2002-5-7 9:6; бал:2 з 30; час:40 з 600; адзнака:12"_s << R::GradeAbove10;
    QTest::newRow("more time than the budget")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 из 30; время:601 из 600; оценка:8"_s
        << R::TimeAbove600;
    // The 600 is part of the expected wording. With 900 in its place the time is not recognised,
    // so the reason is NoTimeUsed and not TimeAbove600, although 431 would be within either
    // budget.
    QTest::newRow("another time budget")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 из 30; время:431 из 900; оценка:8"_s
        << R::NoTimeUsed;
    // The total works the same way: "из 40" is not a score that is too high but no score at all.
    QTest::newRow("another total")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 из 40; время:431 из 600; оценка:8"_s << R::NoScore;
    QTest::newRow("score above the total")
        << u"Петров П. (8) 2002-5-7 9:5; балл:31 из 30; время:431 из 600; оценка:8"_s
        << R::ScoreAbove30;
    // The grade must be the very last thing in the line; even one blank after it hides it.
    QTest::newRow("blank after the grade")
        << u"Петров П. (8) 2002-5-7 9:5"_s + tail + u" "_s << R::NoGrade;
    QTest::newRow("no class") << u"Петров П. 2002-5-7 9:5"_s + tail << R::NoClass;
    QTest::newRow("no pupil") << u"(8) 2002-5-7 9:5"_s + tail << R::NoPupil;
    // The time is cut as well, but reading starts at the end, so the missing grade is what gets
    // named.
    QTest::newRow("cut off mid-line")
        << u"Петров П. (8) 2002-5-7 9:5; балл:22 из 30; вре"_s << R::NoGrade;
}

// A line that is not a results line gives no result, and the reason names the first thing it
// lacks, read from its end, in the edition that got further.
void TestJournalParser::leavesOtherLinesAlone() {
    QFETCH(QString, line);
    // Starting from this value makes the test fail if the parser refuses a line without setting a
    // reason.
    StrayLine::Reason reason = StrayLine::Reason::TooLong; // not a reason the parser gives
    QVERIFY(!ResultsLineParser::parse(line, &reason).has_value());
    QTEST(reason, "reason");
}

void TestJournalParser::splitsFileIntoLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("resultLines");
    QTest::addColumn<QList<int>>("strayLines");

    const QString a = u"Петров П. (8) 2002-5-7 9:5; балл:22 из 30; время:431 из 600; оценка:8"_s;
    const QString b = u"Іваноў І. (8) 2002-5-7 9:6; бал:2 з 30; час:40 з 600; адзнака:1"_s;
    // Taking off the two bytes of CR LF leaves the bare line, so each row can add the line end it
    // is about.
    const QByteArray ca = Cp1251Lines({a}).chopped(2);
    const QByteArray cb = Cp1251Lines({b}).chopped(2);
    QTest::newRow("CR LF") << Cp1251Lines({a, b}) << QList<int>{1, 2} << QList<int>{};
    QTest::newRow("bare LF") << ca + "\n" + cb + "\n" << QList<int>{1, 2} << QList<int>{};
    QTest::newRow("last line without its end")
        << ca + "\r\n" + cb << QList<int>{1, 2} << QList<int>{};
    QTest::newRow("stray lines counted by number") << ca + "\r\nnoise\r\n\r\n" + cb + "\r\n"
                                                   << QList<int>{1, 4} << QList<int>{2, 3};
    // The length is given because the text begins with a zero byte, where a plain C string would
    // end.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x01\x98", 4) + "\n" + ca << QList<int>{2}
                                  << QList<int>{1};
    // However long it is, it counts as one line, so the result after it is number 2.
    QTest::newRow("a line of 10 000 characters")
        << QByteArray(10000, 'x') + "\r\n" + ca << QList<int>{2} << QList<int>{1};
}

void TestJournalParser::splitsFileIntoLines() {
    QFETCH(QByteArray, bytes);
    const ResultsFile file = ResultsFile::parse(u"PC1"_s, bytes);
    QList<int> results, strays;
    for (const ResultRecord& r : file.records) {
        // The computer is not in the line's text; it comes from the name handed to parse.
        QCOMPARE(r.computer, u"PC1"_s);
        results.append(r.line);
    }
    for (const StrayLine& s : file.strays) {
        QVERIFY2(s.text.size() <= 201, "a stray line is shortened for the list");
        strays.append(s.line);
    }
    QTEST(results, "resultLines");
    QTEST(strays, "strayLines");
}

namespace {
// Ё, ё, Ў, ў, І and і lie outside the unbroken run from А to я in Windows-1251, so a decoder that
// handles only that run fails on these names.
const QString Ru = u"Ковалёва Ё. (8) 2024-3-1 9:5; балл:22 из 30; время:431 из 600; оценка:8"_s;
const QString Be = u"Іваноў Ў. (8) 2024-3-1 9:6; бал:2 з 30; час:40 з 600; адзнака:1"_s;
} // namespace

void TestJournalParser::readsUtf8AndWindows1251_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Windows-1251, CR LF") << Cp1251Lines({Ru, Be});
    QTest::newRow("UTF-8, LF") << Utf8Lines({Ru, Be});
    QTest::newRow("UTF-8 with byte-order mark") << Utf8Lines({Ru, Be}, true);
    QTest::newRow("UTF-8 with byte-order mark, CR LF")
        << Utf8Lines({Ru, Be}, true).replace("\n", "\r\n");
    // One file can hold both encodings, so no single choice for the whole file reads this row or
    // the next; each line has to be decoded on its own.
    QTest::newRow("UTF-8, then a line the program appended in Windows-1251")
        << Utf8Lines({Ru}) + Cp1251Lines({Be});
    QTest::newRow("Windows-1251, then a line added in a Linux editor")
        << Cp1251Lines({Ru}) + Utf8Lines({Be});
}

// Whichever way the file was saved, every result reads with its letters, and the byte-order
// mark does not become part of the first pupil's name.
void TestJournalParser::readsUtf8AndWindows1251() {
    QFETCH(QByteArray, bytes);
    const ResultsFile file = ResultsFile::parse(u"PC1"_s, bytes);
    // Checked before the names, because a wrongly decoded line would no longer match the wording
    // and would turn up here as a stray.
    QCOMPARE(file.strayCount, 0);
    QStringList pupils;
    for (const ResultRecord& r : file.records)
        pupils.append(r.pupil);
    QCOMPARE(pupils, (QStringList{u"Ковалёва Ё."_s, u"Іваноў Ў."_s}));
}

void TestJournalParser::marksALastLineWithoutItsEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lastGrade");
    QTest::addColumn<bool>("mayBeCutShort");
    const QString ten = RussianLine(u"Ли Л. (9)"_s, u"2024-3-2 9:5"_s, 30, 10);
    const QByteArray both = Cp1251Lines({Ru, ten});
    QTest::newRow("whole, CR LF") << both << 10 << false;
    QTest::newRow("whole, LF") << Utf8Lines({Ru, ten}) << 10 << false;
    // Three bytes off take LF, CR and the 0 of grade 10. What is left is still a well-formed line
    // with grade 1, which is why only the mark can warn of it.
    QTest::newRow("grade 10 cut to 1") << both.chopped(3) << 1 << true;
    QTest::newRow("no line end at all") << both.chopped(2) << 10 << true;
    // LF alone ends a line. The CR left behind must not spoil the grade, which is still 10, yet
    // the line is marked.
    QTest::newRow("CR but no LF") << both.chopped(1) << 10 << true;
    QTest::newRow("UTF-8, no line end") << Utf8Lines({Ru, ten}).chopped(1) << 10 << true;
}

// Only the last line can lack its line end; it stays a result, marked as possibly cut short.
void TestJournalParser::marksALastLineWithoutItsEnd() {
    QFETCH(QByteArray, bytes);
    const ResultsFile file = ResultsFile::parse(u"PC1"_s, bytes);
    // The count is checked first because first() and last() need a list that is not empty.
    QCOMPARE(file.records.size(), 2);
    QVERIFY(!file.records.first().mayBeCutShort);
    QTEST(file.records.last().grade, "lastGrade");
    QTEST(file.records.last().mayBeCutShort, "mayBeCutShort");
}

void TestJournalParser::splitsLinesAcrossChunks_data() {
    QTest::addColumn<int>("chunkSize");
    QTest::newRow("one byte at a time") << 1;
    // The first line is 71 bytes and CR LF, 73 in all, so a chunk of 72 ends just after CR and the
    // next one begins with LF.
    QTest::newRow("chunks cutting CR from LF") << int(Cp1251Lines({Ru}).size() - 1);
    QTest::newRow("seven bytes") << 7;
    QTest::newRow("all at once") << 100000;
}

// A file read in chunks gives the same lines as read whole, wherever a chunk ends.
void TestJournalParser::splitsLinesAcrossChunks() {
    QFETCH(int, chunkSize);
    // With a limit of 80 this gives a normal line, one that is too long, an empty one, another
    // normal one, and 30 bytes without a line end.
    const QByteArray bytes =
        Cp1251Lines({Ru, QString(100, u'x'), QString(), Be}) + QByteArray(30, 'z');
    QList<QByteArray> lines;
    QList<bool> ended, overLong;
    LineSplitter splitter(80, [&](const TextLine& line) {
        lines.append(line.bytes.toByteArray());
        ended.append(line.ended);
        overLong.append(line.overLong);
    });
    // The last chunk is usually shorter, and sliced must not be asked for bytes past the end.
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize)
        splitter.feed(
            QByteArrayView(bytes).sliced(at, qMin<qsizetype>(chunkSize, bytes.size() - at)));
    // Without this call the 30 trailing bytes would never be handed over, since no line end
    // follows them.
    splitter.finish();
    // The line of 100 is cut to its first 80 bytes and flagged; the other 20 are dropped and do
    // not appear as a line of their own. The empty line is kept, so numbering stays true.
    QCOMPARE(lines, (QList<QByteArray>{Windows1251::Encode(Ru), QByteArray(80, 'x'), QByteArray(),
                                       Windows1251::Encode(Be), QByteArray(30, 'z')}));
    QCOMPARE(ended, (QList<bool>{true, true, true, true, false}));
    QCOMPARE(overLong, (QList<bool>{false, true, false, false, false}));
}

// Starts without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestJournalParser)
#include "tst_journal_parser.moc"

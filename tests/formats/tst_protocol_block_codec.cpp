// The protocol block as the program writes it and the journal reads it back: every line the
// engine builds round-trips in both editions, a block's summary names the same pupil, class
// and minute as the results line of the same test, the lines of a test the program was stopped
// in are read wherever the engine writes them, as are the lines of a pause, and what is no block
// says why not.

#include "ProtocolBlockCodec.h"
#include "ResultsLineCodec.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the protocol block codec by writing lines with its own builders and reading them back, so
// writer and reader must agree on each form of line. Most tests come in pairs: a data slot lays
// out rows for the Russian and Belarusian editions, and its test fetches one row at a time. Single
// lines are tested first, then whole blocks, which are framed, lose their separator and go to the
// parser. The last pair hands the parser broken blocks and expects a named fault and the index of
// the line to blame. The tests share no state except the texts of the two editions.
class TestProtocolBlockCodec : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds the test slots by name and runs the slot with the suffix _data first to fill
    // the table, so the two names must stay in step when either is renamed.
    void summaryLineRoundTrips_data();
    void summaryLineRoundTrips();
    void taskLinesRoundTrip_data();
    void taskLinesRoundTrip();
    void blocksRoundTrip_data();
    void blocksRoundTrip();
    void stopsOfTheProgramAreRead_data();
    void stopsOfTheProgramAreRead();
    void resumedLineRoundTrips_data();
    void resumedLineRoundTrips();
    void aLongRunOfResumedLinesCostsItsLength();
    void pausesOfTheProgramAreRead_data();
    void pausesOfTheProgramAreRead();
    void pausedLineRoundTrips_data();
    void pausedLineRoundTrips();
    void faultsAreNamed_data();
    void faultsAreNamed();
};

namespace {

// As many lines as the journal keeps of one block.
constexpr qsizetype ProtocolLinesCap = 20000;

// Any code other than "be" gives the Russian texts, so a mistyped code in a row would quietly test
// Russian twice. The address matters as well: the block tests compare the edition the parser
// reports with this pointer.
const EditionTexts* Edition(const QString& code) {
    return code == u"be"_s ? &BelarusianTexts() : &RussianTexts();
}

// The lines of one attempt at a task, as EvaluateAnswer writes them.
QStringList Attempt(const EngineTexts& t, int slot, const QString& text, const QStringList& answers,
                    std::optional<std::pair<int, int>> points) {
    // An attempt opens with three fixed lines: heading, task text and answer heading. Index
    // expectations further down count on this: with one answer and a points line an attempt is
    // five lines, and with neither it is three.
    QStringList lines{ProtocolBlockCodec::taskHeading(t, slot), text, t.answerHeading};
    lines += answers;
    // Leaving the points out is how the tests write a refused answer. The parser is then expected
    // to count the attempt in refusedAttempts and not to list it among the tasks.
    if (points)
        lines << ProtocolBlockCodec::pointsLine(t, points->first, points->second);
    return lines;
}

} // namespace

// Each row runs once per edition, because the labels around the values differ between them. The
// names are picked to be hard to split: the pupil and the computer are free text in the same line
// as the date, grade and score.
void TestProtocolBlockCodec::summaryLineRoundTrips_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("seconds");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        // Kept in a named variable because the row titles are formatted printf-style from a char
        // pointer, which must stay valid through all the addRow calls of this pass.
        const QByteArray e = edition.toLatin1();
        // Values must follow the order and the exact types of the columns added above, since
        // QtTest checks each one as it is streamed in.
        QTest::addRow("%s, plain", e.data())
            << edition << u"Иванов Иван (8a)"_s << u"KLASS-3"_s << 7 << 21 << 431;
        QTest::addRow("%s, no time used", e.data())
            << edition << u"Ли (9)"_s << u"PC1"_s << 0 << 0 << 0;
        QTest::addRow("%s, the whole time", e.data())
            << edition << u"Ан А. (8б)"_s << u"PC1"_s << 10 << 30 << 600;
        // A score may fall below zero through penalties. The summary line has to keep the -4,
        // while the results line of the same test is built with 0.
        QTest::addRow("%s, below zero", e.data())
            << edition << u"Ли (9)"_s << u"PC1"_s << 0 << -4 << 17;
        // The class is the last bracketed part, here with brackets of its own, while the name
        // before it holds another bracketed word. Both codecs have to split this in the same
        // place.
        QTest::addRow("%s, comma, quotes and brackets", e.data())
            << edition << u"O'Neil, \"Джо\" (мл.) [2] (8 (a))"_s << u"PC1"_s << 3 << 9 << 120;
        // The name imitates the tail of a summary line, with a date, a grade and a score of its
        // own. A reader that stopped at the first date or label it met would take 9 and 1 for the
        // results in the Russian edition, where the row holds 4 and 12.
        QTest::addRow("%s, a date and labels in the name", e.data())
            << edition << u"Петров 2024-1-1 9:5 PC. Оценка 9. Баллы 1 (7)"_s << u"PC2"_s << 4 << 12
            << 300;
        // With a blank in the computer's name, the line can be divided with certainty only when
        // the pupil's line is known. The test below treats this row differently for that reason.
        QTest::addRow("%s, a blank in the computer's name", e.data())
            << edition << u"Ли (9)"_s << u"Kab 12"_s << 4 << 12 << 300;
    }
}

void TestProtocolBlockCodec::summaryLineRoundTrips() {
    QFETCH(QString, edition);
    QFETCH(QString, pupil);
    QFETCH(QString, computer);
    QFETCH(int, grade);
    QFETCH(int, score);
    QFETCH(int, seconds);
    const EngineTexts& t = Edition(edition)->engine;
    // Month, day, hour and minute are written without leading zeros, so the reader must accept
    // one-digit parts in the date.
    const ProtocolSummaryFields fields{pupil, u"2002-5-7 9:5"_s, computer, grade, score, seconds};
    const QString line = ProtocolBlockCodec::summaryLine(t, fields);

    // Read with the pupil's line of the block, as a block with tasks has it.
    const std::optional<ReadProtocolSummary> read =
        ProtocolBlockCodec::readSummaryLine(t, line, pupil);
    QVERIFY(read);
    QCOMPARE(read->fields, fields);

    // The results line of the same test names the same pupil, class and minute.
    const std::optional<ReadResultsLine> results = ResultsLineCodec::parse(
        ResultsLineCodec::format(t, {pupil, fields.dateTime, std::max(score, 0), seconds, grade}));
    QVERIFY(results);
    QCOMPARE(read->pupilName, results->pupilName);
    QCOMPARE(read->className, results->className);
    QCOMPARE(read->when, results->when);
    // Both codecs are expected to give the written minute as UTC. The clock reading then stays as
    // written whatever time zone the reading machine is in, and no daylight saving change can
    // shift it.
    QCOMPARE(read->when.timeSpec(), Qt::UTC);

    // A block without tasks has no pupil's line: a computer's name is one word then.
    const std::optional<ReadProtocolSummary> alone = ProtocolBlockCodec::readSummaryLine(t, line);
    // For such a name the reader may refuse the line or divide it elsewhere, and either is
    // accepted. What the test rules out is getting the exact fields back, as the line alone does
    // not settle where the computer's name begins.
    if (computer.contains(u' '))
        QVERIFY(!alone || alone->fields != fields);
    else
        QCOMPARE(alone ? alone->fields : ProtocolSummaryFields{}, fields);
}

// The penalty row earns -3 of 2: the earned points can be negative and larger in size than the
// worth, so the reader may not limit them to the range from 0 to the worth.
void TestProtocolBlockCodec::taskLinesRoundTrip_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("worth");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        const QByteArray e = edition.toLatin1();
        QTest::addRow("%s, all points", e.data()) << edition << 1 << 4 << 4;
        QTest::addRow("%s, none", e.data()) << edition << 4 << 0 << 2;
        QTest::addRow("%s, a penalty", e.data()) << edition << 3 << -3 << 2;
        QTest::addRow("%s, part", e.data()) << edition << 2 << 1 << 3;
    }
}

// Reads the heading and the points line back with their own edition, then offers both to the other
// one. The refusals matter because a block's edition has to be told from its labels alone.
void TestProtocolBlockCodec::taskLinesRoundTrip() {
    QFETCH(QString, edition);
    QFETCH(int, slot);
    QFETCH(int, earned);
    QFETCH(int, worth);
    const EngineTexts& t = Edition(edition)->engine;
    QCOMPARE(ProtocolBlockCodec::readTaskHeading(t, ProtocolBlockCodec::taskHeading(t, slot)),
             slot);
    const auto points =
        ProtocolBlockCodec::readPointsLine(t, ProtocolBlockCodec::pointsLine(t, earned, worth));
    QVERIFY(points);
    QCOMPARE(points->first, earned);
    QCOMPARE(points->second, worth);
    // The other edition's labels are no such line.
    const EngineTexts& other =
        (Edition(edition) == &RussianTexts() ? BelarusianTexts() : RussianTexts()).engine;
    // If the labels of the two editions ever became equal, this check and the next would fail, and
    // lines of one edition could pass for the other's.
    QVERIFY(!ProtocolBlockCodec::readPointsLine(other,
                                                ProtocolBlockCodec::pointsLine(t, earned, worth)));
    QVERIFY(!ProtocolBlockCodec::readTaskHeading(other, ProtocolBlockCodec::taskHeading(t, slot)));
}

// The five endings cover where a block may close: after a scored task, with an early end, with the
// pupil's stop before or after the summary, and with a refused attempt still open.
void TestProtocolBlockCodec::blocksRoundTrip_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("ending");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        for (const QString& ending : {u"last task"_s, u"early end"_s, u"stopped"_s,
                                      u"stopped as the time ran out"_s, u"refused, then time"_s})
            QTest::addRow("%s, %s", qPrintable(edition), qPrintable(ending)) << edition << ending;
    }
}

void TestProtocolBlockCodec::blocksRoundTrip() {
    // A pupil line before each attempt of the first slot, a refused number in the second slot
    // answered again, and the end the row names.
    QFETCH(QString, edition);
    // The ending is a plain string compared literally below. A row whose text matches none of the
    // comparisons is built as an ordinary finished test.
    QFETCH(QString, ending);
    const EditionTexts& e = *Edition(edition);
    const EngineTexts& t = e.engine;
    // The name holds quotes, a comma and a bracketed word ahead of the class. Later checks expect
    // only the last bracket to be taken off, leaving "8a" as the class.
    const QString pupil = u"Ковалёва \"Ё\", (ст.) (8a)"_s;
    QStringList lines{pupil};
    lines += Attempt(t, 1, u"Первое"_s, {u"Нагревание"_s}, std::pair{1, 1});
    lines << pupil;
    lines += Attempt(t, 1, u"Второе"_s, {u"Уменьшалась"_s}, std::pair{0, 2});
    lines += Attempt(t, 2, u"Число"_s, {u"мин 5"_s}, std::nullopt);
    lines += Attempt(t, 2, u"Число"_s, {u"12"_s}, std::pair{-2, 3});
    const bool refusedLast = ending == u"refused, then time"_s;
    // The third slot gets an attempt with no answers and no points, so the count of refused
    // attempts goes from 1 to 2 while the list of tasks stays at 3.
    if (refusedLast)
        lines += Attempt(t, 3, u"Третье"_s, {}, std::nullopt);
    if (ending == u"early end"_s)
        lines << t.earlyEndLine;
    if (ending == u"stopped"_s)
        lines << t.interruptedLine;
    // The score of 1 is not the sum of the points above, which is 1 + 0 - 2 = -1. The block must
    // still be read, so the parser is not expected to check the one against the other.
    const ProtocolSummaryFields fields{pupil, u"2024-12-31 23:59"_s, u"PC-7"_s, 2, 1, 600};
    lines << ProtocolBlockCodec::summaryLine(t, fields);
    // This is the one line that may follow the summary. The same text before the summary, as in
    // the "stopped" row, must set the same flag.
    if (ending == u"stopped as the time ran out"_s)
        lines << t.interruptedLine;

    // The frame puts a separator in front and the closing line behind. The parser wants the block
    // without its separator, so it is taken off here and checked at the same time.
    QStringList block = ProtocolBlockCodec::frame(e.results.separator, lines);
    QVERIFY(ProtocolBlockCodec::isSeparator(block.takeFirst()));
    // Starts from a defined value, so the failure message below prints something meaningful even
    // if the parser left it untouched.
    ProtocolBlockCodec::Fault fault{};
    const std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(block, &fault);
    QVERIFY2(read, qPrintable(QString::number(int(fault))));
    QCOMPARE(read->edition, &e);
    QCOMPARE(read->summary.fields, fields);
    QCOMPARE(read->summary.pupilName, u"Ковалёва \"Ё\", (ст.)"_s);
    QCOMPARE(read->summary.className, u"8a"_s);
    // Two of the endings begin with "stopped", and both must read as stopped by the pupil. The
    // remaining three must not.
    QCOMPARE(read->stopped, ending.startsWith(u"stopped"_s));
    QCOMPARE(read->endedEarly, ending == u"early end"_s);
    QCOMPARE(read->refusedAttempts, refusedLast ? 2 : 1);
    // Three scored attempts over two slots: the first slot appears twice because it was answered
    // twice, so the size of this list is no count of slots.
    QCOMPARE(read->tasks.size(), 3);
    QCOMPARE(read->tasks.at(0).text, u"Первое"_s);
    QCOMPARE(read->tasks.at(1).answers, QStringList{u"Уменьшалась"_s});
    QCOMPARE(read->tasks.at(2).slot, 2);
    QCOMPARE(read->tasks.at(2).answers, QStringList{u"12"_s});
    QCOMPARE(read->tasks.at(2).points, -2);
    QCOMPARE(read->tasks.at(2).worth, 3);
}

// Each row places the resumed or stopped line at another point of a block and states the totals
// expected from it. The score in the summary is 5 in every row, even where only the first task's 2
// points are present.
void TestProtocolBlockCodec::stopsOfTheProgramAreRead_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("resumptions");
    // The column is qint64, so the rows wrap their numbers in qint64(...). A bare int would be
    // rejected by QtTest as the wrong type.
    QTest::addColumn<qint64>("stoppedSeconds");
    QTest::addColumn<bool>("stoppedByProgram");
    QTest::addColumn<QString>("ended"); // "", "early" or "pupil"

    const QString pupil = u"Ли Вэй (9б)"_s;
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        const EngineTexts& t = Edition(edition)->engine;
        const auto resumed = [&t](qint64 s) { return ProtocolBlockCodec::resumedLine(t, s); };
        const QString summary =
            ProtocolBlockCodec::summaryLine(t, {pupil, u"2025-1-20 10:4"_s, u"PC-3"_s, 4, 5, 410});
        const QStringList first =
            QStringList{pupil} + Attempt(t, 1, u"Первое"_s, {u"Да"_s}, std::pair{2, 2});
        const QStringList second = Attempt(t, 2, u"Второе"_s, {u"7"_s}, std::pair{3, 3});
        const QStringList refused = Attempt(t, 2, u"Второе"_s, {u"семь"_s}, std::nullopt);
        // Starts a row with its title and its edition column. The reference it returns takes the
        // remaining values, which is why the rows below begin with the lines.
        const auto row = [&edition](const char* place) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(edition), place) << edition;
        };

        row("no stop") << first + second + QStringList{summary} << 2 << 0 << 0 << qint64(0) << false
                       << u""_s;
        row("went on before the first answer")
            << QStringList{resumed(75)} + first + QStringList{summary} << 1 << 0 << 1 << qint64(75)
            << false << u""_s;
        // The resumed line sits between two complete attempts of slot 1, each with its pupil's
        // line, so three tasks are expected from two slots.
        row("went on between two attempts of the first slot")
            << first + QStringList{resumed(30)} + first + second + QStringList{summary} << 3 << 0
            << 1 << qint64(30) << false << u""_s;
        row("went on after a refused number")
            << first + refused + QStringList{resumed(3600)} + second + QStringList{summary} << 2
            << 1 << 1 << qint64(3600) << false << u""_s;
        // Consecutive resumed lines are counted one by one and their times added: 10 + 20 gives 30
        // seconds over 2 resumptions.
        row("went on twice in a row")
            << first + QStringList{resumed(10), resumed(20)} + second + QStringList{summary} << 2
            << 0 << 2 << qint64(30) << false << u""_s;
        // A negative gap still counts as a resumption but adds no time, so one step back of the
        // clock cannot eat into the seconds of other stops.
        row("went on, with the clock set back")
            << first + QStringList{resumed(-40)} + second + QStringList{summary} << 2 << 0 << 1
            << qint64(0) << false << u""_s;
        row("went on, then the grade could no longer change")
            << first + second + QStringList{resumed(5), t.earlyEndLine, summary} << 2 << 0 << 1
            << qint64(5) << false << u"early"_s;
        row("went on, then the pupil stopped")
            << first + QStringList{resumed(61), t.interruptedLine, summary} << 1 << 0 << 1
            << qint64(61) << false << u"pupil"_s;
        row("went on after a refused number, then the time ran out")
            << first + refused + QStringList{resumed(8), summary} << 1 << 1 << 1 << qint64(8)
            << false << u""_s;
        row("stopped and not continued") << first + QStringList{t.stoppedLine, summary} << 1 << 0
                                         << 0 << qint64(0) << true << u""_s;
        // A refused attempt may be left open before the stopped line. The early end line is
        // stricter: the fault rows below expect it to be rejected in the same place.
        row("stopped after a refused number")
            << first + refused + QStringList{t.stoppedLine, summary} << 1 << 1 << 0 << qint64(0)
            << true << u""_s;
        // Resumed lines before and after the task add up, 12 + 100 = 112. The stopped line after
        // them sets only its flag and adds neither time nor a resumption.
        row("went on, then stopped and not continued")
            << QStringList{resumed(12)} + first + QStringList{resumed(100), t.stoppedLine, summary}
            << 1 << 0 << 2 << qint64(112) << true << u""_s;
        // The shortest block that can be read has no task and therefore no pupil's line. The pupil
        // is then found from the summary alone, which works here because the computer's name has
        // no blank.
        row("stopped before any answer")
            << QStringList{t.stoppedLine, summary} << 0 << 0 << 0 << qint64(0) << true << u""_s;
    }
}

// Frames the lines, drops the separator and compares every total with the row. The program's stop
// and the pupil's stop are separate flags, so a mix-up between them shows even where the times
// agree.
void TestProtocolBlockCodec::stopsOfTheProgramAreRead() {
    QFETCH(QString, edition);
    QFETCH(QStringList, lines);
    QFETCH(int, tasks);
    QFETCH(int, refused);
    QFETCH(int, resumptions);
    QFETCH(qint64, stoppedSeconds);
    QFETCH(bool, stoppedByProgram);
    QFETCH(QString, ended);
    const EditionTexts& e = *Edition(edition);
    QStringList block = ProtocolBlockCodec::frame(e.results.separator, lines);
    block.removeFirst();
    ProtocolBlockCodec::Fault fault{};
    // The parser is given a place for the index of the bad line. Starting at -1 keeps an untouched
    // value apart from a fault at the first line.
    qsizetype at = -1;
    const std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(block, &fault, &at);
    QVERIFY2(read, qPrintable(u"fault %1 at line %2"_s.arg(int(fault)).arg(at)));
    QCOMPARE(read->edition, &e);
    QCOMPARE(read->summary.pupilName, u"Ли Вэй"_s);
    QCOMPARE(read->summary.fields.score, 5);
    QCOMPARE(read->tasks.size(), tasks);
    QCOMPARE(read->refusedAttempts, refused);
    QCOMPARE(read->resumptions, resumptions);
    QCOMPARE(read->stoppedSeconds, stoppedSeconds);
    QCOMPARE(read->stoppedByProgram, stoppedByProgram);
    QCOMPARE(read->endedEarly, ended == u"early"_s);
    QCOMPARE(read->stopped, ended == u"pupil"_s);
}

void TestProtocolBlockCodec::resumedLineRoundTrips_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<qint64>("seconds");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        // The values lie on both sides of a whole minute, and the last one, 10807 seconds, is 180
        // minutes and 7 seconds. The line has no place for hours, so its minutes must be allowed
        // past 59.
        for (const qint64 seconds : {qint64(0), qint64(59), qint64(60), qint64(3 * 3600 + 7)})
            QTest::addRow("%s, %lld s", qPrintable(edition), seconds) << edition << seconds;
    }
}

void TestProtocolBlockCodec::resumedLineRoundTrips() {
    QFETCH(QString, edition);
    QFETCH(qint64, seconds);
    const EngineTexts& t = Edition(edition)->engine;
    const EngineTexts& other = Edition(edition == u"ru"_s ? u"be"_s : u"ru"_s)->engine;
    const QString line = ProtocolBlockCodec::resumedLine(t, seconds);
    QCOMPARE(ProtocolBlockCodec::readResumedLine(t, line), std::optional<qint64>(seconds));
    QCOMPARE(ProtocolBlockCodec::readResumedLine(other, line), std::nullopt);
    // Seconds past a minute are never written: such a line was edited.
    const QString edited = t.resumedLine.arg(seconds / 60).arg(seconds % 60 + 60);
    QCOMPARE(ProtocolBlockCodec::readResumedLine(t, edited), std::nullopt);
}

// Resumed lines among a task's answers are answers as any text there is: a file edited to hold
// thousands of them is read in the time of its lines, not of their square.
void TestProtocolBlockCodec::aLongRunOfResumedLinesCostsItsLength() {
    const EngineTexts& t = RussianTexts().engine;
    const QString pupil = u"Ли (9)"_s;
    // If each resumed line were followed to the end of its run, 20000 of them would cost about 200
    // million looks at a line.
    QStringList answers(ProtocolLinesCap, ProtocolBlockCodec::resumedLine(t, 61));
    // An ordinary answer closes the run, so the resumed lines before it stand plainly inside the
    // answers and not at the end of the attempt.
    answers << u"x"_s;
    // Built by hand without a frame: there is no separator to take off, and the blank last line is
    // the closing one the parser asks for.
    const QStringList lines = QStringList{pupil} + Attempt(t, 1, u"Т"_s, answers, std::pair{1, 1}) +
                              QStringList{ProtocolBlockCodec::summaryLine(
                                              t, {pupil, u"2024-3-1 9:5"_s, u"PC"_s, 1, 1, 60}),
                                          u" "_s};
    QElapsedTimer clock;
    clock.start();
    const std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(lines);
    // This is elapsed time and not processor time, so the limit is wide enough for a busy machine
    // while growth with the square of the run would still stand out.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(read);
    // None of the 20000 lines may be counted as a resumption, and all must come back among the
    // answers in their order.
    QCOMPARE(read->resumptions, 0);
    QCOMPARE(read->tasks.size(), 1);
    QCOMPARE(read->tasks.first().answers, answers);
}

// The rows mirror those for stops of the program, with paused lines in their place. Pauses have
// their own count and sum, and the resumptions column shows that the two kinds are kept apart.
void TestProtocolBlockCodec::pausesOfTheProgramAreRead_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<qint64>("pausedSeconds");
    QTest::addColumn<int>("resumptions");
    QTest::addColumn<QString>("ended"); // "", "early" or "pupil"

    const QString pupil = u"Ли Вэй (9б)"_s;
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        const EngineTexts& t = Edition(edition)->engine;
        const auto paused = [&t](qint64 s) { return ProtocolBlockCodec::pausedLine(t, s); };
        const QString summary =
            ProtocolBlockCodec::summaryLine(t, {pupil, u"2025-1-20 10:4"_s, u"PC-3"_s, 4, 5, 410});
        const QStringList first =
            QStringList{pupil} + Attempt(t, 1, u"Первое"_s, {u"Да"_s}, std::pair{2, 2});
        const QStringList second = Attempt(t, 2, u"Второе"_s, {u"7"_s}, std::pair{3, 3});
        const QStringList refused = Attempt(t, 2, u"Второе"_s, {u"семь"_s}, std::nullopt);
        const auto row = [&edition](const char* place) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(edition), place) << edition;
        };

        row("before the first answer") << QStringList{paused(75)} + first + QStringList{summary}
                                       << 1 << 0 << 1 << qint64(75) << 0 << u""_s;
        row("between two attempts")
            << first + QStringList{paused(30)} + second + QStringList{summary} << 2 << 0 << 1
            << qint64(30) << 0 << u""_s;
        row("after a refused number, in its box")
            << first + refused + QStringList{paused(3600)} + second + QStringList{summary} << 2 << 1
            << 1 << qint64(3600) << 0 << u""_s;
        row("in the early-end notice")
            << first + second + QStringList{paused(9), t.earlyEndLine, summary} << 2 << 0 << 1
            << qint64(9) << 0 << u"early"_s;
        row("in the stop question") << first + QStringList{paused(61), t.interruptedLine, summary}
                                    << 1 << 0 << 1 << qint64(61) << 0 << u"pupil"_s;
        row("just before the time ran out") << first + QStringList{paused(600), summary} << 1 << 0
                                            << 1 << qint64(600) << 0 << u""_s;
        // Both kinds of line may share one run in any mixture. The pauses give 10 + 5 = 15 seconds
        // over 2 pauses, and the 20 seconds of the resumed line must stay out of that sum.
        row("in one run with a resumed line")
            << first + QStringList{paused(10), ProtocolBlockCodec::resumedLine(t, 20), paused(5)} +
                   second + QStringList{summary}
            << 2 << 0 << 2 << qint64(15) << 1 << u""_s;
    }
}

void TestProtocolBlockCodec::pausesOfTheProgramAreRead() {
    QFETCH(QString, edition);
    QFETCH(QStringList, lines);
    QFETCH(QString, ended);
    const EditionTexts& e = *Edition(edition);
    const QStringList block = ProtocolBlockCodec::frame(e.results.separator, lines).mid(1);
    ProtocolBlockCodec::Fault fault{};
    qsizetype at = -1;
    const std::optional<ReadProtocolBlock> read = ProtocolBlockCodec::parse(block, &fault, &at);
    QVERIFY2(read, qPrintable(u"fault %1 at line %2"_s.arg(int(fault)).arg(at)));
    QCOMPARE(read->edition, &e);
    QCOMPARE(read->summary.pupilName, u"Ли Вэй"_s);
    // QTEST compares with the named column of the current row, so these columns need no fetch. The
    // size is cast because the column holds an int and the two types must match.
    QTEST(int(read->tasks.size()), "tasks");
    QTEST(read->refusedAttempts, "refused");
    QTEST(read->pauses, "pauses");
    QTEST(read->pausedSeconds, "pausedSeconds");
    QTEST(read->resumptions, "resumptions");
    QCOMPARE(read->stoppedByProgram, false);
    QCOMPARE(read->endedEarly, ended == u"early"_s);
    QCOMPARE(read->stopped, ended == u"pupil"_s);
}

void TestProtocolBlockCodec::pausedLineRoundTrips_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<qint64>("seconds");
    for (const QString& edition : {u"ru"_s, u"be"_s}) {
        for (const qint64 seconds : {qint64(5), qint64(59), qint64(60), qint64(3 * 3600 + 7)})
            QTest::addRow("%s, %lld s", qPrintable(edition), seconds) << edition << seconds;
    }
}

void TestProtocolBlockCodec::pausedLineRoundTrips() {
    QFETCH(QString, edition);
    QFETCH(qint64, seconds);
    const EngineTexts& t = Edition(edition)->engine;
    const EngineTexts& other = Edition(edition == u"ru"_s ? u"be"_s : u"ru"_s)->engine;
    const QString line = ProtocolBlockCodec::pausedLine(t, seconds);
    QCOMPARE(ProtocolBlockCodec::readPausedLine(t, line), std::optional<qint64>(seconds));
    QCOMPARE(ProtocolBlockCodec::readPausedLine(other, line), std::nullopt);
    // A pause is no stop the test was taken up after, nor the other way round.
    QCOMPARE(ProtocolBlockCodec::readResumedLine(t, line), std::nullopt);
    // The two kinds of line carry the same numbers in the same form, so only their wording
    // separates them. Texts that grew too alike would put pauses into the stop totals.
    QCOMPARE(ProtocolBlockCodec::readPausedLine(t, ProtocolBlockCodec::resumedLine(t, seconds)),
             std::nullopt);
    const QString edited = t.pausedLine.arg(seconds / 60).arg(seconds % 60 + 60);
    QCOMPARE(ProtocolBlockCodec::readPausedLine(t, edited), std::nullopt);
}

// Each row gives the lines without a separator, the expected fault and the index, counted from 0,
// of the line blamed. Blocks that are otherwise whole end in a blank line; without it the fault is
// CutShort, whatever came before.
void TestProtocolBlockCodec::faultsAreNamed_data() {
    using Fault = ProtocolBlockCodec::Fault;
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<qsizetype>("index");
    const EngineTexts& ru = RussianTexts().engine;
    const EngineTexts& be = BelarusianTexts().engine;
    const QString pupil = u"Ли (9)"_s;
    const QString summary =
        ProtocolBlockCodec::summaryLine(ru, {pupil, u"2024-3-1 9:5"_s, u"PC"_s, 1, 1, 60});
    // Six lines, at indexes 0 to 5. What a row adds after the task therefore begins at 6, and most
    // of the expected indexes follow from this.
    const QStringList task = QStringList{pupil} + Attempt(ru, 1, u"Т"_s, {u"О"_s}, std::pair{1, 1});

    QTest::newRow("nothing") << QStringList{} << Fault::CutShort << qsizetype(0);
    QTest::newRow("the file ends in the task") << task.mid(0, 3) << Fault::CutShort << qsizetype(2);
    QTest::newRow("the file ends after the summary")
        << task + QStringList{summary} << Fault::CutShort << qsizetype(6);
    // The blank line closes the block, so the line before it should have been the summary. The
    // fault names that line, the points line at 5.
    QTest::newRow("no summary") << task + QStringList{u" "_s} << Fault::NoSummary << qsizetype(5);
    // The change is made on a copy, so the shared summary stays whole for the other rows. It
    // relies on the Russian label: with other wording nothing would be replaced and the row would
    // hold a good block.
    QTest::newRow("summary with a score of letters")
        << task + QStringList{QString(summary).replace(u"Баллы 1"_s, u"Баллы один"_s), u" "_s}
        << Fault::NoSummary << qsizetype(6);
    QTest::newRow("summary without a class")
        << QStringList{ProtocolBlockCodec::summaryLine(
                           ru, {u"Ли"_s, u"2024-3-1 9:5"_s, u"PC"_s, 1, 1, 60}),
                       u" "_s}
        << Fault::NoSummary << qsizetype(0);
    // The date has the right form but no such day exists, so the reader must check the calendar
    // and not just the digits.
    QTest::newRow("no such date") << QStringList{ProtocolBlockCodec::summaryLine(
                                                     ru, {pupil, u"2024-2-30 9:5"_s, u"PC"_s, 1, 1,
                                                          60}),
                                                 u" "_s}
                                  << Fault::NoSummary << qsizetype(0);
    QTest::newRow("a line added by hand") << task + QStringList{u"молодец!"_s, summary, u" "_s}
                                          << Fault::UnexpectedLine << qsizetype(6);
    QTest::newRow("a heading removed by hand")
        << task.mid(2) + QStringList{summary, u" "_s} << Fault::UnexpectedLine << qsizetype(0);
    QTest::newRow("another pupil's line")
        << QStringList{u"Ан (9)"_s} + task.mid(1) + QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    // The pupil's line belongs before attempts of the first slot only. In front of slot 2 the line
    // itself is blamed, at 0, and not the heading after it.
    QTest::newRow("the pupil's line before a later slot")
        << QStringList{pupil} + Attempt(ru, 2, u"Т"_s, {}, std::pair{0, 2}) +
               QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    // The refused attempt takes indexes 6 to 8, which puts the early end line at 9. An early end
    // needs a scored answer before it.
    QTest::newRow("early end after a refused number")
        << task + Attempt(ru, 2, u"Т"_s, {}, std::nullopt) +
               QStringList{ru.earlyEndLine, summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(9);
    // Read as Belarusian, the summary is whole and the Russian heading is what does not fit.
    QTest::newRow("tasks of one edition, summary of the other")
        << task + QStringList{ProtocolBlockCodec::summaryLine(
                                  be, {pupil, u"2024-3-1 9:5"_s, u"PC"_s, 1, 1, 60}),
                              u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    const QString resumed = ProtocolBlockCodec::resumedLine(ru, 90);
    // The pupil's line and its heading have to be neighbours. The blame falls on the pupil's line
    // at 0, not on the resumed line that parts them.
    QTest::newRow("a resumed line between the pupil's line and its heading")
        << QStringList{pupil, resumed} + task.mid(1) + QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    // The summary is sought just before the closing line, apart from the pupil's stop, which may
    // follow it. Here the resumed line stands there and is blamed at 7.
    QTest::newRow("a resumed line after the summary")
        << task + QStringList{summary, resumed, u" "_s} << Fault::NoSummary << qsizetype(7);
    QTest::newRow("the stopped line after the summary")
        << task + QStringList{summary, ru.stoppedLine, u" "_s} << Fault::NoSummary << qsizetype(7);
    // Each of the two lines is allowed in its place, but not both in one block. The stopped line
    // at 6 is the one reported.
    QTest::newRow("stopped by the program and by the pupil")
        << task + QStringList{ru.stoppedLine, summary, ru.interruptedLine, u" "_s}
        << Fault::UnexpectedLine << qsizetype(6);
    // Index 9 is the resumed line and not the early end line at 10: when what follows a run of
    // such lines does not fit, the run is blamed at its start. The row with a line added by hand
    // after a resumed line shows the same, with 6 instead of 7.
    QTest::newRow("early end after a refused number and a resumed line")
        << task + Attempt(ru, 2, u"Т"_s, {}, std::nullopt) +
               QStringList{resumed, ru.earlyEndLine, summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(9);
    QTest::newRow("a resumed line of 75 seconds")
        << QStringList{ru.resumedLine.arg(0).arg(75)} + task + QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    QTest::newRow("a Belarusian resumed line among Russian tasks")
        << QStringList{ProtocolBlockCodec::resumedLine(be, 90)} + task +
               QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    QTest::newRow("a line added by hand after a resumed line")
        << task + QStringList{resumed, u"молодец!"_s, summary, u" "_s} << Fault::UnexpectedLine
        << qsizetype(6);
    QTest::newRow("a paused line after the summary")
        << task + QStringList{summary, ProtocolBlockCodec::pausedLine(ru, 90), u" "_s}
        << Fault::NoSummary << qsizetype(7);
    QTest::newRow("a Belarusian paused line among Russian tasks")
        << QStringList{ProtocolBlockCodec::pausedLine(be, 90)} + task + QStringList{summary, u" "_s}
        << Fault::UnexpectedLine << qsizetype(0);
    // The literal keeps its null character because the suffix is handed the length of the text.
    // Such input must end in an ordinary fault like any other wrong line.
    QTest::newRow("binary") << QStringList{u"\u0001\u0000PK\u0003"_s, u" "_s} << Fault::NoSummary
                            << qsizetype(0);
}

void TestProtocolBlockCodec::faultsAreNamed() {
    QFETCH(QStringList, lines);
    QFETCH(ProtocolBlockCodec::Fault, fault);
    QFETCH(qsizetype, index);
    ProtocolBlockCodec::Fault whyNot{};
    qsizetype at = -1;
    // The parser must return nothing and fill in both the fault and the index. The index starts at
    // -1, which no row expects, so a parser that forgot to set it would fail here.
    QVERIFY(!ProtocolBlockCodec::parse(lines, &whyNot, &at));
    QCOMPARE(whyNot, fault);
    QCOMPARE(at, index);
}

// Runs the tests under a core application without a window system, so they also work on a machine
// with no display. The moc file included after it is needed because the test class is declared in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestProtocolBlockCodec)
#include "tst_protocol_block_codec.moc"

// The engine's rules that need no running test: dispatch, shuffle, scoring bands, early end,
// grades, number conversion, the results texts and the file helper.

#include "DispatchTable.h"
#include "NumberConversion.h"
#include "RandomGenerator.h"
#include "ResultsRecord.h"
#include "Scoring.h"
#include "Shuffle.h"
#include "TextFileAppender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// Holds the engine's pure rules against fixed tables, by calling its functions directly with no
// window or running test around them. Qt Test pairs a slot with the one of the same name ending in
// _data: that one fills a table of named columns, and the test slot then runs once per row and
// fetches the cells by name. A column's name and type must therefore agree in both slots. The
// tests share no fields, so they may run singly or in a different order; the file tests work in
// temporary folders of their own.
class EngineRulesTest : public QObject {
    Q_OBJECT

private slots:
    void dispatchTableNamesGenerator_data();
    void dispatchTableNamesGenerator();

    void randomStaysInRangeAndReplaysFromSeed();
    void shuffleKeepsTheValues();
    void shuffleOfZeroOrOneItemChangesNothing_data();
    void shuffleOfZeroOrOneItemChangesNothing();

    void partialCreditBands_data();
    void partialCreditBands();
    void blankNumberFields_data();
    void blankNumberFields();

    void earlyEndTable_data();
    void earlyEndTable();
    void gradeOfEveryScore_data();
    void gradeOfEveryScore();

    void numberConversion_data();
    void numberConversion();

    void dateTimeHasNoLeadingZeros_data();
    void dateTimeHasNoLeadingZeros();
    void resultsTextsArePiecedTogether();
    void resultsFileNameIsAPlainName_data();
    void resultsFileNameIsAPlainName();

    void appendCreatesThenAppendsInWindows1251WithCrLf();
    void appendReportsAFileThatCannotBeOpened();
};

// Topics 1 and 4 name a generator at chosen positions only, and a gap gives None. Topics 2 and 3
// have one generator for position 0 and one follow-up for later positions, sampled here at 2 and 7
// and at 3 and 1.
void EngineRulesTest::dispatchTableNamesGenerator_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("position");
    QTest::addColumn<GeneratorId>("expected");
    using G = GeneratorId;
    QTest::newRow("graph chain opens with heating or cooling") << 1 << 0 << G::HeatingOrCooling;
    QTest::newRow("graph chain 3") << 1 << 3 << G::InternalEnergyTrend;
    QTest::newRow("graph chain 5") << 1 << 5 << G::SectionOfState;
    QTest::newRow("graph chain 7") << 1 << 7 << G::HeatCapacityState;
    QTest::newRow("graph chain 9") << 1 << 9 << G::TransitionDuration;
    // Positions 1 and 4 lie between filled ones. They must give None, not the nearest generator:
    // position 3 has one, position 4 has none.
    QTest::newRow("graph chain has nothing at 1") << 1 << 1 << G::None;
    QTest::newRow("graph chain has nothing at 4") << 1 << 4 << G::None;
    QTest::newRow("state first") << 2 << 0 << G::StateAtTemperature;
    QTest::newRow("state follow-up at 2") << 2 << 2 << G::SectionAtTemperature;
    QTest::newRow("state follow-up at any other") << 2 << 7 << G::SectionAtTemperature;
    QTest::newRow("transition first") << 3 << 0 << G::ProcessAtTemperature;
    QTest::newRow("transition follow-up at 3") << 3 << 3 << G::SectionOfProcess;
    QTest::newRow("transition follow-up at any other") << 3 << 1 << G::SectionOfProcess;
    QTest::newRow("energy first") << 4 << 0 << G::EnergyChangeSign;
    QTest::newRow("energy joules") << 4 << 1 << G::EnergyChangeJoules;
    QTest::newRow("energy kilojoules") << 4 << 3 << G::EnergyChangeKilojoules;
    QTest::newRow("energy has nothing at 2") << 4 << 2 << G::None;
    // 0 and 5 are the first values outside topics 1 to 4. They give None even at position 0, where
    // the four real topics have a generator.
    QTest::newRow("topic 0") << 0 << 0 << G::None;
    QTest::newRow("topic 5") << 5 << 0 << G::None;
}

void EngineRulesTest::dispatchTableNamesGenerator() {
    QFETCH(int, topic);
    QFETCH(int, position);
    QFETCH(GeneratorId, expected);
    QCOMPARE(GeneratorFor(topic, position), expected);
}

// Draws from two generators in step: b is asked once for each draw of a, so after the same seed
// the two sequences have to agree value by value, not only in their totals.
void EngineRulesTest::randomStaysInRangeAndReplaysFromSeed() {
    RandomGenerator a;
    RandomGenerator b;
    a.Seed(42);
    b.Seed(42);
    // One counter for each possible value. 3000 draws over 3 values make 1000 expected in each,
    // with a standard deviation of about 26, so the limits of 850 and 1150 leave more than five
    // deviations on either side.
    QList<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int value = a.Random(3);
        // Has to come before the counting below: a failed QVERIFY leaves the test, so a value
        // outside 0 to 2 is not used as an index into the three counters.
        QVERIFY(value >= 0 && value < 3);
        QCOMPARE(b.Random(3), value);
        ++seen[value];
    }
    // Uniform: each of three values comes up roughly a third of the time.
    for (int count : seen)
        QVERIFY2(count > 850 && count < 1150, qPrintable(QString::number(count)));
    // The bound itself is excluded, so a bound of 1 leaves only 0. A bound of 0 leaves no value in
    // range at all, and the rule is that it gives 0 as well.
    QCOMPARE(a.Random(1), 0);
    QCOMPARE(a.Random(0), 0);
}

void EngineRulesTest::shuffleKeepsTheValues() {
    RandomGenerator random;
    random.Seed(7);
    bool orderChanged = false;
    for (int round = 0; round < 50; ++round) {
        // Six items but a count of 4: the two 99s are guards behind the shuffled part, and a write
        // past the count would replace one of the real values or a guard.
        quint8 items[6] = {1, 2, 3, 4, 99, 99};
        Shuffle(random, 4, items);
        // Sorts a copy, because the check of the order further down still needs the items as the
        // shuffle left them. Sorted, they must be 1, 2, 3, 4 again, which shows a lost or doubled
        // value.
        quint8 sorted[4] = {items[0], items[1], items[2], items[3]};
        std::sort(sorted, sorted + 4);
        QCOMPARE(QList<quint8>(sorted, sorted + 4), QList<quint8>({1, 2, 3, 4}));
        QCOMPARE(items[4], quint8(99)); // nothing beyond the count is touched
        // Gathers over the rounds, since a single shuffle may rightly leave the order as it was.
        // Only the first two places are looked at: 2 of the 24 orders of four items keep 1 and 2
        // there, so 50 fair rounds that all do so are practically impossible.
        orderChanged = orderChanged || items[0] != 1 || items[1] != 2;
    }
    QVERIFY(orderChanged);
}

void EngineRulesTest::shuffleOfZeroOrOneItemChangesNothing_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << 0;
    QTest::newRow("one") << 1;
}

// Zero is a real edge for an unsigned 8-bit count, where one less than 0 wraps round to 255. All
// three items are compared, so a step outside the count shows. The generator needs no seed, as the
// result must not depend on its draws.
void EngineRulesTest::shuffleOfZeroOrOneItemChangesNothing() {
    QFETCH(int, count);
    RandomGenerator random;
    quint8 items[3] = {5, 6, 7};
    Shuffle(random, static_cast<quint8>(count), items);
    QCOMPARE(QList<quint8>(items, items + 3), QList<quint8>({5, 6, 7}));
}

// The distance from the right answer, counted in tolerances, sets how many points are lost: none
// up to 1, one up to 1.5, two up to 2, three up to 3, and more beyond. The limits belong to the
// milder band, so 1.5 costs one point and 1.8 two. Points stop at 0: a task worth 3 has none left
// at 2.5, while one worth 4 still gives 1.
void EngineRulesTest::partialCreditBands_data() {
    QTest::addColumn<int>("taskPoints");
    QTest::addColumn<double>("distanceInTolerances");
    QTest::addColumn<int>("expected");
    // Worth 3: 3, 2, 1, 0, 0; worth 4: 4, 3, 2, 1, 0.
    const struct {
        double distance;
        int worth3;
        int worth4;
    } rows[] = {{0, 3, 4},   {1.0, 3, 4}, {1.2, 2, 3}, {1.5, 2, 3}, {1.8, 1, 2},
                {2.0, 1, 2}, {2.5, 0, 1}, {3.0, 0, 1}, {3.5, 0, 0}};
    for (const auto& row : rows) {
        // The distances differ in their first decimal, so one decimal in the row's name is enough
        // to tell the rows apart.
        QTest::addRow("worth 3 at %.1f t", row.distance) << 3 << row.distance << row.worth3;
        QTest::addRow("worth 4 at %.1f t", row.distance) << 4 << row.distance << row.worth4;
    }
}

void EngineRulesTest::partialCreditBands() {
    QFETCH(int, taskPoints);
    QFETCH(double, distanceInTolerances);
    QFETCH(int, expected);
    // 0.5 and 12.0 keep the limits exact in binary: 1.5 tolerances are 0.75, which gives 12.75 and
    // 11.25. With a tolerance such as 0.1, rounding could push an answer on a limit into the next
    // band.
    const double tolerance = 0.5;
    const double right = 12.0;
    QCOMPARE(
        PartialCreditPoints(right + distanceInTolerances * tolerance, right, tolerance, taskPoints),
        expected);
    // The same distance below the right answer must earn the same points as above it.
    QCOMPARE(
        PartialCreditPoints(right - distanceInTolerances * tolerance, right, tolerance, taskPoints),
        expected);
}

// Only two texts count as blank: a single blank, and a single blank followed by a minus. The
// leading blank decides, so a lone minus or an empty field is not blank, and neither are two
// blanks.
void EngineRulesTest::blankNumberFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::newRow("the blank every task starts with") << " " << true;
    QTest::newRow("blank and minus") << " -" << true;
    QTest::newRow("empty after the blank was deleted") << "" << false;
    QTest::newRow("lone minus") << "-" << false;
    QTest::newRow("two blanks") << "  " << false;
    QTest::newRow("a number") << "5" << false;
}

void EngineRulesTest::blankNumberFields() {
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QCOMPARE(IsBlankNumberField(text), blank);
}

// The rows turn on the grade bands listed in gradeOfEveryScore_data. 10 to 12 is one band: with 11
// attainable the grade stays 4 and the test ends, but 12 is the band's highest score, a chance
// score, so 10 of 12 goes on. 0 of 1, 2 of 3 and 25 of 27 go on for the same reason.
void EngineRulesTest::earlyEndTable_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("attainable");
    QTest::addColumn<bool>("ends");
    QTest::newRow("10 of 11 ends") << 10 << 11 << true;
    QTest::newRow("10 of 12 goes on") << 10 << 12 << false;
    QTest::newRow("0 of 0 ends") << 0 << 0 << true;
    QTest::newRow("0 of 1 goes on") << 0 << 1 << false;
    // The attainable score can fall below zero, and below the score already reached as in 30 of
    // 26. Both end the test.
    QTest::newRow("0 below zero ends") << 0 << -7 << true;
    QTest::newRow("2 of 2 ends") << 2 << 2 << true;
    QTest::newRow("2 of 3 goes on") << 2 << 3 << false;
    QTest::newRow("25 of 26 ends") << 25 << 26 << true;
    QTest::newRow("25 of 27 goes on") << 25 << 27 << false;
    // The lowest score of the highest band goes on even with nothing more attainable, whereas 2 of
    // 2, also the lowest of its band, ends.
    QTest::newRow("28 of 28 goes on") << 28 << 28 << false;
    QTest::newRow("30 of 26 ends") << 30 << 26 << true;
    QTest::newRow("24 of 24 goes on, 24 may still be raised") << 24 << 24 << false;
}

void EngineRulesTest::earlyEndTable() {
    QFETCH(int, score);
    QFETCH(int, attainable);
    QFETCH(bool, ends);
    QCOMPARE(ShouldEndEarly(score, attainable), ends);
}

// Expands the bands into one row for every score from 0 to 30. They join without a gap: two scores
// each for grades 0 and 1, three each for 2 to 10, 31 in all. The highest score of a band is a
// chance score, so 12 is one with grade 4; 30 is not, because no grade lies above 10.
void EngineRulesTest::gradeOfEveryScore_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("grade");
    QTest::addColumn<bool>("chance");
    // Bands: grade, lowest and highest score.
    const int bands[11][3] = {{0, 0, 1},   {1, 2, 3},   {2, 4, 6},   {3, 7, 9},
                              {4, 10, 12}, {5, 13, 15}, {6, 16, 18}, {7, 19, 21},
                              {8, 22, 24}, {9, 25, 27}, {10, 28, 30}};
    for (const auto& band : bands)
        for (int score = band[1]; score <= band[2]; ++score)
            QTest::addRow("score %d", score)
                << score << band[0] << (score == band[2] && band[0] < 10);
}

void EngineRulesTest::gradeOfEveryScore() {
    QFETCH(int, score);
    QFETCH(int, grade);
    QFETCH(bool, chance);
    QCOMPARE(GradeOfScore(score), grade);
    QCOMPARE(IsChanceScore(score), chance);
}

// The locale decides which decimal mark is accepted, so the same text can pass in one row and fail
// in another. Where ok is false, the 0.0 only fills the column and is not compared.
void EngineRulesTest::numberConversion_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point decimal") << "C"
                                   << "1.5" << true << 1.5;
    QTest::newRow("blanks around are ignored") << "C"
                                               << "  12 " << true << 12.0;
    QTest::newRow("negative") << "C"
                              << "-7" << true << -7.0;
    QTest::newRow("small e exponent") << "C"
                                      << "1e-5" << true << 1e-5;
    QTest::newRow("capital E exponent") << "C"
                                        << "2.5E3" << true << 2500.0;
    // The comma groups thousands in the C locale, and the point does so in the German one. Such a
    // text must fail rather than be read as 15.
    QTest::newRow("comma where the point is the mark") << "C"
                                                       << "1,5" << false << 0.0;
    QTest::newRow("two commas") << "C"
                                << "1,5,2" << false << 0.0;
    QTest::newRow("lone minus") << "C"
                                << "-" << false << 0.0;
    QTest::newRow("empty") << "C"
                           << "" << false << 0.0;
    QTest::newRow("exponent without digits") << "C"
                                             << "1e" << false << 0.0;
    // The largest double is about 1.8e308. A number beyond it counts as no number instead of
    // becoming infinity.
    QTest::newRow("overflow") << "C"
                              << "1e999" << false << 0.0;
    QTest::newRow("comma decimal") << "de_DE"
                                   << "1,5" << true << 1.5;
    QTest::newRow("point where the comma is the mark") << "de_DE"
                                                       << "1.5" << false << 0.0;
    QTest::newRow("comma decimal with blank") << "be_BY"
                                              << " -0,25" << true << -0.25;
}

void EngineRulesTest::numberConversion() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> number = ConvertNumber(text, QLocale(locale));
    QCOMPARE(number.has_value(), ok);
    // Reading an empty optional is undefined, so the value is compared only where a number is
    // expected; the check above has already left the test if there is none.
    if (ok)
        QCOMPARE(*number, value);
}

// Month, day, hour and minute are written without padding and the seconds are dropped, not
// rounded: 09:05:41 becomes 9:5 and 23:59:59 stays 23:59.
void EngineRulesTest::dateTimeHasNoLeadingZeros_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    QTest::newRow("7 May 2002 09:05")
        << QDateTime(QDate(2002, 5, 7), QTime(9, 5, 41)) << "2002-5-7 9:5";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << "2026-1-1 0:0";
    QTest::newRow("two-digit everything")
        << QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)) << "2026-12-15 23:59";
}

void EngineRulesTest::dateTimeHasNoLeadingZeros() {
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(DateTimeText(when), text);
}

// Feeds one outcome to the three text builders in both editions, so the rows differ only in
// wording. The values are distinct, which makes two swapped fields visible, and score 22 does
// belong to grade 8, whose band is 22 to 24.
void EngineRulesTest::resultsTextsArePiecedTogether() {
    TestOutcome o;
    o.studentName = QStringLiteral("Иванов Иван (8a)");
    o.dateTime = QStringLiteral("2002-5-7 9:5");
    o.computerName = QStringLiteral("KLASS-3");
    o.score = 22;
    o.timeUsed = 431;
    o.grade = 8;
    // The results line leaves out the computer's name; only the summary further down carries it.
    QCOMPARE(ResultsLine(RussianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5; балл:22 из 30; время:431 из 600; "
                            "оценка:8"));
    QCOMPARE(ResultsLine(BelarusianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5; бал:22 з 30; час:431 з 600; "
                            "адзнака:8"));
    QCOMPARE(GradeMessage(RussianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a)\nТест окончен!\nВаша оценка 8"));
    QCOMPARE(GradeMessage(BelarusianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a)\nТэст скончаны!\nВаша адзнака 8"));
    QCOMPARE(SummaryLine(RussianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5 KLASS-3. Оценка 8. Баллы 22. Время "
                            "431 секунд."));
    QCOMPARE(SummaryLine(BelarusianTexts().engine, o),
             QStringLiteral("Иванов Иван (8a) 2002-5-7 9:5 KLASS-3. Адзнака 8. Балы 22. Час 431 "
                            "секунд."));
}

// Three outcomes are possible: the name stays, single characters in it turn into underscores, or
// it is kept and gets -results added because it is taken or reserved. A name with nothing usable,
// empty or a single dot, is replaced by a fixed one.
void EngineRulesTest::resultsFileNameIsAPlainName_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("ordinary name") << "KLASS-3"
                                   << "KLASS-3";
    QTest::newRow("no name") << ""
                             << "Termiko-results";
    QTest::newRow("slash") << "a/b"
                           << "a_b";
    QTest::newRow("backslash") << "a\\b"
                               << "a_b";
    // Two dots in a row are replaced one for one, while the single dot in 8a.kl stays. So
    // ../../etc/x becomes six underscores, then etc, one more and x.
    QTest::newRow("parent folder") << ".."
                                   << "__";
    QTest::newRow("reaching up") << "../../etc/x"
                                 << "______etc_x";
    QTest::newRow("dot") << "."
                         << "Termiko-results";
    // Names of the program's own files would send results lines into them.
    QTest::newRow("the protocol") << "Protokol"
                                  << "Protokol-results";
    // Own files are recognised whatever the case, since a Windows folder does not tell Protokol
    // from PROTOKOL. The result keeps the case it was given.
    QTest::newRow("the protocol in capitals") << "PROTOKOL"
                                              << "PROTOKOL-results";
    QTest::newRow("a class list") << "8a.kl"
                                  << "8a.kl-results";
    QTest::newRow("a class list in capitals") << "8A.KL"
                                              << "8A.KL-results";
    QTest::newRow("the background") << "BOR6.BMP"
                                    << "BOR6.BMP-results";
    QTest::newRow("a default picture") << "2.bmp"
                                       << "2.bmp-results";
    QTest::newRow("like a picture, not one") << "4.Bmp"
                                             << "4.Bmp";
    // A name like a checkpoint's would hide the results from the journal.
    QTest::newRow("like a checkpoint") << "PC.termiko-checkpoint"
                                       << "PC_termiko-checkpoint";
    // The marker is found in any case and in the middle of a name. It comes back in small letters
    // with its dot replaced, and what follows it is kept.
    QTest::newRow("like a checkpoint set aside") << "PC.Termiko-Checkpoint.damaged"
                                                 << "PC_termiko-checkpoint.damaged";
    QTest::newRow("line feed") << "KLASS\n3"
                               << "KLASS_3";
    QTest::newRow("tab and escape") << "K\tL\x1b"
                                    << "K_L_";
    // The folder is often a Windows share, where such a name cannot be made.
    QTest::newRow("characters Windows forbids") << "a<b>c:d\"e|f?g*h"
                                                << "a_b_c_d_e_f_g_h";
    // Windows drops a dot or blank at the end of a file name, so PC. and PC would be the same
    // file. The underscore put behind it keeps them apart.
    QTest::newRow("trailing dot") << "PC."
                                  << "PC._";
    QTest::newRow("trailing blank") << "PC "
                                    << "PC _";
    // Windows reserves device names in any case and also with an extension, which is why NUL.txt
    // is changed too. Only the whole name before the dot counts: CONSOLE merely begins like a
    // device and stays.
    QTest::newRow("a device") << "con"
                              << "con-results";
    QTest::newRow("a device with an extension") << "NUL.txt"
                                                << "NUL.txt-results";
    QTest::newRow("a numbered port") << "LPT1"
                                     << "LPT1-results";
    QTest::newRow("like a port, not one") << "COM0"
                                          << "COM0";
    QTest::newRow("a device's name inside a longer one") << "CONSOLE"
                                                         << "CONSOLE";
}

void EngineRulesTest::resultsFileNameIsAPlainName() {
    QFETCH(QString, computer);
    QFETCH(QString, fileName);
    QCOMPARE(ResultsFileName(computer), fileName);
}

// Two calls on one path: the first has to create the file, the second to add behind its lines
// without cutting them off.
void EngineRulesTest::appendCreatesThenAppendsInWindows1251WithCrLf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("KLASS-3"));
    QVERIFY(AppendLines(path, {QStringLiteral("Юрий Ёлкин"), QStringLiteral("ў і")}));
    QVERIFY(AppendLines(path, {QStringLiteral("AB")}));
    QFile file(path);
    // Opened without the Text flag, which would turn CR LF into a bare line feed on reading and
    // hide the line ends under test.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Ю=DE р=F0 и=E8 й=E9 Ё=A8 л=EB к=EA н=ED ў=A2 і=B3 in Windows-1251.
    QCOMPARE(file.readAll(), QByteArray("\xDE\xF0\xE8\xE9 \xA8\xEB\xEA\xE8\xED\r\n"
                                        "\xA2 \xB3\r\n"
                                        "AB\r\n"));
}

// A failure to open is reported by the return value, here for two different causes.
void EngineRulesTest::appendReportsAFileThatCannotBeOpened() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder standing where the file should be stops root as well as anyone else.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Protokol")));
    QVERIFY(!AppendLines(dir.filePath(QStringLiteral("Protokol")), {QStringLiteral("x")}));
    // The parent folders do not exist and are not created on the way: the call fails instead.
    QVERIFY(!AppendLines(dir.filePath(QStringLiteral("missing/folder/file")), {"x"}));
}

QTEST_GUILESS_MAIN(EngineRulesTest)
#include "tst_engine_rules.moc"

// The results line the program writes reads back as the same test, in both editions.

#include "DateTimeText.h"
#include "ResultsLineCodec.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Writes a results line with ResultsLineCodec, parses it again and compares the two. The data
// function pairs every case with both editions and passes the edition as a pointer, which needs
// this declaration to travel through a test column. The test checks the raw fields first, then
// what the parser derives from them: name, class and time.
Q_DECLARE_METATYPE(const EditionTexts*)

class ResultsLineCodecTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
};

void ResultsLineCodecTest::readsBackWhatItWrites_data() {
    QTest::addColumn<const EditionTexts*>("edition");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("pupilName");
    QTest::addColumn<QString>("className");

    // The first fields are what is written; pupilName and className are what the parser should
    // draw from pupil, spelt out by hand so that the test does not repeat the parser's own
    // splitting.
    struct Case {
        const char* tag;
        QString pupil;
        QString dateTime;
        int score, seconds, grade;
        QString pupilName, className;
    };
    // Several names imitate the parts that follow them, such as labels, a date or a bracket, so
    // the reader must not stop at the first match. For "Ким (Хан), ... (9)" only the last bracket
    // is the class.
    const QList<Case> cases{
        {"ordinary pupil", u"Петров Пётр (8б)"_s, u"2002-5-7 9:5"_s, 22, 431, 8, u"Петров Пётр"_s,
         u"8б"_s},
        {"negative score, whole time used, grade 0", u"Сидоров С. (7)"_s, u"2024-1-9 8:0"_s, -12,
         600, 0, u"Сидоров С."_s, u"7"_s},
        {"no time used, full score, grade 10, midnight", u"Ли Л. (11)"_s, u"2026-1-1 0:0"_s, 30, 0,
         10, u"Ли Л."_s, u"11"_s},
        {"score as far below zero as above it", u"Ан А. (5)"_s, u"2026-12-31 23:59"_s, -30, 1, 0,
         u"Ан А."_s, u"5"_s},
        {"commas, quotes, brackets and semicolons in the name",
         u"Ким (Хан), \"Ли\"; О'Нил [мл.] (9)"_s, u"2024-3-1 10:15"_s, 5, 90, 2,
         u"Ким (Хан), \"Ли\"; О'Нил [мл.]"_s, u"9"_s},
        {"name that copies the line's own labels", u"Ан; балл:5 из 30; бал:5 з 30 (10)"_s,
         u"2024-3-1 10:15"_s, 7, 300, 3, u"Ан; балл:5 из 30; бал:5 з 30"_s, u"10"_s},
        {"name that ends like a date", u"Ан 2002-5-7 9:5 (10)"_s, u"2024-12-31 23:59"_s, 27, 599,
         10, u"Ан 2002-5-7 9:5"_s, u"10"_s},
        {"blanks and a tab around the name, kept as the class list had them", u" Ан А.\t (5)"_s,
         u"2024-3-1 10:15"_s, 12, 240, 4, u"Ан А."_s, u"5"_s},
        {"class with a full stop and Belarusian letters", u"Ўладзімір Ё. (8.Б)"_s,
         u"2023-11-23 14:30"_s, 0, 45, 1, u"Ўладзімір Ё."_s, u"8.Б"_s},
    };
    const QList<const EditionTexts*> editions{&RussianTexts(), &BelarusianTexts()};
    // Nine cases in two editions give 18 rows, with the edition's code in the tag to tell them
    // apart.
    for (const EditionTexts* edition : editions) {
        for (const Case& c : cases) {
            QTest::addRow("%s, %s", qPrintable(edition->editionCode), c.tag)
                << edition << c.pupil << c.dateTime << c.score << c.seconds << c.grade
                << c.pupilName << c.className;
        }
    }
}

// Formatting and then parsing gives back every field as written, the edition that wrote the
// line, and the pupil's name, class and end of the test as the journal lists them.
void ResultsLineCodecTest::readsBackWhatItWrites() {
    QFETCH(const EditionTexts*, edition);
    QFETCH(QString, pupil);
    QFETCH(QString, dateTime);
    QFETCH(int, score);
    QFETCH(int, seconds);
    QFETCH(int, grade);
    const ResultsLineFields written{pupil, dateTime, score, seconds, grade};

    const QString line = ResultsLineCodec::format(edition->engine, written);
    ResultsLineCodec::Fault fault = ResultsLineCodec::Fault::NoGrade;
    const std::optional<ReadResultsLine> read = ResultsLineCodec::parse(line, &fault);
    QVERIFY2(read.has_value(), qPrintable(line));
    QCOMPARE(read->edition, edition);
    // The pupil's text must come back exactly, blanks and tab included. Only pupilName is trimmed:
    // " Ан А.\t (5)" gives "Ан А.".
    QCOMPARE(read->fields, written);
    QTEST(read->pupilName, "pupilName");
    QTEST(read->className, "className");
    QCOMPARE(read->when.timeSpec(), Qt::UTC);
    // Turning the time back into text also checks the form without leading zeros, such as
    // "2002-5-7 9:5".
    QCOMPARE(DateTimeText(read->when), dateTime);
}

QTEST_GUILESS_MAIN(ResultsLineCodecTest)
#include "tst_results_line_codec.moc"

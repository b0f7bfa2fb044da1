// Where the title screen's controls stand on the two screen sizes the program is used with,
// worked out by hand from the placement rules.

#include "TitleLayout.h"

#include <QTest>
#include <algorithm>

namespace {

// Label sizes as fonts might make them; the rules place the labels on their own sizes.
const TitleLabelSizes Labels{QSize(80, 27), QSize(90, 27), QSize(150, 19), QSize(120, 19),
                             QSize(60, 20)};
constexpr int CharHeight = 17; // 13 points on a 96 dpi screen

// Two lines growing with the point size, about as the chapter's font makes them (288 x 144 at
// the designed 48 points).
QSize ChapterAt(int points) {
    return QSize(6 * points, 3 * points);
}

// The chapter's lines centred in their box.
QRect ChapterText(const TitleGeometry& g) {
    const QSize text = ChapterAt(g.chapterPoints);
    return QRect(QPoint(g.label4.left() + (g.label4.width() - text.width()) / 2,
                        g.label4.top() + (g.label4.height() - text.height()) / 2),
                 text);
}

} // namespace

class TitleLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void shouldPlaceBevelsAndTickerBand_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("bevel1");
        QTest::addColumn<QRect>("bevel2");
        QTest::addColumn<QRect>("bevel3");
        QTest::addColumn<QRect>("bevel4");
        QTest::addColumn<QRect>("bevel5");
        QTest::addColumn<int>("tickerWidth");
        QTest::addColumn<QRect>("tickerRect");

        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(140, 140, 744, 488)
                                  << QRect(70, 55, 17, 558) << QRect(55, 70, 759, 17)
                                  << QRect(934, 150, 18, 558) << QRect(210, 678, 759, 18) << 57
                                  << QRect(140, 649, 744, 22);
        QTest::newRow("800x600") << QSize(800, 600) << QRect(140, 140, 520, 320)
                                 << QRect(70, 55, 17, 390) << QRect(55, 70, 535, 17)
                                 << QRect(710, 150, 18, 390) << QRect(210, 510, 535, 18) << 40
                                 << QRect(140, 481, 520, 22);
        // 1000 / 13 is 76.9: the count of characters is cut, not rounded.
        QTest::newRow("1280x1024")
            << QSize(1280, 1024) << QRect(140, 140, 1000, 744) << QRect(70, 55, 17, 814)
            << QRect(55, 70, 1015, 17) << QRect(1190, 150, 18, 814) << QRect(210, 934, 1015, 18)
            << 76 << QRect(140, 905, 1000, 22);
    }
    void shouldPlaceBevelsAndTickerBand() {
        QFETCH(QSize, screen);
        const TitleGeometry g = LayOutTitle(screen, Labels, CharHeight);
        QTEST(g.bevel1, "bevel1");
        QTEST(g.bevel2, "bevel2");
        QTEST(g.bevel3, "bevel3");
        QTEST(g.bevel4, "bevel4");
        QTEST(g.bevel5, "bevel5");
        QTEST(g.tickerWidth, "tickerWidth");
        QTEST(g.tickerRect, "tickerRect");
        QCOMPARE(g.tickerOrigin, g.tickerRect.topLeft());
    }

    void shouldPlaceLabels_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("heading");
        QTest::addColumn<QRect>("subject");
        QTest::addColumn<QRect>("grade");
        QTest::addColumn<QRect>("chapter");
        QTest::addColumn<QRect>("school");
        QTest::addColumn<QRect>("teacher");
        QTest::addColumn<QRect>("year");

        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(239, 77, 537, 49)
                                  << QRect(170, 170, 80, 27) << QRect(764, 170, 90, 27)
                                  << QRect(176, 296, 673, 217) << QRect(170, 569, 150, 19)
                                  << QRect(734, 569, 120, 19) << QRect(487, 569, 60, 20);
        QTest::newRow("800x600") << QSize(800, 600) << QRect(127, 77, 537, 49)
                                 << QRect(170, 170, 80, 27) << QRect(540, 170, 90, 27)
                                 << QRect(64, 212, 673, 217) << QRect(170, 401, 150, 19)
                                 << QRect(510, 401, 120, 19) << QRect(375, 401, 60, 20);
    }
    void shouldPlaceLabels() {
        QFETCH(QSize, screen);
        const TitleGeometry g = LayOutTitle(screen, Labels, CharHeight);
        QTEST(g.label1, "heading");
        QTEST(g.label2, "subject");
        QTEST(g.label3, "grade");
        QTEST(g.label4, "chapter");
        QTEST(g.label5, "school");
        QTEST(g.label6, "teacher");
        QTEST(g.label7, "year");
    }

    // Where the designed chapter clears the rows above and below it, it keeps its box and its
    // 48 points.
    void shouldKeepChapterWhereItClearsTheRows_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("chapter");
        QTest::newRow("800x600") << QSize(800, 600) << QRect(64, 212, 673, 217);
        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(176, 296, 673, 217);
        QTest::newRow("1366x768, large text on 1920x1080")
            << QSize(1536, 864) << QRect(432, 344, 673, 217);
    }
    void shouldKeepChapterWhereItClearsTheRows() {
        QFETCH(QSize, screen);
        const TitleGeometry g = LayOutTitle(screen, Labels, CharHeight, ChapterAt);
        QTEST(g.label4, "chapter");
        QCOMPARE(g.chapterPoints, 48);
    }

    // On a screen too short for that, the chapter takes the band between the two rows, its
    // font a step smaller each time until its lines fit there, inside the frame.
    void shouldFitChapterBetweenTheRowsOnShortScreens_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768 at 1.5") << QSize(911, 512);
        QTest::newRow("1024x768 at 1.5") << QSize(683, 512);
        QTest::newRow("640x480") << QSize(640, 480);
    }
    void shouldFitChapterBetweenTheRowsOnShortScreens() {
        QFETCH(QSize, screen);
        const TitleGeometry g = LayOutTitle(screen, Labels, CharHeight, ChapterAt);
        const QRect text = ChapterText(g);
        QVERIFY(g.chapterPoints < 48);
        QVERIFY(text.top() > std::max(g.label2.bottom(), g.label3.bottom()));
        QVERIFY(text.bottom() < g.label5.top());
        QVERIFY(g.bevel1.contains(text));
        // As large as the band allows: a point more would not fit.
        QVERIFY(ChapterAt(g.chapterPoints + 1).height() >= g.label4.height());
        // Still centred across the screen.
        QCOMPARE(g.label4.left() + g.label4.width() / 2, screen.width() / 2);
    }

    // Centring halves toward zero: an odd label width loses its half pixel to the left.
    void shouldHalveOddWidthsTowardZero() {
        TitleLabelSizes odd = Labels;
        odd.year = QSize(61, 20);
        QCOMPARE(LayOutTitle(QSize(1023, 767), odd, CharHeight).label7.left(), 511 - 30 + 5);
    }

    // The band is five pixels taller than the characters of the running line.
    void shouldSizeBandByCharacterHeight() {
        QCOMPARE(LayOutTitle(QSize(1024, 768), Labels, 20).tickerRect.height(), 25);
    }
};

QTEST_GUILESS_MAIN(TitleLayoutTest)
#include "tst_title_layout.moc"

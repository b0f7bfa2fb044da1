// Placement of the test screen's controls, checked against the figures known for the two
// common screen sizes and against the rules that hold for every size.

#include "GraphPictures.h"
#include "TestLayout.h"

#include <QtTest>

namespace {

const QRect k800(0, 0, 800, 600);
const QRect k1024(0, 0, 1024, 768);
const TestHeadingWidths kHeadings{100, 120, 80};

QRect Pick(const TestLayout& l, const QString& name) {
    static const QHash<QString, QRect TestLayout::*> members = {
        {"window", &TestLayout::window},   {"Panel1", &TestLayout::Panel1},
        {"Panel2", &TestLayout::Panel2},   {"Panel3", &TestLayout::Panel3},
        {"Panel4", &TestLayout::Panel4},   {"Panel5", &TestLayout::Panel5},
        {"Button1", &TestLayout::Button1}, {"SpeedButton1", &TestLayout::SpeedButton1},
        {"Image2", &TestLayout::Image2},   {"Label12", &TestLayout::Label12},
        {"Label8", &TestLayout::Label8},   {"Label9", &TestLayout::Label9},
        {"Label14", &TestLayout::Label14}, {"Label13", &TestLayout::Label13},
    };
    if (name.startsWith("row"))
        return l.rows[name.mid(3).toInt() - 1];
    if (name.startsWith("numEdit"))
        return l.numEdits[name.mid(7).toInt() - 1];
    return l.*members.value(name);
}

} // namespace

class TestLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Every figure given for the two screen sizes; -1 where a figure is not given.
    void shouldPlaceControlsAsGivenForCommonScreens_data() {
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        QTest::newRow("800: window at the title's place")
            << k800 << "window" << 0 << 0 << 800 << 600;
        QTest::newRow("800: task text panel") << k800 << "Panel2" << 5 << 65 << 790 << 120;
        QTest::newRow("800: answer area") << k800 << "Panel5" << 5 << 190 << 525 << 306;
        QTest::newRow("800: illustration panel") << k800 << "Panel3" << 540 << 190 << 256 << 306;
        QTest::newRow("800: instruction panel") << k800 << "Panel4" << 5 << 539 << 790 << 60;
        QTest::newRow("800: hint button") << k800 << "SpeedButton1" << 5 << 501 << -1 << -1;
        QTest::newRow("800: next button") << k800 << "Button1" << 431 << 501 << -1 << -1;
        QTest::newRow("800: task counter") << k800 << "Panel1" << 304 << -1 << 200 << -1;
        QTest::newRow("800: first row") << k800 << "row1" << -1 << 23 << 514 << -1;
        QTest::newRow("800: second row") << k800 << "row2" << -1 << 54 << 514 << -1;
        QTest::newRow("800: third row") << k800 << "row3" << -1 << 85 << 514 << -1;
        QTest::newRow("800: last row") << k800 << "row9" << -1 << 271 << 514 << -1;
        QTest::newRow("800: first number field") << k800 << "numEdit1" << 102 << -1 << -1 << -1;
        QTest::newRow("800: second number field") << k800 << "numEdit2" << 102 << -1 << -1 << -1;

        QTest::newRow("1024: window inset by 50") << k1024 << "window" << 50 << 50 << 925 << 669;
        QTest::newRow("1024: task text panel") << k1024 << "Panel2" << -1 << -1 << 915 << 133;
        QTest::newRow("1024: answer area") << k1024 << "Panel5" << 5 << 203 << 650 << 362;
        QTest::newRow("1024: illustration panel") << k1024 << "Panel3" << 665 << 203 << 256 << 362;
        QTest::newRow("1024: instruction panel") << k1024 << "Panel4" << -1 << 608 << -1 << -1;
        QTest::newRow("1024: next button") << k1024 << "Button1" << 556 << 570 << -1 << -1;
        QTest::newRow("1024: task counter") << k1024 << "Panel1" << 366 << -1 << 231 << -1;
        QTest::newRow("1024: first row") << k1024 << "row1" << -1 << 23 << 639 << -1;
        QTest::newRow("1024: second row, 37 apart") << k1024 << "row2" << -1 << 60 << 639 << -1;
        QTest::newRow("1024: last row") << k1024 << "row9" << -1 << 319 << 639 << -1;
        QTest::newRow("1024: first number field") << k1024 << "numEdit1" << 165 << 23 << -1 << -1;
        QTest::newRow("1024: second number field") << k1024 << "numEdit2" << 165 << 63 << -1 << -1;

        // Headings centred on their own width (100, 120 and 80 pixels here).
        QTest::newRow("800: task text heading") << k800 << "Label8" << 340 << 8 << 100 << 16;
        QTest::newRow("800: answer heading") << k800 << "Label9" << 202 << 5 << 120 << -1;
        QTest::newRow("800: illustration heading") << k800 << "Label14" << 88 << 8 << 80 << -1;
        QTest::newRow("800: pupil line") << k800 << "Label13" << 99 << 501 << 337 << 34;
    }
    void shouldPlaceControlsAsGivenForCommonScreens() {
        QFETCH(QRect, title);
        QFETCH(QString, control);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        const QRect r = Pick(ComputeTestLayout(title, kHeadings), control);
        if (left >= 0)
            QCOMPARE(r.left(), left);
        if (top >= 0)
            QCOMPARE(r.top(), top);
        if (width >= 0)
            QCOMPARE(r.width(), width);
        if (height >= 0)
            QCOMPARE(r.height(), height);
    }

    // The window follows the title screen up to 700 pixels of height, and is inset by 50 on
    // each side above that, wherever the title screen stands.
    void shouldInsetWindowOnlyAboveSevenHundredPixels_data() {
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QRect>("window");
        QTest::newRow("700 high: whole title") << QRect(0, 0, 900, 700) << QRect(0, 0, 900, 700);
        QTest::newRow("701 high: inset") << QRect(0, 0, 900, 701) << QRect(50, 50, 801, 602);
        QTest::newRow("offset title, small")
            << QRect(100, 20, 640, 480) << QRect(100, 20, 640, 480);
        QTest::newRow("offset title, tall")
            << QRect(1920, 10, 1280, 1024) << QRect(1970, 60, 1181, 925);
    }
    void shouldInsetWindowOnlyAboveSevenHundredPixels() {
        QFETCH(QRect, title);
        QFETCH(QRect, window);
        QCOMPARE(ComputeTestLayout(title, kHeadings).window, window);
    }

    // Whatever the screen, the illustration keeps its width, its picture 244 pixels and the
    // edition caption 93 pixels of height.
    void shouldKeepIllustrationSizesOnEveryScreen_data() {
        QTest::addColumn<QRect>("title");
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
        QTest::newRow("800 x 600") << k800;
        QTest::newRow("1024 x 768") << k1024;
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024);
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080);
    }
    void shouldKeepIllustrationSizesOnEveryScreen() {
        QFETCH(QRect, title);
        const TestLayout l = ComputeTestLayout(title, kHeadings);
        QCOMPARE(l.Panel3.width(), 256);
        QCOMPARE(l.Image2.width(), 244);
        QCOMPARE(l.Label12.height(), 93);
        // The answer area and the illustration end together above the button row.
        QCOMPARE(l.Panel3.top(), l.Panel5.top());
        QCOMPARE(l.Panel3.height(), l.Panel5.height());
        QCOMPARE(l.Button1.top(), l.Panel5.bottom() + 1 + 5);
    }

    // A graph picture keeps its own size wherever the illustration shows all of its drawing,
    // the design's 800 x 600 among them, which cuts only white rows below it.
    void shouldKeepGraphAtItsOwnSizeWhereItsDrawingFits_data() {
        QTest::addColumn<QRect>("title");
        QTest::newRow("800 x 600") << k800;
        QTest::newRow("1024 x 768") << k1024;
        QTest::newRow("1366 x 768 at 1.25") << QRect(0, 0, 1093, 614);
        QTest::newRow("1920 x 1080 at 1.5") << QRect(0, 0, 1280, 720);
    }
    void shouldKeepGraphAtItsOwnSizeWhereItsDrawingFits() {
        QFETCH(QRect, title);
        QCOMPARE(ComputeTestLayout(title, kHeadings).graphPicture, QRect(7, 4, 230, 300));
    }

    // On a shorter illustration the picture shrinks, keeping its shape and its place 4 pixels
    // down and centred, just enough that its drawing ends above the illustration's last row.
    void shouldShrinkGraphUntilItsDrawingFits_data() {
        QTest::addColumn<QRect>("title");
        QTest::newRow("1366 x 768 at 1.5") << QRect(0, 0, 911, 512);
        QTest::newRow("1024 x 768 at 1.5") << QRect(0, 0, 683, 512);
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
    }
    void shouldShrinkGraphUntilItsDrawingFits() {
        QFETCH(QRect, title);
        const TestLayout l = ComputeTestLayout(title, kHeadings);
        const QRect& g = l.graphPicture;
        const auto drawingEnd = [&](int height) {
            return g.top() +
                   (kGraphDrawingHeight * height + kGraphPictureHeight - 1) / kGraphPictureHeight;
        };
        QVERIFY(g.height() < kGraphPictureHeight);
        QVERIFY(drawingEnd(g.height()) < l.Image2.height());
        QVERIFY(drawingEnd(g.height() + 2) >= l.Image2.height() - 1);
        QVERIFY(std::abs(g.width() * kGraphPictureHeight - g.height() * kGraphPictureWidth) <
                kGraphPictureHeight);
        QCOMPARE(g.top(), 4);
        QCOMPARE(g.left(), (l.Image2.width() - g.width()) / 2);
    }

    // The task counter keeps its designed place unless that would cover the attainable score
    // on a narrow window: then it starts right after the score's controls and ends before the
    // time bar, its caption and fields still inside its bevel.
    void shouldKeepTaskCounterBetweenScoreAndTime_data() {
        QTest::addColumn<QRect>("title");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::newRow("800 x 600, as designed") << k800 << 304 << 200;
        QTest::newRow("1366 x 768 at 1.5, as designed") << QRect(0, 0, 911, 512) << 359 << 227;
        QTest::newRow("1024 x 768 at 1.25, as designed") << QRect(0, 0, 819, 614) << 313 << 204;
        QTest::newRow("1024 x 768 at 1.5, moved and narrowed")
            << QRect(0, 0, 683, 512) << 276 << 154;
    }
    void shouldKeepTaskCounterBetweenScoreAndTime() {
        QFETCH(QRect, title);
        const TestLayout l = ComputeTestLayout(title, kHeadings);
        QTEST(l.Panel1.left(), "left");
        QTEST(l.Panel1.width(), "width");
        for (const QRect& score : {l.Label5, l.Label6, l.Label7, l.Image1, l.TrackBar2})
            QVERIFY(!score.intersects(l.Panel1));
        for (const QRect& time : {l.Label1, l.Label3, l.TrackBar1})
            QVERIFY(!time.intersects(l.Panel1));
        const QRect inside = QRect(QPoint(0, 0), l.Panel1.size()).adjusted(2, 2, -2, -2);
        for (const QRect& part : {l.Label4, l.Edit2, l.Edit3, l.ProgressBar1})
            QVERIFY(inside.contains(part));
    }

    // Wider title screens than 1000 pixels get the larger task text, instruction and pupil line.
    void shouldChooseFontsByTitleWidth_data() {
        QTest::addColumn<QRect>("title");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("instruction");
        QTest::addColumn<int>("pupil");
        QTest::newRow("800 wide") << k800 << 10 << 9 << 9;
        QTest::newRow("1000 wide") << QRect(0, 0, 1000, 600) << 10 << 9 << 9;
        QTest::newRow("1001 wide") << QRect(0, 0, 1001, 600) << 12 << 11 << 11;
        QTest::newRow("1024 wide, window narrower") << k1024 << 12 << 11 << 11;
    }
    void shouldChooseFontsByTitleWidth() {
        QFETCH(QRect, title);
        QFETCH(int, task);
        QFETCH(int, instruction);
        QFETCH(int, pupil);
        const TestLayout l = ComputeTestLayout(title, kHeadings);
        QCOMPARE(l.taskTextPoints, task);
        QCOMPARE(l.instructionPoints, instruction);
        QCOMPARE(l.pupilLinePoints, pupil);
    }
};

QTEST_APPLESS_MAIN(TestLayoutTest)
#include "tst_test_layout.moc"

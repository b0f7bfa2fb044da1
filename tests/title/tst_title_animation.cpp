// The title screen's colour rules and running line: the frame's shades, the pick of a bright
// base colour, the drift at each tick, the text colour and the message running by.

#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TitleAnimation.h"

#include <QRegularExpression>
#include <QTest>

using Part = TitleAnimation::Part;
Q_DECLARE_METATYPE(Part)

namespace {

QString Text(const QString& edition) {
    return edition == QLatin1String("be") ? BelarusianTexts().title.tickerText
                                          : RussianTexts().title.tickerText;
}

int PartOf(const QColor& colour, Part part) {
    switch (part) {
    case TitleAnimation::Red:
        return colour.red();
    case TitleAnimation::Green:
        return colour.green();
    case TitleAnimation::Blue:
        return colour.blue();
    }
    return -1;
}

} // namespace

class TitleAnimationTest : public QObject {
    Q_OBJECT

private slots:
    // The base colour lies on the two middle rings; each ring outwards and inwards is one step
    // of a 26th of the base part darker, down to base - 25 steps at both edges.
    void shouldShadeRingsFromBaseColour_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("edge");

        QTest::newRow("bright orange") << QColor(200, 100, 30) << QColor(25, 25, 5);
        QTest::newRow("white-ish") << QColor(254, 254, 254) << QColor(29, 29, 29);
        QTest::newRow("parts of 26 step by one") << QColor(26, 52, 77) << QColor(1, 2, 27);
        QTest::newRow("parts of 25 and less keep one value")
            << QColor(25, 255, 0) << QColor(25, 30, 0);
    }
    void shouldShadeRingsFromBaseColour() {
        QFETCH(QColor, base);
        QFETCH(QColor, edge);
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(base.red(), base.green(), base.blue());

        QCOMPARE(QColor(animation.RingColour(25)), base);
        QCOMPARE(QColor(animation.RingColour(26)), base);
        QCOMPARE(QColor(animation.RingColour(0)), edge);
        QCOMPARE(QColor(animation.RingColour(51)), edge);
        for (int d = 0; d < 25; ++d) {
            QCOMPARE(animation.RingColour(d), animation.RingColour(51 - d));
            const QColor outer(animation.RingColour(d));
            const QColor inner(animation.RingColour(d + 1));
            QCOMPARE(inner.red() - outer.red(), base.red() / 26);
            QCOMPARE(inner.green() - outer.green(), base.green() / 26);
            QCOMPARE(inner.blue() - outer.blue(), base.blue() / 26);
        }
    }

    // A part of 25 or less has a step of 0: all 52 rings carry the same value in it.
    void shouldKeepSmallPartEqualOnAllRings() {
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(25, 240, 7);
        for (int d = 0; d < TitleAnimation::RingCount; ++d) {
            QCOMPARE(qRed(animation.RingColour(d)), 25);
            QCOMPARE(qBlue(animation.RingColour(d)), 7);
        }
        QVERIFY(qGreen(animation.RingColour(0)) < qGreen(animation.RingColour(25)));
    }

    void shouldCallColourBrightEnough_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bright");

        QTest::newRow("sum of 551") << QColor(200, 200, 151) << true;
        QTest::newRow("sum of 550") << QColor(200, 200, 150) << false;
        QTest::newRow("green of 201") << QColor(0, 201, 0) << true;
        QTest::newRow("green of 200") << QColor(0, 200, 0) << false;
        QTest::newRow("red 201 with blue 19") << QColor(201, 0, 19) << true;
        QTest::newRow("red 201 with blue 20") << QColor(201, 0, 20) << false;
        QTest::newRow("red 200 with blue 0") << QColor(200, 0, 0) << false;
        QTest::newRow("dark grey") << QColor(100, 100, 100) << false;
    }
    void shouldCallColourBrightEnough() {
        QFETCH(QColor, colour);
        QTEST(TitleAnimation::BrightEnough(colour.red(), colour.green(), colour.blue()), "bright");
    }

    // Whatever the generator gives, a repaint ends with a bright colour whose parts lie from 0
    // to 254, and the frame is then drawn for the size of the window.
    void shouldPickBrightColourAtRepaint() {
        RandomGenerator random;
        random.Seed(20090901);
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        QSet<QRgb> seen;
        for (int i = 0; i < 300; ++i) {
            animation.Repaint(1024, 768);
            const QColor c = animation.BaseColour();
            QVERIFY(TitleAnimation::BrightEnough(c.red(), c.green(), c.blue()));
            QVERIFY(c.red() <= 254 && c.green() <= 254 && c.blue() <= 254);
            seen.insert(c.rgb());
        }
        QCOMPARE(animation.FrameWidth(), 1024);
        QCOMPARE(animation.FrameHeight(), 768);
        QVERIFY(seen.size() > 250); // a new colour each time, not one colour kept
    }

    // A part moves by its speed of 10 while it stays from 50 to 255; where it would leave that
    // range the speed turns and the part keeps its value for that tick.
    void shouldDriftAndTurnAtEnds_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("values"); // after each drift
        QTest::addColumn<Part>("part");

        QTest::newRow("245 moves to 255, then turns")
            << 245 << QList<int>{255, 255, 245, 235} << TitleAnimation::Red;
        QTest::newRow("250 turns at once")
            << 250 << QList<int>{250, 240, 230} << TitleAnimation::Green;
        QTest::newRow("below 40 never changes")
            << 39 << QList<int>{39, 39, 39, 39, 39} << TitleAnimation::Blue;
        QTest::newRow("0 never changes") << 0 << QList<int>{0, 0, 0} << TitleAnimation::Red;
        QTest::newRow("40 reaches 50") << 40 << QList<int>{50, 60} << TitleAnimation::Green;
    }
    void shouldDriftAndTurnAtEnds() {
        QFETCH(int, start);
        QFETCH(QList<int>, values);
        QFETCH(Part, part);
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(start, start, start);
        for (int expected : values) {
            animation.Drift(part);
            QCOMPARE(PartOf(animation.BaseColour(), part), expected);
        }
        // The other two parts stay where they were.
        for (Part other : {TitleAnimation::Red, TitleAnimation::Green, TitleAnimation::Blue}) {
            if (other != part)
                QCOMPARE(PartOf(animation.BaseColour(), other), start);
        }
    }

    // On the way down the part turns before it would fall below 50.
    void shouldTurnAtBottom() {
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(255, 255, 255);
        animation.Drift(TitleAnimation::Red); // turns
        QList<int> seen;
        for (int i = 0; i < 23; ++i) {
            animation.Drift(TitleAnimation::Red);
            seen << animation.BaseColour().red();
        }
        QCOMPARE(seen.mid(18), (QList<int>{65, 55, 55, 65, 75}));
    }

    // Each tick draws one part: it moves by its speed, or, at the end of its range, its speed
    // turns; the other two parts and speeds stay.
    void shouldDriftOnePartAtEachTick() {
        RandomGenerator random;
        random.Seed(7);
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(100, 230, 45);
        const QList<Part> parts{TitleAnimation::Red, TitleAnimation::Green, TitleAnimation::Blue};
        QSet<Part> drawn;
        for (int i = 0; i < 200; ++i) {
            const QColor before = animation.BaseColour();
            QList<int> speeds;
            for (Part p : parts)
                speeds << animation.Speed(p);
            animation.Tick();

            int changed = 0;
            for (Part p : parts) {
                const int moved = PartOf(animation.BaseColour(), p) - PartOf(before, p);
                const bool turned = animation.Speed(p) == -speeds[p];
                QVERIFY(moved == 0 || moved == speeds[p]);
                QVERIFY(turned || animation.Speed(p) == speeds[p]);
                QVERIFY(!(moved && turned));
                if (moved || turned) {
                    ++changed;
                    drawn.insert(p);
                }
            }
            QCOMPARE(changed, 1);
        }
        QCOMPARE(drawn.size(), 3);
    }

    void shouldWriteWhiteUntilGreenReaches200_data() {
        QTest::addColumn<int>("green");
        QTest::addColumn<QColor>("text");
        QTest::newRow("green 199") << 199 << QColor(Qt::white);
        QTest::newRow("green 200") << 200 << QColor(Qt::black);
        QTest::newRow("green 0") << 0 << QColor(Qt::white);
        QTest::newRow("green 255") << 255 << QColor(Qt::black);
    }
    void shouldWriteWhiteUntilGreenReaches200() {
        QFETCH(int, green);
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(255, green, 255);
        QTEST(animation.TickerTextColour(), "text");
    }

    // The text switches at the tick at which green crosses 200, on the way up and down.
    void shouldSwitchTextColourWhenGreenCrosses200() {
        RandomGenerator random;
        TitleAnimation animation(random, QStringLiteral("x"), 10);
        animation.SetBaseColour(0, 190, 0);
        QCOMPARE(animation.TickerTextColour(), QColor(Qt::white));
        const QList<int> greens{200, 210, 220, 230, 240, 250, 250, 240, 230, 220, 210, 200, 190};
        for (int green : greens) {
            animation.Drift(TitleAnimation::Green);
            QCOMPARE(animation.BaseColour().green(), green);
            QCOMPARE(animation.TickerTextColour(),
                     green < 200 ? QColor(Qt::white) : QColor(Qt::black));
        }
    }

    // The line holds TickerWidth + 30 characters: it starts blank and every tick one character
    // of the message enters at its right end while one leaves at its left.
    void shouldRunMessageThroughLine_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("length");
        QTest::newRow("ru") << "ru" << 130;
        QTest::newRow("be") << "be" << 129;
    }
    void shouldRunMessageThroughLine() {
        QFETCH(QString, edition);
        QFETCH(int, length);
        const QString text = Text(edition);
        QCOMPARE(text.size(), length);

        RandomGenerator random;
        TitleAnimation animation(random, text, 57);
        QCOMPARE(animation.TickerLine(), QString(87, QLatin1Char(' ')));
        QCOMPARE(animation.TickerPos(), 1);

        for (int tick = 1; tick <= length; ++tick) {
            animation.Tick();
            QCOMPARE(animation.TickerLine().size(), 87);
            QCOMPARE(animation.TickerLine().back(), text.at(tick - 1));
        }
        // The whole message has gone in: the next tick starts it again from its first character.
        QCOMPARE(animation.TickerPos(), 1);
        QCOMPARE(animation.TickerLine(), text.right(87));
        animation.Tick();
        QCOMPARE(animation.TickerLine(), text.right(86) + text.at(0));
        QCOMPARE(animation.TickerPos(), 2);
    }

    void shouldStartLineWithTickerWidthPlus30Blanks_data() {
        QTest::addColumn<int>("tickerWidth");
        QTest::newRow("800 wide screen") << 40;
        QTest::newRow("1024 wide screen") << 57;
    }
    void shouldStartLineWithTickerWidthPlus30Blanks() {
        QFETCH(int, tickerWidth);
        RandomGenerator random;
        TitleAnimation animation(random, Text(QStringLiteral("ru")), tickerWidth);
        QCOMPARE(animation.TickerLine().size(), tickerWidth + 30);
        for (int i = 0; i < 300; ++i)
            animation.Tick();
        QCOMPARE(animation.TickerLine().size(), tickerWidth + 30);
    }

    // The message: 4 blanks, the first sentence, 7 blanks, the second sentence, 3 blanks.
    void shouldSpaceMessageSentences_data() {
        QTest::addColumn<QString>("edition");
        QTest::newRow("ru") << "ru";
        QTest::newRow("be") << "be";
    }
    void shouldSpaceMessageSentences() {
        QFETCH(QString, edition);
        static const QRegularExpression layout(
            QStringLiteral("^ {4}[^ ].*\\.\\.\\. {7}[^ ].*[^ ] {3}$"));
        QVERIFY2(layout.match(Text(edition)).hasMatch(), qPrintable(Text(edition)));
    }
};

QTEST_GUILESS_MAIN(TitleAnimationTest)
#include "tst_title_animation.moc"

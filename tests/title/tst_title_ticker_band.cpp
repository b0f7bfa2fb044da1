// The band of the running line keeps each character's glyph and place from tick to tick: what
// it draws must be what a band drawing the same line for the first time draws.

#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TitleAnimation.h"
#include "TitleTickerBand.h"

#include <QFont>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const QSize kBand(600, 24);

QFont Face(const QString& family, int points) {
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// An animation moved on by `ticks`, the same for the same text and count.
struct Line {
    Line(const QString& text, int ticks) : animation(random, text, 60) {
        random.Seed(3);
        for (int i = 0; i < ticks; ++i)
            animation.Tick();
    }
    RandomGenerator random;
    TitleAnimation animation;
};

QImage Render(TitleTickerBand& band) {
    QImage image(kBand, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    band.render(&image);
    return image;
}

} // namespace

class TitleTickerBandTest : public QObject {
    Q_OBJECT

private slots:
    // A band that has drawn earlier lines, in another face or with characters its face lacks,
    // draws the present line as a new band does.
    void shouldDrawLikeANewBand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("earlierTicks");
        QTest::addColumn<QString>("earlierFamily");
        const QString russian = RussianTexts().title.tickerText;
        const QString belarusian = BelarusianTexts().title.tickerText;
        QTest::newRow("Russian") << russian << 150 << "Courier New";
        QTest::newRow("Belarusian") << belarusian << 150 << "Courier New";
        QTest::newRow("from the first tick") << russian << 1 << "Courier New";
        QTest::newRow("after another face") << russian << 150 << "DejaVu Sans Mono";
        QTest::newRow("a character the face lacks")
            << QStringLiteral("Тепловые явления \u2603 ") << 150 << "Courier New";
    }
    void shouldDrawLikeANewBand() {
        QFETCH(QString, text);
        QFETCH(int, earlierTicks);
        QFETCH(QString, earlierFamily);
        const int ticks = earlierTicks + 100;

        Line earlier(text, earlierTicks);
        Line present(text, ticks);
        TitleTickerBand used(earlier.animation, nullptr);
        used.resize(kBand);
        used.setFont(Face(earlierFamily, 13));
        Render(used);
        for (int i = earlierTicks; i < ticks; ++i)
            earlier.animation.Tick();
        used.setFont(Face(QStringLiteral("Courier New"), 13));
        const QImage drawn = Render(used);

        TitleTickerBand fresh(present.animation, nullptr);
        fresh.resize(kBand);
        fresh.setFont(Face(QStringLiteral("Courier New"), 13));
        const QImage expected = Render(fresh);
        QCOMPARE(earlier.animation.TickerLine(), present.animation.TickerLine());
        QCOMPARE(drawn, expected);
        // The band is drawn whole, and some of the line is text on the band's colour.
        QSet<QRgb> colours;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                colours.insert(expected.pixel(x, y));
        QVERIFY(!colours.contains(QColor(Qt::magenta).rgb()));
        QVERIFY(colours.size() > 2);
    }
};

QTEST_MAIN(TitleTickerBandTest)
#include "tst_title_ticker_band.moc"

// The shaded frame as pixels: 52 one-pixel rectangle outlines nested from the window's edge,
// painted strip by strip into images placed anywhere on the window.

#include "TitleFrame.h"

#include <QTest>

namespace {

constexpr QRgb Untouched = 0xFFFF00FF;

// Every ring a colour of its own, so a pixel tells which ring painted it.
std::array<QRgb, 52> DistinctRings() {
    std::array<QRgb, 52> rings{};
    for (int d = 0; d < 52; ++d)
        rings[size_t(d)] = qRgb(d, 200 - d, 3 * d);
    return rings;
}

// The frame as the outlines draw it: for inset d the rectangle from (d, d) to (w - d, h - d),
// each of its four lines without its end point, in the order d = 0 to 51.
QImage ReferenceFrame(QSize size, const std::array<QRgb, 52>& rings) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    auto plot = [&](int x, int y, QRgb colour) {
        if (image.rect().contains(x, y))
            image.setPixel(x, y, colour);
    };
    for (int d = 0; d < 52; ++d) {
        const int x1 = d, y1 = d, x2 = size.width() - d, y2 = size.height() - d;
        const QRgb c = rings[size_t(d)];
        for (int x = x1; x < x2; ++x)
            plot(x, y1, c);
        for (int y = y1; y < y2; ++y)
            plot(x2, y, c);
        for (int x = x2; x > x1; --x)
            plot(x, y2, c);
        for (int y = y2; y > y1; --y)
            plot(x1, y, c);
    }
    return image;
}

QImage Painted(QSize frame, QRect part, const std::array<QRgb, 52>& rings) {
    QImage image(part.size(), QImage::Format_RGB32);
    image.fill(Untouched);
    PaintFrameRings(image, part.topLeft(), frame, rings);
    return image;
}

} // namespace

class TitleFrameTest : public QObject {
    Q_OBJECT

private slots:
    void shouldMatchNestedOutlines_data() {
        QTest::addColumn<QSize>("frame");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("small window") << QSize(130, 110);
    }
    void shouldMatchNestedOutlines() {
        QFETCH(QSize, frame);
        const auto rings = DistinctRings();
        QCOMPARE(Painted(frame, QRect(QPoint(0, 0), frame), rings), ReferenceFrame(frame, rings));
    }

    // The four strips of the screen, each painted into its own image at its place on the
    // window, give the same pixels as the whole frame at once.
    void shouldPaintStripsAtTheirPlaces_data() {
        QTest::addColumn<QRect>("strip");
        QTest::newRow("top") << QRect(0, 0, 800, 52);
        QTest::newRow("bottom") << QRect(0, 549, 800, 51);
        QTest::newRow("left") << QRect(0, 52, 52, 497);
        QTest::newRow("right") << QRect(749, 52, 51, 497);
        QTest::newRow("inner corner") << QRect(40, 30, 30, 40);
    }
    void shouldPaintStripsAtTheirPlaces() {
        QFETCH(QRect, strip);
        const QSize frame(800, 600);
        const auto rings = DistinctRings();
        QCOMPARE(Painted(frame, strip, rings), ReferenceFrame(frame, rings).copy(strip));
    }

    void shouldGiveRingsAtKnownPixels_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("ring"); // -1: left as it was
        QTest::newRow("outer corner") << QPoint(0, 0) << 0;
        QTest::newRow("left edge") << QPoint(0, 300) << 0;
        QTest::newRow("base colour at inset 25") << QPoint(25, 300) << 25;
        QTest::newRow("base colour at inset 26") << QPoint(400, 26) << 26;
        QTest::newRow("innermost ring") << QPoint(51, 300) << 51;
        QTest::newRow("inside the frame") << QPoint(52, 300) << -1;
        QTest::newRow("rightmost column is ring 1") << QPoint(799, 300) << 1;
        QTest::newRow("bottom row is ring 1") << QPoint(400, 599) << 1;
        QTest::newRow("right inner edge") << QPoint(749, 300) << 51;
        QTest::newRow("right inside") << QPoint(748, 300) << -1;
        QTest::newRow("corner diagonal") << QPoint(10, 30) << 10;
    }
    void shouldGiveRingsAtKnownPixels() {
        QFETCH(QPoint, pixel);
        QFETCH(int, ring);
        const QSize frame(800, 600);
        const auto rings = DistinctRings();
        const QImage image = Painted(frame, QRect(QPoint(0, 0), frame), rings);
        QCOMPARE(image.pixel(pixel), ring < 0 ? Untouched : rings[size_t(ring)]);
    }
};

QTEST_GUILESS_MAIN(TitleFrameTest)
#include "tst_title_frame.moc"

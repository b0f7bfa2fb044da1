// The heating and cooling pictures pixel by pixel: their palette, the vertices on the black
// polyline, the grey grid, the axes with their arrowheads, white everywhere else, and the two
// editions differing only in the time axis caption.

#include "GraphPictures.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFFC0C0C0;

struct Geometry {
    QList<QPoint> vertices;   // A to F
    QList<QRect> letterBoxes; // A to F
    QRect russianTimeCaption;
    QRect belarusianTimeCaption;
};

QRect Box(int left, int right, int top, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

const Geometry& GeometryOf(int kind) {
    static const Geometry heating = {
        {{3, 210}, {22, 150}, {60, 150}, {98, 110}, {174, 110}, {212, 50}},
        {Box(6, 14, 213, 222), Box(12, 18, 136, 145), Box(51, 57, 136, 145), Box(89, 95, 96, 105),
         Box(164, 170, 96, 105), Box(204, 209, 38, 47)},
        Box(183, 223, 241, 262),
        Box(172, 219, 238, 249)};
    static const Geometry cooling = {
        {{3, 50}, {41, 110}, {98, 110}, {136, 150}, {174, 150}, {193, 210}},
        {Box(6, 14, 38, 47), Box(32, 38, 114, 123), Box(90, 96, 115, 124), Box(126, 132, 154, 163),
         Box(164, 170, 154, 163), Box(197, 202, 198, 207)},
        Box(183, 223, 241, 262),
        Box(168, 215, 238, 249)};
    return kind == 1 ? heating : cooling;
}

const QRect kTemperatureCaption = Box(13, 33, 10, 21);

// Distance from the centre of a pixel to a line segment.
double Distance(QPoint p, QPoint a, QPoint b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// The strokes of both axes and their arrowheads.
const QList<QPair<QPoint, QPoint>> kAxisStrokes = {
    {{3, 9}, {3, 230}},     {{3, 9}, {0, 20}},        {{3, 9}, {6, 20}},
    {{3, 230}, {227, 230}}, {{227, 230}, {218, 227}}, {{227, 230}, {218, 233}}};

// Pixels where something other than grid or background is drawn: near the polyline or an
// axis stroke, or inside a caption or letter box.
bool Occupied(int kind, QPoint p) {
    const Geometry& g = GeometryOf(kind);
    for (int i = 0; i + 1 < g.vertices.size(); ++i)
        if (Distance(p, g.vertices[i], g.vertices[i + 1]) <= 2.0)
            return true;
    for (const auto& stroke : kAxisStrokes)
        if (Distance(p, stroke.first, stroke.second) <= 1.0)
            return true;
    for (const QRect& box : g.letterBoxes)
        if (box.contains(p))
            return true;
    return kTemperatureCaption.contains(p) || g.russianTimeCaption.contains(p) ||
           g.belarusianTimeCaption.contains(p);
}

bool OnGrid(QPoint p) {
    const bool column = p.x() >= 22 && p.x() <= 212 && (p.x() - 22) % 19 == 0;
    const bool row = p.y() >= 30 && p.y() <= 210 && (p.y() - 30) % 20 == 0;
    const bool inPlot = p.x() > 3 && p.x() <= 212 && p.y() >= 30 && p.y() < 230;
    return inPlot && (column || row);
}

int BlackIn(const QImage& image, const QRect& box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixel(x, y) == kBlack;
    return count;
}

} // namespace

class GraphPictureTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsSixteenColoursOnTheWindowsPalette_data() { Pictures(); }
    void pictureIsSixteenColoursOnTheWindowsPalette();
    void polylineRunsBlackThroughEveryVertex_data() { Pictures(); }
    void polylineRunsBlackThroughEveryVertex();
    void axesAndArrowheadsAreBlack_data() { Pictures(); }
    void axesAndArrowheadsAreBlack();
    void gridIsGreyAndTheRestWhite_data() { Pictures(); }
    void gridIsGreyAndTheRestWhite();
    void captionsAndLettersAreDrawnInTheirBoxes_data() { Pictures(); }
    void captionsAndLettersAreDrawnInTheirBoxes();
    void editionsDifferOnlyInTheTimeCaption_data();
    void editionsDifferOnlyInTheTimeCaption();
    void pictureIsCentredTruncatingTowardZero_data();
    void pictureIsCentredTruncatingTowardZero();
    void drawingEndsAboveItsGivenHeight_data() { Pictures(); }
    void drawingEndsAboveItsGivenHeight();

private:
    void Pictures() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<const EditionTexts*>("texts");
        QTest::newRow("heating ru") << 1 << &RussianTexts();
        QTest::newRow("heating be") << 1 << &BelarusianTexts();
        QTest::newRow("cooling ru") << 2 << &RussianTexts();
        QTest::newRow("cooling be") << 2 << &BelarusianTexts();
    }
};

void GraphPictureTest::pictureIsSixteenColoursOnTheWindowsPalette() {
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts);
    QCOMPARE(image.size(), QSize(230, 300));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    const QList<QRgb> windows = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,
                                 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
                                 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
    QCOMPARE(image.colorTable(), windows);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixelIndex(x, y) < 16);
}

void GraphPictureTest::polylineRunsBlackThroughEveryVertex() {
    // Each vertex pixel is inked, and across every segment at least two pixels next to the
    // ideal line are, so the line is about two pixels thick and has no gaps.
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts);
    const Geometry& g = GeometryOf(kind);
    for (const QPoint& vertex : g.vertices)
        QVERIFY2(image.pixel(vertex) == kBlack,
                 qPrintable(QStringLiteral("vertex %1,%2").arg(vertex.x()).arg(vertex.y())));
    for (int i = 0; i + 1 < g.vertices.size(); ++i) {
        const QPoint a = g.vertices[i], b = g.vertices[i + 1];
        const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
        const int steps = steep ? std::abs(b.y() - a.y()) : std::abs(b.x() - a.x());
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            const int x = qRound(a.x() + t * (b.x() - a.x()));
            const int y = qRound(a.y() + t * (b.y() - a.y()));
            int inked = 0;
            for (int d = -1; d <= 1; ++d)
                inked += image.pixel(steep ? x + d : x, steep ? y : y + d) == kBlack;
            QVERIFY2(inked >= 2, qPrintable(QStringLiteral("segment %1 at %2,%3 has %4")
                                                .arg(i + 1)
                                                .arg(x)
                                                .arg(y)
                                                .arg(inked)));
        }
    }
}

void GraphPictureTest::axesAndArrowheadsAreBlack() {
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts);
    for (int y = 9; y <= 230; ++y)
        QVERIFY2(image.pixel(3, y) == kBlack, qPrintable(QStringLiteral("x 3, y %1").arg(y)));
    for (int x = 3; x <= 227; ++x)
        QVERIFY2(image.pixel(x, 230) == kBlack, qPrintable(QStringLiteral("x %1, y 230").arg(x)));
    // Along each arrowhead stroke, from the tip to its end, the pixel on the stroke is black.
    for (const auto& stroke : kAxisStrokes) {
        const QPoint a = stroke.first, b = stroke.second;
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (int k = 0; k <= steps; ++k) {
            const double t = double(k) / steps;
            const QPointF ideal(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
            bool inked = false;
            for (int dx = -1; dx <= 1 && !inked; ++dx)
                for (int dy = -1; dy <= 1 && !inked; ++dy) {
                    const QPoint p(qRound(ideal.x()) + dx, qRound(ideal.y()) + dy);
                    inked = image.rect().contains(p) && image.pixel(p) == kBlack &&
                            Distance(p, a, b) < 0.75;
                }
            QVERIFY2(
                inked,
                qPrintable(
                    QStringLiteral("stroke to %1,%2 at step %3").arg(b.x()).arg(b.y()).arg(k)));
        }
        QCOMPARE(image.pixel(b), kBlack);
    }
}

void GraphPictureTest::gridIsGreyAndTheRestWhite() {
    // Grid lines every 19 pixels from x 22 to 212 and every 20 pixels from y 30 to 210, grey
    // wherever nothing else is drawn over them; every other free pixel white.
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts);
    int greyPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x, y);
            if (Occupied(kind, p))
                continue;
            const QRgb expected = OnGrid(p) ? kGrey : kWhite;
            greyPixels += expected == kGrey;
            QVERIFY2(
                image.pixel(p) == expected,
                qPrintable(
                    QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(p), 8, 16)));
        }
    // The free part of the grid is most of its 11 columns of 200 and 10 rows of 209 pixels.
    QVERIFY(greyPixels > 3500);
}

void GraphPictureTest::captionsAndLettersAreDrawnInTheirBoxes() {
    // Every caption and letter leaves ink in its box; nothing of them reaches outside, which
    // the check of the white background covers.
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts);
    const Geometry& g = GeometryOf(kind);
    QVERIFY(BlackIn(image, kTemperatureCaption) > 10);
    for (const QRect& box : g.letterBoxes)
        QVERIFY(BlackIn(image, box) > 5);
    if (texts->editionCode == QLatin1String("ru")) {
        // "Время," above "мин": ink in the upper and in the lower half of the box.
        const QRect box = g.russianTimeCaption;
        const QRect upper(box.left(), box.top(), box.width(), box.height() / 2);
        const QRect lower(box.left(), box.top() + box.height() / 2, box.width(),
                          box.height() - box.height() / 2);
        QVERIFY(BlackIn(image, upper) > 20);
        QVERIFY(BlackIn(image, lower) > 10);
    } else {
        QVERIFY(BlackIn(image, g.belarusianTimeCaption) > 30);
    }
}

void GraphPictureTest::editionsDifferOnlyInTheTimeCaption_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("heating") << 1;
    QTest::newRow("cooling") << 2;
}

void GraphPictureTest::editionsDifferOnlyInTheTimeCaption() {
    QFETCH(int, kind);
    const QImage russian = GraphPicture(kind, RussianTexts());
    const QImage belarusian = GraphPicture(kind, BelarusianTexts());
    const Geometry& g = GeometryOf(kind);
    int differing = 0;
    for (int y = 0; y < russian.height(); ++y)
        for (int x = 0; x < russian.width(); ++x) {
            const QPoint p(x, y);
            const bool same = russian.pixel(p) == belarusian.pixel(p);
            if (g.russianTimeCaption.contains(p) || g.belarusianTimeCaption.contains(p))
                differing += !same;
            else
                QVERIFY2(same, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    QVERIFY(differing > 0);
}

void GraphPictureTest::pictureIsCentredTruncatingTowardZero_data() {
    QTest::addColumn<int>("illustrationWidth");
    QTest::addColumn<int>("left");
    QTest::newRow("the test screen's 244") << 244 << 7;
    QTest::newRow("11 wider") << 241 << 5;
    QTest::newRow("as wide") << 230 << 0;
    QTest::newRow("1 narrower: minus one half gives 0") << 229 << 0;
    QTest::newRow("3 narrower: minus three halves gives -1") << 227 << -1;
}

void GraphPictureTest::pictureIsCentredTruncatingTowardZero() {
    QFETCH(int, illustrationWidth);
    QFETCH(int, left);
    QCOMPARE(GraphPictureLeft(illustrationWidth, kGraphPictureWidth), left);
    QCOMPARE(kGraphPictureTop, 4);
}

// A short illustration may cut the picture below its drawing, never into it: every row from the
// drawing's height down is white. The drawing also reaches close to that height, so a picture
// is never shrunk for room it does not need.
void GraphPictureTest::drawingEndsAboveItsGivenHeight() {
    QFETCH(int, kind);
    QFETCH(const EditionTexts*, texts);
    const QImage image = GraphPicture(kind, *texts).convertToFormat(QImage::Format_RGB32);
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                lowest = y;
    QVERIFY2(lowest < kGraphDrawingHeight, qPrintable(QString::number(lowest)));
    QVERIFY2(lowest >= kGraphDrawingHeight - 30, qPrintable(QString::number(lowest)));
}

QTEST_MAIN(GraphPictureTest)
#include "tst_graph_pictures.moc"

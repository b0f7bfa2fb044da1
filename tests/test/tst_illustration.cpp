// The illustration canvas: default picture, whitening between tasks and centred graphs.

#include "EditionTexts.h"
#include "GraphPictures.h"
#include "Illustration.h"
#include "OpenedFolder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of one colour with a red top-left pixel, to find where it was drawn.
QImage Marked(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, Qt::red);
    return image;
}

bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

class IllustrationTest : public QObject {
    Q_OBJECT

private slots:
    // A picture file that is missing or not a picture leaves the illustration plain white,
    // also over what an earlier test left on it.
    void shouldStayWhiteWithoutDefaultPicture_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("BM this is no bitmap");
    }
    void shouldStayWhiteWithoutDefaultPicture() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("2.Bmp");
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Illustration illustration(QSize(244, 274));
        illustration.ShowGraph(Marked(QSize(230, 300), Qt::blue));
        illustration.LoadDefaultPicture(OpenedFolder(dir.path()), QStringLiteral("2.Bmp"));
        QVERIFY(AllWhite(illustration.canvas()));
        illustration.Reset();
        QCOMPARE(illustration.canvas().pixelColor(100, 100), QColor(Qt::white));
    }

    // The default picture is read as a BMP from the file and drawn at (5, 2).
    void shouldDrawDefaultPictureAtFiveTwo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("1.Bmp");
        QVERIFY(Marked(QSize(20, 10), Qt::darkGreen).save(path, "BMP"));
        Illustration illustration(QSize(244, 274));
        illustration.LoadDefaultPicture(OpenedFolder(dir.path()), QStringLiteral("1.Bmp"));
        QCOMPARE(illustration.canvas().pixelColor(5, 2), QColor(Qt::red));
        QCOMPARE(illustration.canvas().pixelColor(24, 11), QColor(Qt::darkGreen));
        QCOMPARE(illustration.canvas().pixelColor(25, 11), QColor(Qt::white));
    }

    // Between tasks the area up to (400, 250) is whitened inside a black line and the default
    // picture comes back; what lies below row 249 stays as it was.
    void shouldWhitenPictureAreaAndRedrawDefault() {
        QTemporaryDir dir;
        const QString path = dir.filePath("3.Bmp");
        QVERIFY(Marked(QSize(20, 10), Qt::darkGreen).save(path, "BMP"));
        Illustration illustration(QSize(244, 274));
        illustration.LoadDefaultPicture(OpenedFolder(dir.path()), QStringLiteral("3.Bmp"));
        illustration.ShowGraph(Marked(QSize(230, 300), Qt::blue));
        illustration.Reset();
        const QImage& c = illustration.canvas();
        QCOMPARE(c.pixelColor(0, 100), QColor(Qt::black));
        QCOMPARE(c.pixelColor(100, 0), QColor(Qt::black));
        QCOMPARE(c.pixelColor(100, 249), QColor(Qt::black));
        QCOMPARE(c.pixelColor(100, 200), QColor(Qt::white));
        QCOMPARE(c.pixelColor(5, 2), QColor(Qt::red));
        QCOMPARE(c.pixelColor(100, 260), QColor(Qt::blue));
    }

    // Drawing the same way twice in a row gives the same canvas, so the repeat is skipped and
    // says the canvas is unchanged; any other drawing in between makes it draw again.
    // Steps: R reset, A and B two graphs, L the other default picture loaded.
    void shouldSkipOnlyARepeat_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("lastChanged");
        QTest::addColumn<QColor>("middle"); // at (100, 100), inside a graph, outside a default
        QTest::addColumn<QColor>("defaultPicture"); // at (10, 5)
        const QColor green(Qt::darkGreen), magenta(Qt::magenta), white(Qt::white);
        const QColor blue(Qt::blue), yellow(Qt::yellow);
        QTest::newRow("reset twice") << "RR" << false << white << green;
        QTest::newRow("same graph twice") << "AA" << false << blue << blue;
        QTest::newRow("reset, then a graph") << "RA" << true << blue << blue;
        QTest::newRow("a graph, then reset") << "AR" << true << white << green;
        QTest::newRow("one graph, then another") << "AB" << true << yellow << yellow;
        QTest::newRow("a graph between two") << "ABA" << true << blue << blue;
        QTest::newRow("a new default picture between resets") << "RLR" << true << white
                                                                << magenta;
    }
    void shouldSkipOnlyARepeat() {
        QFETCH(QString, steps);
        QFETCH(bool, lastChanged);
        QFETCH(QColor, middle);
        QFETCH(QColor, defaultPicture);
        QTemporaryDir dir;
        const QString first = dir.filePath("1.Bmp");
        const QString second = dir.filePath("2.Bmp");
        QVERIFY(Marked(QSize(20, 10), Qt::darkGreen).save(first, "BMP"));
        QVERIFY(Marked(QSize(20, 10), Qt::magenta).save(second, "BMP"));
        const QImage graphA = Marked(QSize(230, 300), Qt::blue);
        const QImage graphB = Marked(QSize(230, 300), Qt::yellow);
        const OpenedFolder opened(dir.path());
        Illustration illustration(QSize(244, 274));
        illustration.LoadDefaultPicture(opened, QStringLiteral("1.Bmp"));

        bool changed = false;
        QImage before;
        for (const QChar step : steps) {
            before = illustration.canvas().copy();
            if (step == u'R')
                changed = illustration.Reset();
            else if (step == u'L')
                illustration.LoadDefaultPicture(opened, QStringLiteral("2.Bmp"));
            else
                changed = illustration.ShowGraph(step == u'A' ? graphA : graphB);
        }
        QCOMPARE(changed, lastChanged);
        if (!changed)
            QCOMPARE(illustration.canvas(), before);
        QCOMPARE(illustration.canvas().pixelColor(100, 100), middle);
        QCOMPARE(illustration.canvas().pixelColor(10, 5), defaultPicture);
    }

    // A graph is centred across the canvas, half a pixel dropped, 4 pixels from the top.
    void shouldCentreGraph_data() {
        QTest::addColumn<int>("canvasWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("one pixel narrower than the picture") << 229 << 0;
        QTest::newRow("eleven pixels wider") << 241 << 5;
        QTest::newRow("the illustration's 244 pixels") << 244 << 7;
    }
    void shouldCentreGraph() {
        QFETCH(int, canvasWidth);
        QFETCH(int, left);
        Illustration illustration(QSize(canvasWidth, 274));
        illustration.ShowGraph(Marked(QSize(230, 300), Qt::blue));
        QCOMPARE(illustration.canvas().pixelColor(left, 4), QColor(Qt::red));
        QCOMPARE(illustration.canvas().pixelColor(left + 1, 4), QColor(Qt::blue));
    }

    // A graph scaled into its box looks the same whatever was shown before it: each graph's
    // own scaled pixels, never the other graph's or a stale size's.
    void shouldScaleEachGraphAlike_data() {
        QTest::addColumn<QString>("steps"); // A and B two graphs, R a reset
        QTest::addColumn<QSize>("box");
        QTest::newRow("the same graph after another") << "ABA" << QSize(200, 240);
        QTest::newRow("after a reset") << "ARA" << QSize(200, 240);
        QTest::newRow("the other graph last") << "ABRB" << QSize(200, 240);
        QTest::newRow("a box larger than the graph") << "ABA" << QSize(240, 330);
    }
    void shouldScaleEachGraphAlike() {
        QFETCH(QString, steps);
        QFETCH(QSize, box);
        const QImage heating = GraphPicture(1, RussianTexts());
        const QImage cooling = GraphPicture(2, RussianTexts());
        const QRect graphBox(QPoint(3, 4), box);
        Illustration illustration(QSize(244, 340), graphBox);
        for (const QChar step : steps) {
            if (step == u'R')
                illustration.Reset();
            else
                illustration.ShowGraph(step == u'A' ? heating : cooling);
        }
        Illustration fresh(QSize(244, 340), graphBox);
        fresh.ShowGraph(steps.back() == u'A' ? heating : cooling);
        QCOMPARE(illustration.canvas(), fresh.canvas());
        const QImage& other = steps.back() == u'A' ? cooling : heating;
        QVERIFY(illustration.canvas().copy(graphBox) !=
                other.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32));
    }

    // The real heating graph lands on the canvas pixel for pixel.
    void shouldDrawRealGraphPicture() {
        const QImage graph = GraphPicture(1, RussianTexts()).convertToFormat(QImage::Format_RGB32);
        Illustration illustration(QSize(244, 330));
        illustration.ShowGraph(graph);
        const QImage placed = illustration.canvas().copy(7, 4, graph.width(), graph.height());
        QCOMPARE(placed, graph);
    }
};

QTEST_MAIN(IllustrationTest)
#include "tst_illustration.moc"

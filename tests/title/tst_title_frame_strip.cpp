// The frame's side strips write their rings straight into the pixels they are painted on when
// those are plain 32-bit ones, and through an image of their own otherwise: either way the
// frame's pixels come out the same, and nothing outside the painted region is touched.

#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TitleFrame.h"
#include "TitleFrameStrip.h"
#include "Title_u.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr QRgb Untouched = 0xFFFF00FF;

using Rects = QList<QRect>;

} // namespace

class TitleFrameStripTest : public QObject {
    Q_OBJECT

private slots:
    void shouldPaintTheRingsOfTheRegionOnly_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<Rects>("parts"); // in the strip, a null rect for the whole strip
        const Rects whole{QRect()};
        const Rects twoParts{QRect(3, 10, 40, 30), QRect(0, 200, 52, 7)};
        QTest::newRow("32-bit, whole") << int(QImage::Format_RGB32) << whole;
        QTest::newRow("premultiplied, whole") << int(QImage::Format_ARGB32_Premultiplied) << whole;
        QTest::newRow("24-bit, whole") << int(QImage::Format_RGB888) << whole;
        QTest::newRow("32-bit, two parts") << int(QImage::Format_RGB32) << twoParts;
        QTest::newRow("24-bit, two parts") << int(QImage::Format_RGB888) << twoParts;
    }

    void shouldPaintTheRingsOfTheRegionOnly() {
        QFETCH(int, format);
        QFETCH(Rects, parts);
        RandomGenerator random;
        QTemporaryDir workDir;
        TForm0 form(RussianTexts(), random, OpenedFolder(workDir.path()));
        form.Timer2->stop();
        QImage firstFrame(form.size(), QImage::Format_RGB32);
        form.render(&firstFrame); // the first paint picks the frame's colour
        QImage frame(form.size(), QImage::Format_RGB32);
        frame.fill(Untouched);
        PaintFrameRings(frame, QPoint(0, 0), form.size(), form.Animation().RingColours());

        int sides = 0;
        for (TitleFrameStrip* strip : form.findChildren<TitleFrameStrip*>()) {
            if (strip->height() <= TitleAnimation::RingCount)
                continue; // the top and the bottom are filled row by row through the painter
            ++sides;
            QRegion region;
            for (const QRect& part : parts)
                region += part.isNull() ? strip->rect() : part;
            QImage target(form.size(), QImage::Format(format));
            target.fill(Untouched);
            // The region's corner goes to the offset: each pixel lands where the window has it.
            strip->render(&target, strip->pos() + region.boundingRect().topLeft(), region,
                          QWidget::DrawChildren);

            QImage expected(form.size(), QImage::Format_RGB32);
            expected.fill(Untouched);
            for (const QRect& box : region.translated(strip->pos()))
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        expected.setPixel(x, y, frame.pixel(x, y));
            QCOMPARE(target.convertToFormat(QImage::Format_RGB32), expected);
        }
        QCOMPARE(sides, 2);
    }
};

QTEST_MAIN(TitleFrameStripTest)
#include "tst_title_frame_strip.moc"

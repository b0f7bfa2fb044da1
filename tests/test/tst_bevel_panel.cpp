// The test screen's panels draw their bevel only when part of it is painted, and then exactly
// as Qt's own sunken panel does.

#include "BevelPanel.h"

#include <QtTest>

namespace {

// What one paint of `region` leaves on a magenta picture of the panel.
QImage Painted(QWidget& panel, const QRegion& region) {
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    panel.render(&image, QPoint(), region, QWidget::DrawWindowBackground);
    return image;
}

} // namespace

class BevelPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever part of the panel is painted, inside the bevel, across it or on one pixel of it,
    // the pixels are those of a plain sunken QFrame painted the same way.
    void shouldPaintLikeQtsOwnPanel_data() {
        QTest::addColumn<int>("bevel");
        QTest::addColumn<QRegion>("region");
        const QRect whole(0, 0, 120, 80);
        QRegion controls; // the rows of a task's options, inside the bevel
        for (int y = 6; y < 70; y += 9)
            controls += QRect(5, y, 100, 6);
        for (int bevel : {2, 4}) {
            const QByteArray b = QByteArray::number(bevel);
            QTest::newRow("whole panel, bevel " + b) << bevel << QRegion(whole);
            QTest::newRow("controls inside, bevel " + b) << bevel << controls;
            QTest::newRow("strip across the left edge, bevel " + b)
                << bevel << QRegion(0, 30, 20, 3);
            QTest::newRow("controls and the last bevel pixel, bevel " + b)
                << bevel << (controls + QRect(119, 79, 1, 1));
            QTest::newRow("innermost bevel row at the top, bevel " + b)
                << bevel << QRegion(10, bevel - 1, 50, 1);
            QTest::newRow("just inside the bevel, bevel " + b)
                << bevel << QRegion(bevel, bevel, 120 - 2 * bevel, 80 - 2 * bevel);
        }
    }
    void shouldPaintLikeQtsOwnPanel() {
        QFETCH(int, bevel);
        QFETCH(QRegion, region);
        QWidget parent;
        BevelPanel panel(&parent, bevel);
        panel.setGeometry(0, 0, 120, 80);
        QFrame qtPanel(&parent);
        qtPanel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        qtPanel.setLineWidth(bevel);
        qtPanel.setGeometry(0, 0, 120, 80);
        QCOMPARE(Painted(panel, region), Painted(qtPanel, region));
    }

    // Margins inside the panel keep the bevel where it is: a region on it is still painted.
    void shouldDrawTheBevelWithMarginsSet() {
        QWidget parent;
        BevelPanel panel(&parent, 2);
        panel.setGeometry(0, 0, 120, 80);
        panel.setContentsMargins(6, 6, 6, 6);
        const QImage painted = Painted(panel, QRegion(0, 0, 120, 3));
        QVERIFY(painted.pixelColor(10, 0) != QColor(Qt::magenta));
    }
};

QTEST_MAIN(BevelPanelTest)
#include "tst_bevel_panel.moc"

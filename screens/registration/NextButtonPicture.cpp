/*
 * Paints the picture in code and packs it twice into one icon, so the button swaps pixmaps by
 * itself when enabled or disabled.
 */
#include "NextButtonPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// The figure's coordinates are written for 32 and do not scale with this.
constexpr int Side = 32;

QImage DrawFigure() {
    QImage image(Side, Side, QImage::Format_ARGB32);
    QPainter p(&image);
    // A new QImage starts uninitialised; the two fills, rows 0 to 15 and 16 to 31, set every
    // pixel.
    p.fillRect(0, 0, Side, Side / 2, Qt::cyan);
    p.fillRect(0, Side / 2, Side, Side / 2, Qt::yellow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(17, 6), 3, 3);          // head
    p.drawLine(QPointF(16, 10), QPointF(14, 19)); // body, leaning into the stride
    p.drawLine(QPointF(16, 12), QPointF(22, 16)); // front arm
    p.drawLine(QPointF(16, 12), QPointF(10, 15)); // back arm
    p.drawLine(QPointF(14, 19), QPointF(20, 24)); // front thigh
    p.drawLine(QPointF(20, 24), QPointF(21, 29)); // front shin
    p.drawLine(QPointF(14, 19), QPointF(11, 25)); // back thigh
    p.drawLine(QPointF(11, 25), QPointF(6, 28));  // back shin
    return image;
}

} // namespace

QIcon NextButtonPicture() {
    const QImage picture = DrawFigure();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
    // Without a Disabled pixmap, QIcon would derive one through the style.
    icon.addPixmap(QPixmap::fromImage(picture.convertToFormat(QImage::Format_Grayscale8)),
                   QIcon::Disabled);
    return icon;
}

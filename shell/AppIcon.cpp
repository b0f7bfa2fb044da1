#include "AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// The 16 colours of the classic Windows palette.
const QList<QRgb> Palette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage DrawIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Palette16[4]); // navy tile
    QPainter p(&image);
    // Drawn without smoothing, so every pixel keeps one of the 16 colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(Palette16[15]));
    p.setBrush(QColor(Palette16[15]));
    p.drawRect(13, 3, 5, 20);      // the tube
    p.drawEllipse(10, 20, 11, 10); // around the bulb
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Palette16[9]));
    p.drawRect(15, 11, 2, 13);   // the red column
    p.drawEllipse(12, 22, 7, 6); // the bulb
    p.setPen(QColor(Palette16[11]));
    for (int y = 6; y <= 18; y += 4)
        p.drawLine(20, y, 23, y); // the scale
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Palette16, Qt::ThresholdDither);
}

} // namespace

QIcon AppIcon() {
    return QIcon(QPixmap::fromImage(DrawIcon()));
}

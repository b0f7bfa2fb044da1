// Draws the three default pictures of the test's illustration: a thermometer, a kettle on a
// flame and a melting ice cube. Each is 232 x 268 pixels, so that drawn at (5, 2) it covers
// every part of a graph picture an earlier task left on the illustration.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 232;
constexpr int kHeight = 268;

QImage Canvas() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage Thermometer() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Glass tube and bulb.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 245, 255));
    p.drawRoundedRect(QRectF(100, 20, 32, 190), 16, 16);
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(116, 222), 26, 26);
    // Mercury column.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(110, 90, 12, 132), Qt::red);
    // Scale marks, a long one every fifth.
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 16; ++i) {
        const int y = 200 - i * 10;
        p.drawLine(132, y, i % 5 == 0 ? 152 : 142, y);
    }
    // Sun on one side, snowflake on the other.
    p.setPen(QPen(QColor(230, 160, 0), 3));
    p.setBrush(Qt::yellow);
    p.drawEllipse(QPointF(185, 45), 16, 16);
    for (int a = 0; a < 360; a += 45) {
        p.save();
        p.translate(185, 45);
        p.rotate(a);
        p.drawLine(22, 0, 32, 0);
        p.restore();
    }
    p.setPen(QPen(QColor(0, 120, 220), 3));
    for (int a = 0; a < 180; a += 60) {
        p.save();
        p.translate(50, 180);
        p.rotate(a);
        p.drawLine(-20, 0, 20, 0);
        p.drawLine(12, 0, 18, -6);
        p.drawLine(12, 0, 18, 6);
        p.drawLine(-12, 0, -18, -6);
        p.drawLine(-12, 0, -18, 6);
        p.restore();
    }
    return image;
}

QImage Kettle() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Flame.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QPainterPath flame;
        const qreal x = 66 + i * 25;
        flame.moveTo(x - 10, 250);
        flame.quadTo(x - 12, 226, x, 210);
        flame.quadTo(x + 12, 226, x + 10, 250);
        flame.closeSubpath();
        p.setBrush(QColor(255, 140, 0));
        p.drawPath(flame);
        p.setBrush(QColor(40, 90, 255));
        p.drawEllipse(QPointF(x, 242), 5, 8);
    }
    // Body, lid and handle.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(170, 170, 180));
    QPainterPath body;
    body.moveTo(50, 205);
    body.cubicTo(40, 150, 70, 110, 116, 110);
    body.cubicTo(162, 110, 192, 150, 182, 205);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QRectF(100, 98, 32, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 5));
    p.drawArc(QRectF(66, 70, 100, 80), 20 * 16, 140 * 16);
    // Spout with steam rising from it.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(170, 170, 180));
    QPainterPath spout;
    spout.moveTo(176, 170);
    spout.lineTo(214, 118);
    spout.lineTo(222, 124);
    spout.lineTo(184, 188);
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const qreal x = 200 + i * 9;
        steam.moveTo(x + 10, 112);
        steam.cubicTo(x - 6, 92, x + 22, 72, x + 4, 52 - i * 10);
        p.drawPath(steam);
    }
    return image;
}

QImage IceCube() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Puddle of melt water.
    p.setPen(QPen(QColor(0, 100, 200), 2));
    p.setBrush(QColor(160, 210, 255));
    p.drawEllipse(QRectF(20, 200, 192, 46));
    // The cube: front, top and side faces.
    p.setPen(QPen(QColor(0, 70, 150), 2));
    p.setBrush(QColor(215, 240, 255));
    p.drawPolygon(QPolygonF({{56, 110}, {146, 110}, {146, 215}, {56, 215}}));
    p.setBrush(QColor(240, 250, 255));
    p.drawPolygon(QPolygonF({{56, 110}, {96, 70}, {186, 70}, {146, 110}}));
    p.setBrush(QColor(185, 225, 250));
    p.drawPolygon(QPolygonF({{146, 110}, {186, 70}, {186, 175}, {146, 215}}));
    // Shine and falling drops.
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(70, 125, 70, 170);
    p.setPen(QPen(QColor(0, 100, 200), 2));
    p.setBrush(QColor(120, 190, 255));
    for (const QPointF& drop : {QPointF(60, 232), QPointF(168, 196), QPointF(100, 240)}) {
        QPainterPath path;
        path.moveTo(drop + QPointF(0, -12));
        path.quadTo(drop + QPointF(8, 0), drop + QPointF(0, 4));
        path.quadTo(drop + QPointF(-8, 0), drop + QPointF(0, -12));
        p.drawPath(path);
    }
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QImage pictures[] = {Thermometer(), Kettle(), IceCube()};
    for (int n = 1; n <= 3; ++n)
        if (!pictures[n - 1].save(folder.filePath(QStringLiteral("%1.Bmp").arg(n)), "BMP"))
            return 1;
    return 0;
}

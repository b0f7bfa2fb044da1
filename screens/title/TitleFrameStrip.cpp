#include "TitleFrameStrip.h"

#include "TitleAnimation.h"
#include "TitleFrame.h"

#include <QPainter>

TitleFrameStrip::TitleFrameStrip(const TitleAnimation& animation, QWidget* parent)
    : QWidget(parent), animation_(animation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TitleFrameStrip::paintEvent(QPaintEvent*) {
    painted_ = true;
    QPainter painter(this);
    const QSize frame(animation_.FrameWidth(), animation_.FrameHeight());
    const int rings = TitleAnimation::RingCount;
    // Until the first repaint of the window there is no frame size yet: the strip shows the
    // outermost shade, as the whole frame does then.
    if (frame.isEmpty()) {
        painter.fillRect(rect(), QColor::fromRgb(animation_.RingColour(0)));
        return;
    }
    if (height() <= rings && width() > 2 * rings) {
        PaintAcross(painter, frame);
        return;
    }
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    PaintFrameRings(image_, pos(), frame, animation_.RingColours());
    painter.drawImage(0, 0, image_);
}

// The top and the bottom strip: between the corners each row is one ring, filled straight into
// the window; only the corners, where rings turn, go through images.
void TitleFrameStrip::PaintAcross(QPainter& painter, QSize frame) {
    const int rings = TitleAnimation::RingCount;
    const QSize corner(rings, height());
    if (image_.size() != corner) {
        image_ = QImage(corner, QImage::Format_RGB32);
        rightCorner_ = QImage(corner, QImage::Format_RGB32);
    }
    const QPoint rightCornerAt(width() - rings, 0);
    PaintFrameRings(image_, pos(), frame, animation_.RingColours());
    PaintFrameRings(rightCorner_, pos() + rightCornerAt, frame, animation_.RingColours());
    painter.drawImage(0, 0, image_);
    painter.drawImage(rightCornerAt, rightCorner_);
    for (int row = 0; row < height(); ++row) {
        const int y = pos().y() + row;
        const int ring = std::min(y, frame.height() - y);
        if (ring >= 0 && ring < rings)
            painter.fillRect(QRect(rings, row, width() - 2 * rings, 1),
                             QColor::fromRgb(animation_.RingColour(ring)));
    }
}

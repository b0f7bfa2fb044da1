#include "TitleFrameStrip.h"

#include "TitleAnimation.h"
#include "TitleFrame.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The part of the window's own image under `box` of the widget being painted, as an image that
// shares its pixels, when the painter writes plain 32-bit pixels into it one to one; a null
// image otherwise (a scaled screen, a printer, a pixmap of another kind).
QImage WindowPixelsUnder(QPainter& painter, QRect box) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto* image = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (image->devicePixelRatio() != 1 || transform.type() > QTransform::TxTranslate ||
        (image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied))
        return {};
    const QRect inImage = transform.mapRect(box);
    if (!image->rect().contains(inImage))
        return {};
    uchar* first = image->bits() + inImage.top() * image->bytesPerLine() +
                   inImage.left() * qsizetype(sizeof(QRgb));
    return QImage(first, inImage.width(), inImage.height(), image->bytesPerLine(),
                  QImage::Format_RGB32);
}

} // namespace

TitleFrameStrip::TitleFrameStrip(const TitleAnimation& animation, QWidget* parent)
    : QWidget(parent), animation_(animation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TitleFrameStrip::paintEvent(QPaintEvent* event) {
    painted_ = true;
    QPainter painter(this);
    const QSize frame(animation_.FrameWidth(), animation_.FrameHeight());
    // Until the first repaint of the window there is no frame size yet: the strip shows the
    // outermost shade, as the whole frame does then.
    if (frame.isEmpty()) {
        painter.fillRect(rect(), QColor::fromRgb(animation_.RingColour(0)));
        return;
    }
    if (height() <= TitleAnimation::RingCount && width() > 2 * TitleAnimation::RingCount) {
        PaintAcross(painter, frame);
        return;
    }
    // Down the sides the rings are written straight into the window's pixels where they can be:
    // going through an image of the strip's own costs a second pass over memory the display
    // reads from, a line of it for every row.
    if (PaintStraight(painter, event->region(), frame))
        return;
    const QRect box = event->rect();
    if (image_.size() != box.size())
        image_ = QImage(box.size(), QImage::Format_RGB32);
    PaintFrameRings(image_, pos() + box.topLeft(), frame, animation_.RingColours());
    painter.drawImage(box.topLeft(), image_);
}

// Writes the rings of `region` straight into the window's pixels, if the painter allows it;
// only what the region covers is written, as the painter would clip.
bool TitleFrameStrip::PaintStraight(QPainter& painter, const QRegion& region, QSize frame) {
    for (const QRect& box : region) {
        QImage pixels = WindowPixelsUnder(painter, box);
        // The painter then paints the whole region again, parts written here included.
        if (pixels.isNull())
            return false;
        PaintFrameRings(pixels, pos() + box.topLeft(), frame, animation_.RingColours());
    }
    return true;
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

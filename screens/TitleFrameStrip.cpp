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
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    // Until the first repaint of the window there is no frame size yet: the strip shows the
    // outermost shade, as the whole frame does then.
    const QSize frame(animation_.FrameWidth(), animation_.FrameHeight());
    if (frame.isEmpty())
        image_.fill(animation_.RingColour(0));
    else
        PaintFrameRings(image_, pos(), frame, animation_.RingColours());
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

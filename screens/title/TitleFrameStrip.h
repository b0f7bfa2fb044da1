#pragma once

#include <QImage>
#include <QWidget>

class TitleAnimation;

// One side of the title screen's shaded frame. The frame is split into four opaque strips so
// that an animation tick repaints just them, never the tiled background under the labels.
class TitleFrameStrip : public QWidget {
    Q_OBJECT
public:
    TitleFrameStrip(const TitleAnimation& animation, QWidget* parent);

    // The strip has been painted at least once.
    bool Painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool PaintStraight(QPainter& painter, const QRegion& region, QSize frame);
    void PaintAcross(QPainter& painter, QSize frame);

    const TitleAnimation& animation_;
    // Kept between ticks, so a tick allocates nothing: the whole strip for the sides, where the
    // window's pixels cannot be written straight, the two corners for the top and the bottom.
    QImage image_;
    QImage rightCorner_;
    bool painted_ = false;
};

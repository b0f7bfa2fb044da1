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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TitleAnimation& animation_;
    QImage image_; // kept between ticks, so a tick allocates nothing
};

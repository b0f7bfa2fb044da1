#pragma once

// The title screen's animation (the shaded frame and the running line) drawn the cheapest way
// found with Qt alone, straight into a window-sized image: the rings' pixels are written only when
// their colours have changed, row by row, and the line is one glyph run from glyph indexes looked
// up once per character. It follows the same TitleAnimation as the title screen, so that with the
// same random numbers it shows the same pixels.

#include "TitleAnimation.h"

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRegion>

#include <array>

class RandomGenerator;

class TitleAnimationFloor {
public:
    TitleAnimationFloor(RandomGenerator& random, const QString& tickerText, QSize window);

    // The first paint: a plain background and the whole frame in a freshly picked colour, as
    // the title screen's repaint does; the line appears from the first tick on.
    void PaintWhole(QImage& image);
    // One tick of the animation; gives what the next PaintTick changes in the window.
    QRegion Advance();
    void PaintTick(QImage& image);

    // Where the title screen shows its animation: the four frame strips and the line's band.
    QRegion FrameArea() const;
    QRect Band() const { return band_; }
    const TitleAnimation& Animation() const { return animation_; }

private:
    void WriteRings(QImage& image) const;
    void PaintBand(QImage& image);

    QSize window_;
    TitleAnimation animation_;
    std::array<QRgb, TitleAnimation::RingCount> written_{};
    bool ringsChanged_ = false;
    QRect band_;
    QRawFont rawFont_;
    qreal advance_ = 0;
    qreal ascent_ = 0;
    QHash<QChar, quint32> glyphOf_;
};

#include "TitleAnimationFloor.h"

#include "TitleLayout.h"
#include "TitleTextFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

TitleAnimationFloor::TitleAnimationFloor(RandomGenerator& random, const QString& tickerText,
                                         QSize window)
    : window_(window), animation_(random, tickerText, LayOutTitle(window, {}, 0).tickerWidth) {
    const QFont font = title_fonts::Ticker();
    band_ = LayOutTitle(window, {}, QFontInfo(font).pixelSize()).tickerRect;
    rawFont_ = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    advance_ = metrics.horizontalAdvance(QLatin1Char(' '));
    ascent_ = metrics.ascent();
}

QRegion TitleAnimationFloor::FrameArea() const {
    // The title screen's four strips: 52 rings, the outer right and bottom ones just outside.
    const int rings = TitleAnimation::RingCount;
    const int w = window_.width();
    const int h = window_.height();
    QRegion area(0, 0, w, rings);
    area += QRect(0, h - rings + 1, w, rings - 1);
    area += QRect(0, rings, rings, h - 2 * rings + 1);
    area += QRect(w - rings + 1, rings, rings - 1, h - 2 * rings + 1);
    return area;
}

void TitleAnimationFloor::PaintWhole(QImage& image) {
    image.fill(Qt::white);
    animation_.Repaint(window_.width(), window_.height());
    written_ = animation_.RingColours();
    WriteRings(image);
}

QRegion TitleAnimationFloor::Advance() {
    animation_.Tick();
    ringsChanged_ = animation_.RingColours() != written_;
    return ringsChanged_ ? FrameArea() + band_ : QRegion(band_);
}

void TitleAnimationFloor::PaintTick(QImage& image) {
    if (ringsChanged_) {
        written_ = animation_.RingColours();
        WriteRings(image);
    }
    PaintBand(image);
}

// Ring d holds the pixels whose nearest edge is d away, the right and bottom edges lying on the
// line just outside the window. A drift step changes every shade, so the rings are written all
// together, row by row: ring by ring, each pixel of a ring's columns would touch a line of the
// memory of its own.
void TitleAnimationFloor::WriteRings(QImage& image) const {
    constexpr int rings = TitleAnimation::RingCount;
    const int w = window_.width();
    const int h = window_.height();
    if (w < 2 * rings || h < 2 * rings)
        return;
    std::array<QRgb, rings - 1> right{}; // x = w - 51 to w - 1: rings 51 down to 1
    for (int k = 0; k < rings - 1; ++k)
        right[size_t(k)] = written_[size_t(rings - 1 - k)];
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int dv = std::min(y, h - y);
        if (dv >= rings) {
            std::copy(written_.begin(), written_.end(), line);
            std::copy(right.begin(), right.end(), line + w - (rings - 1));
            continue;
        }
        // Left of the row's own ring the columns decide, and right of it.
        std::copy(written_.begin(), written_.begin() + dv, line);
        std::fill(line + dv, line + std::min(w, w - dv + 1), written_[size_t(dv)]);
        if (dv > 1)
            std::copy(right.end() - (dv - 1), right.end(), line + w - (dv - 1));
    }
}

void TitleAnimationFloor::PaintBand(QImage& image) {
    QPainter painter(&image);
    painter.setClipRect(band_);
    painter.fillRect(band_, animation_.BaseColour());
    painter.setPen(animation_.TickerTextColour());
    const QString& line = animation_.TickerLine();
    const qsizetype shown =
        std::min<qsizetype>(line.size(), qsizetype(std::ceil(band_.width() / advance_)) + 1);
    QList<quint32> glyphs(shown);
    QList<QPointF> positions(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = line.at(i);
        auto found = glyphOf_.constFind(c);
        if (found == glyphOf_.constEnd())
            found = glyphOf_.insert(c, rawFont_.glyphIndexesForString(QString(c)).value(0));
        glyphs[i] = *found;
        positions[i] = QPointF(i * advance_, 0);
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(band_.left(), band_.top() + ascent_), run);
}

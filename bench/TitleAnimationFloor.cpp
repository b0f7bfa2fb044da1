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
    for (int ring = 0; ring < TitleAnimation::RingCount; ++ring)
        WriteRing(image, ring, written_[size_t(ring)]);
}

QRegion TitleAnimationFloor::Advance() {
    animation_.Tick();
    ringsChanged_ = animation_.RingColours() != written_;
    return ringsChanged_ ? FrameArea() + band_ : QRegion(band_);
}

void TitleAnimationFloor::PaintTick(QImage& image) {
    if (ringsChanged_) {
        const auto& colours = animation_.RingColours();
        for (size_t ring = 0; ring < colours.size(); ++ring)
            if (colours[ring] != written_[ring]) {
                written_[ring] = colours[ring];
                WriteRing(image, int(ring), colours[ring]);
            }
    }
    PaintBand(image);
}

// Ring d holds the pixels whose nearest edge is d away, the right and bottom edges lying on the
// line just outside the window: two rows and two columns.
void TitleAnimationFloor::WriteRing(QImage& image, int d, QRgb colour) const {
    const int w = window_.width();
    const int h = window_.height();
    const int lastX = std::min(w - d, w - 1);
    const int lastY = std::min(h - d, h - 1);
    if (lastX < d || lastY < d)
        return;
    const auto row = [&](int y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + d, line + lastX + 1, colour);
    };
    const auto column = [&](int x) {
        for (int y = d; y <= lastY; ++y)
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    };
    row(d);
    column(d);
    if (d > 0) {
        row(h - d);
        column(w - d);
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

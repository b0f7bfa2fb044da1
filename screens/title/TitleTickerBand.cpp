/*
 * Paints the running line as a run of glyphs at fixed steps, cut to what the band can show. The
 * font data, glyph numbers and positions are worked out while painting and kept until a font
 * change drops them. When the font cannot supply a character, the same stretch of text goes
 * through the painter's ordinary text drawing instead.
 */
#include "TitleTickerBand.h"

#include "TitleAnimation.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include <cmath>

TitleTickerBand::TitleTickerBand(const TitleAnimation& animation, QWidget* parent)
    : QWidget(parent), animation_(animation) {
    // paintEvent fills the whole rectangle first, so Qt need not clear the band beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TitleTickerBand::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // An invalid font makes the next paint load the font and its measures again. The positions
        // must go too, since they are otherwise rebuilt only when their count changes.
        rawFont_ = QRawFont();
        glyphOf_.clear();
        positions_.clear();
    }
    QWidget::changeEvent(event);
}

void TitleTickerBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), animation_.BaseColour());
    painter.setPen(animation_.TickerTextColour());

    if (!rawFont_.isValid()) {
        rawFont_ = QRawFont::fromFont(font());
        const QFontMetricsF metrics(font());
        advance_ = metrics.horizontalAdvance(QLatin1Char(' '));
        ascent_ = metrics.ascent();
    }
    // The line starts at the band's top-left corner and is cut off at its right end: only the
    // characters that reach into the band are drawn.
    const QString& line = animation_.TickerLine();
    // At width 405 and advance 8, 51 characters reach into the band and 52 are taken, unless the
    // line is shorter.
    const qsizetype shown =
        std::min<qsizetype>(line.size(), qsizetype(std::ceil(width() / advance_)) + 1);
    const QStringView visible = QStringView(line).left(shown);
    if (!rawFont_.isValid() || !GlyphsOf(visible)) {
        painter.setFont(font()); // a character from another face: let Qt find it
        painter.drawText(QPointF(0, ascent_), visible.toString());
        return;
    }
    if (positions_.size() != shown) {
        positions_.resize(shown);
        for (qsizetype i = 0; i < shown; ++i)
            positions_[i] = QPointF(i * advance_, 0);
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter.drawGlyphRun(QPointF(0, ascent_), run);
}

bool TitleTickerBand::GlyphsOf(QStringView text) {
    glyphs_.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        auto glyph = glyphOf_.constFind(c.unicode());
        if (glyph == glyphOf_.constEnd()) {
            const quint32 index = rawFont_.supportsCharacter(c)
                                      ? rawFont_.glyphIndexesForString(QString(c)).value(0)
                                      : 0;
            glyph = glyphOf_.insert(c.unicode(), index);
        }
        // glyphs_ is then only partly filled for this text, so the caller must not draw from it.
        if (*glyph == 0)
            return false;
        glyphs_[i] = *glyph;
    }
    return true;
}

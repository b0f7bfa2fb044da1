#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QWidget>

class TitleAnimation;

// The band of the running line: the current line on the frame's base colour, in white or black
// by the colour's green part. An opaque widget of its own, so a tick repaints just the band.
class TitleTickerBand : public QWidget {
    Q_OBJECT
public:
    TitleTickerBand(const TitleAnimation& animation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The glyphs of `text` into glyphs_; false when the face lacks one of its characters.
    bool GlyphsOf(QStringView text);

    const TitleAnimation& animation_;
    // The line's font is of a fixed pitch and its characters need no shaping: they are placed
    // one advance apart straight from the font, which spares a text layout at every tick.
    QRawFont rawFont_;
    qreal advance_ = 0;
    qreal ascent_ = 0;
    // Each character's glyph in the face, looked up once (0 where the face has none), and the
    // glyphs' places, kept from tick to tick: the line is made of the same few characters.
    QHash<char16_t, quint32> glyphOf_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

/*
 * Holds the colours of the title screen's frame and the text of its running line, and moves both
 * on by one step per Tick. A colour change, picked or drifted, writes the brightest shade and then
 * calls UpdateShades, which rebuilds the darker shades and the ring colours from it. Painters
 * therefore read finished values and compute nothing here.
 */
#include "TitleAnimation.h"

#include "RandomGenerator.h"

TitleAnimation::TitleAnimation(RandomGenerator& random, const QString& tickerText, int tickerWidth)
    : random_(random), tickerText_(tickerText), tickerWidth_(tickerWidth) {
    // The extra blanks let the message come in from beyond the band's right end.
    tickerLine_ = QString(tickerWidth + 30, QLatin1Char(' '));
    // The shades are still zero here, so the rings are black until a base colour is set.
    UpdateShades();
}

void TitleAnimation::Repaint(int clientWidth, int clientHeight) {
    frameWidth_ = clientWidth;
    frameHeight_ = clientHeight;
    PickBaseColour();
}

void TitleAnimation::PickBaseColour() {
    int red, green, blue;
    do {
        red = random_.Random(255);
        green = random_.Random(255);
        blue = random_.Random(255);
    } while (!BrightEnough(red, green, blue));
    SetBaseColour(red, green, blue);
}

bool TitleAnimation::BrightEnough(int red, int green, int blue) {
    // A sum of exactly 550 is too dark, but green 201 passes alone, as does red 201 with blue 19.
    return red + green + blue > 550 || green > 200 || (red > 200 && blue < 20);
}

void TitleAnimation::Tick() {
    Drift(static_cast<Part>(random_.Random(3)));

    if (tickerText_.isEmpty())
        return;
    tickerLine_ += tickerText_.at(tickerPos_ - 1);
    // One character in and one out keep the line at its starting length, tickerWidth_ + 30, while
    // the text shifts left.
    if (tickerLine_.size() > tickerWidth_ + 7)
        tickerLine_.remove(0, 1);
    if (++tickerPos_ > tickerText_.size())
        tickerPos_ = 1;
}

void TitleAnimation::Drift(Part part) {
    const int v = shades_[part][ShadeCount - 1] + speed_[part];
    // At a turn the colour stands still for this tick: 250 at speed 10 would reach 260, so the
    // speed becomes -10 and this part's next drift gives 240.
    if (v > 255 || v < 50) {
        speed_[part] = static_cast<qint8>(-speed_[part]);
        return;
    }
    shades_[part][ShadeCount - 1] = static_cast<quint8>(v);
    UpdateShades();
}

void TitleAnimation::SetBaseColour(int red, int green, int blue) {
    shades_[Red][ShadeCount - 1] = static_cast<quint8>(red);
    shades_[Green][ShadeCount - 1] = static_cast<quint8>(green);
    shades_[Blue][ShadeCount - 1] = static_cast<quint8>(blue);
    UpdateShades();
}

void TitleAnimation::UpdateShades() {
    // Each shade is one step darker than the next; a step of a 26th keeps shade 0 at or above 0.
    for (auto& part : shades_) {
        const int step = part[ShadeCount - 1] / ShadeCount;
        // Runs downwards because each shade is taken from the brighter one above it. A base of 200
        // gives step 7 and shade 0 of 200 - 25 * 7 = 25.
        for (int i = ShadeCount - 1; i >= 1; --i)
            part[static_cast<size_t>(i - 1)] =
                static_cast<quint8>(part[static_cast<size_t>(i)] - step);
    }
    for (int ring = 0; ring < RingCount; ++ring)
        ringColours_[static_cast<size_t>(ring)] =
            Shade(ring < ShadeCount ? ring : RingCount - 1 - ring).rgb();
}

QColor TitleAnimation::BaseColour() const {
    return Shade(ShadeCount - 1);
}

QColor TitleAnimation::Shade(int index) const {
    const auto i = static_cast<size_t>(index);
    return QColor(shades_[Red][i], shades_[Green][i], shades_[Blue][i]);
}

QColor TitleAnimation::TickerTextColour() const {
    return shades_[Green][ShadeCount - 1] < 200 ? QColor(Qt::white) : QColor(Qt::black);
}

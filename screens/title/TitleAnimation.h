#pragma once

#include <QColor>
#include <QString>
#include <array>

class RandomGenerator;

// The title screen's moving parts without any widget: the base colour of the shaded frame, its
// darker shades, the slow drift of the colour at every tick, and the running line.
//
// The frame is 52 one-pixel rings nested from the window's edge inwards. Ring d (0 to 51) has
// shade d for d up to 25 and shade 51 - d beyond, so the base colour (shade 25) sits in the
// middle at rings 25 and 26 and both edges of the frame are the darkest.
class TitleAnimation {
public:
    static constexpr int ShadeCount = 26;
    static constexpr int RingCount = 2 * ShadeCount;
    enum Part { Red, Green, Blue };

    TitleAnimation(RandomGenerator& random, const QString& tickerText, int tickerWidth);

    // A repaint of the window: the frame is drawn for the new client size, in a freshly picked
    // base colour.
    void Repaint(int clientWidth, int clientHeight);
    // Picks random base colours until one is bright enough.
    void PickBaseColour();
    static bool BrightEnough(int red, int green, int blue);
    // One animation tick: one part of the base colour drifts, one character enters the line.
    void Tick();
    // The part moves by its speed; at either end of 50 to 255 the speed turns instead.
    void Drift(Part part);
    void SetBaseColour(int red, int green, int blue);

    QColor BaseColour() const;
    QColor Shade(int index) const;
    QRgb RingColour(int ring) const { return ringColours_[static_cast<size_t>(ring)]; }
    const std::array<QRgb, RingCount>& RingColours() const { return ringColours_; }
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    int Speed(Part part) const { return speed_[part]; }

    // White text while the green part stays below 200, black from 200 on.
    QColor TickerTextColour() const;
    const QString& TickerLine() const { return tickerLine_; }
    // 1-based position in the message of the next character to enter the line.
    int TickerPos() const { return tickerPos_; }
    int TickerWidth() const { return tickerWidth_; }

private:
    void UpdateShades();

    RandomGenerator& random_;
    // Index 25 is the base colour; lower indices step down towards black.
    std::array<std::array<quint8, ShadeCount>, 3> shades_{};
    std::array<qint8, 3> speed_{10, 10, 10};
    std::array<QRgb, RingCount> ringColours_{};
    int frameWidth_ = 0;
    int frameHeight_ = 0;

    QString tickerText_;
    QString tickerLine_;
    int tickerPos_ = 1;
    int tickerWidth_ = 0;
};

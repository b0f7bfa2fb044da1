/*
 * Finds a grey by mixing the text colour into the background and halving the range of shares until
 * the contrast is just enough. Contrast is worked out from the luminance of both colours, so the
 * result suits light and dark backgrounds alike.
 */
#include "ReadableGrey.h"

#include <QtMath>

namespace {

constexpr double ReadableContrast = 4.5;

// Undoes the sRGB curve, since luminance is a weighted sum of linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) { return qRound(x + (y - x) * share); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

} // namespace

namespace ReadableGrey {

double contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Black on white gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor on(const QColor& background, const QColor& text) {
    if (contrast(text, background) <= ReadableContrast)
        return text;
    // Contrast falls as the text nears the background: the furthest share still readable, found
    // on the rounded colours that are drawn.
    double readable = 0;
    double tooFar = 1;
    // `readable` starts at 0, which the test above has shown to pass, and moves only to shares
    // that pass, so it is the one to return. Sixteen halvings narrow the range to 1/65536, finer
    // than one step of an 8-bit channel.
    for (int step = 0; step < 16; ++step) {
        const double share = (readable + tooFar) / 2;
        if (contrast(Mixed(text, background, share), background) >= ReadableContrast)
            readable = share;
        else
            tooFar = share;
    }
    return Mixed(text, background, readable);
}

} // namespace ReadableGrey

#pragma once

#include <QColor>

// Grey text that stays readable: greyed rows say "this one does not count", and a teacher with
// weak eyes, a washed-out projector or a dark theme must still read them.
namespace ReadableGrey {

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrast(const QColor& a, const QColor& b);

// `text` moved towards `background` as far as a contrast of 4.5 to 1 allows, the least the
// guidelines ask of body text; `text` itself when it has no more contrast than that already.
QColor on(const QColor& background, const QColor& text);

} // namespace ReadableGrey

#pragma once

// Sets a label's font size and wrapping so that `text` fits `box` (in the label's coordinates)
// by the rule of TextFit.h, starting from `designPoints`; gives back what it chose.

#include "TextFit.h"

class QLabel;
class QRect;
class QString;

TextFit FitLabel(QLabel* label, const QString& text, int designPoints, const QRect& box);

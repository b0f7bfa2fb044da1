#pragma once

// The title screen's texts in the boxes its layout gives them and in its four faces, and nothing
// else, for the start-up floors.

#include "EditionTexts.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

struct PlacedText {
    QString text;
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
    QRect box;
};

std::vector<PlacedText> LayOutTitleTexts(QSize screen, const TitleScreenTexts& texts);
// The texts on a plain background over the whole `size`.
void PaintTitleTexts(QPainter& painter, QSize size, const std::vector<PlacedText>& texts);
// The texts alone, over whatever is painted.
void PaintTexts(QPainter& painter, const std::vector<PlacedText>& texts);

#pragma once

#include "EditionTexts.h"

#include <QImage>

// The heating graph (kind 1, "G1") and the cooling graph (kind 2, "G2") the tasks are read
// from, drawn by code: 230 x 300 pixels, 16 colours of the standard Windows palette, white
// background, a grey grid, both axes with arrowheads and captions, and the polyline through
// the vertices A to F with their letters. The two editions differ only in the time caption.
constexpr int kGraphPictureWidth = 230;
constexpr int kGraphPictureHeight = 300;
// Distance of the picture from the top of the illustration.
constexpr int kGraphPictureTop = 4;
// The drawing ends with the time axis's caption, at row 262 at the lowest; the rows below it
// are white, so an illustration may cut them without the pupil missing anything.
constexpr int kGraphDrawingHeight = 263;

// Needs a QGuiApplication: the captions and letters are drawn with a font.
QImage GraphPicture(int kind, const EditionTexts& texts);

// The same graph in words, from the same vertices that draw it, for a pupil who cannot see it:
// the axes, each vertex's time and temperature in grid divisions from where the axes cross, and
// whether each segment's temperature rises, stays or falls, by how much and for how long.
QString GraphDescription(int kind, const EditionTexts& texts);

// Left edge of a picture centred on an illustration: half the difference of the widths,
// truncated toward zero, so a picture 1 pixel wider than the illustration still starts at 0.
int GraphPictureLeft(int illustrationWidth, int pictureWidth);

// The standard 16-colour Windows palette in its usual order, black first and white last.
QList<QRgb> WindowsPalette16();

#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

// Paints the part of the title screen's shaded frame that falls into `image`, whose top-left
// pixel lies at `origin` in window coordinates. The frame is `frame` large; a pixel belongs to
// the ring given by its distance to the nearest edge, the right and bottom edges lying on the
// line just outside the frame. Pixels farther inside than the last ring keep their colour.
// `image` must be in Format_RGB32.
void PaintFrameRings(QImage& image, QPoint origin, QSize frame, const std::array<QRgb, 52>& rings);

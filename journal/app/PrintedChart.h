#pragma once

#include "GradeSummary.h"

#include <QList>
#include <QRect>

class QPainter;

// The grade chart drawn for paper: lines, fills and text, never a picture of the screen, so that
// it stays sharp at any printer's resolution and its words can be searched in a PDF. The same
// bars as in the window: per grade a bar for each class, whole-number ticks, each bar's count
// over it, and a legend with each class's tests and mean grade. No text is smaller than 8 pt.
namespace PrintedChart {

// The height the chart takes at the painter's current resolution for a page of this width.
int height(QPainter& painter, int width, const QList<ClassGrades>& classes);
void paint(QPainter& painter, const QRect& box, const QList<ClassGrades>& classes);

} // namespace PrintedChart

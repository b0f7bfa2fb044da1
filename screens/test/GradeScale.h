#pragma once

#include <QImage>
#include <utility>

// The strip of coloured cells under the grade numbers of the test screen, one cell per grade:
// grey for 0, then blue, aqua, lime, yellow and red, two grades to a colour. Transparent where
// no cell is drawn.
QImage DrawGradeScale();

// Where the cell of a grade (0 to 10) lies across the strip, in the strip's own pixels: its
// first column and the column after it.
std::pair<int, int> GradeCellSpan(int grade);

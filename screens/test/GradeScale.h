#pragma once

#include <QImage>

// The strip of coloured cells under the grade numbers of the test screen, one cell per grade:
// grey for 0, then blue, aqua, lime, yellow and red, two grades to a colour. Transparent where
// no cell is drawn.
QImage DrawGradeScale();

#pragma once

#include <QIcon>

// The program's icon, 32 x 32 pixels in the 16 colours of the classic palette: a thermometer
// on a blue tile.
QIcon AppIcon();

#pragma once

#include <QImage>
#include <QString>

// Reads the title screen's background tile. Anything that cannot serve as a tile gives a null
// image: a missing, empty or unreadable file, a file that is not a picture, a picture without
// pixels, and a bitmap cut short of the size its own header declares (Qt would read what is
// there and leave the rest black).
QImage LoadBackgroundTile(const QString& path);

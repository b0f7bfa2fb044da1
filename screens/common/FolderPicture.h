#pragma once

#include <QImage>
#include <QString>

class OpenedFolder;

// Reads a picture of the working folder: the title screen's background tile and the test's
// default illustrations. Anything that cannot serve as a picture gives a null image, which the
// screens treat as a missing file: a name that is not a regular file in the folder (a FIFO, a
// device, a link out of the folder), a missing, empty, unreadable or over-large file, a file
// that is not a picture, a picture without pixels, and a bitmap cut short of the size its own
// header declares (Qt would read what is there and leave the rest black).
QImage LoadFolderPicture(const OpenedFolder& folder, const QString& fileName);

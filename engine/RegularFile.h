#pragma once

// Reading from the working folder, which is often a shared network folder where anyone may
// have put anything: a name there may stand for a link, a FIFO, a device or a file of any size.
// A file is read only when what was opened is a regular file inside that folder; opening never
// waits for a writer, and the type is checked on what was opened, not on the name beforehand.

#include <QString>

class QFile;
class QFileInfo;

namespace RegularFile {

// Opens the file for reading. False, with `file` closed, when the name is missing, is not a
// regular file, or is a link that leads out of the file's own folder.
bool OpenForReading(const QString& path, QFile& file);

// Whether a folder listing should offer this entry: a regular file, or a link to one that stays
// inside the folder.
bool IsOffered(const QFileInfo& entry);

} // namespace RegularFile

#pragma once

// Reading class lists and pictures from the working folder, which is often a shared network
// folder where anyone may have put anything: a name there may stand for a link, a FIFO, a device
// or a file of any size. A file is read only when what was opened is a regular file inside that
// folder; opening never waits for a writer, and the type is checked on what was opened, not on
// the name beforehand. Everything goes through the folder opened at the start, so that a folder
// renamed or replaced by a link meanwhile still gives its own files.

#include <QByteArray>

class OpenedFolder;
class QFile;

namespace RegularFile {

// Opens the file of the folder whose name the file system stores as these bytes. A name copied
// from an old Windows archive may be Windows-1251 bytes that are no text in this system's
// encoding: Qt's own names cannot reach such a file, its stored name can. False, with `file`
// closed, when the name is missing, is not a regular file, or is a link that leads out of the
// folder.
bool OpenForReading(const OpenedFolder& folder, const QByteArray& storedName, QFile& file);

// Whether a folder listing should offer this entry: what OpenForReading would open, a regular
// file or a link to one that stays inside the folder.
bool IsOffered(const OpenedFolder& folder, const QByteArray& storedName);

} // namespace RegularFile

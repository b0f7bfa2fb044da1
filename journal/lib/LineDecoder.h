#pragma once

#include <QByteArrayView>
#include <QString>

// Reads the lines of a results file as class lists are read: the program writes Windows-1251,
// but a file opened and saved again in a Linux editor, or by Notepad "as UTF-8", is UTF-8, and
// the program may have appended to it since. A line is UTF-8 when its bytes are valid UTF-8 and
// not all ASCII, Windows-1251 otherwise (Cyrillic in Windows-1251 is practically never valid
// UTF-8); a byte-order mark at the start of the file is dropped.
namespace LineDecoder {

QString decode(QByteArrayView line, bool firstLine);

} // namespace LineDecoder

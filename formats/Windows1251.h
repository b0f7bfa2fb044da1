#pragma once

// Windows-1251, the code page of class lists, results files and the protocol, as a table of our
// own: Qt for Windows has no converter for it, and every platform must read and write the same
// bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1251 {

// The text of these bytes; every byte is one character. The byte 0x98, which the code page leaves
// undefined, becomes U+0098, as Windows converts it, so it goes back into a file as the same byte.
QString Decode(QByteArrayView bytes);

// The bytes of this text. A character the code page lacks becomes one "?" (a surrogate pair is
// one character): Qt's encoder would put the byte 26, Ctrl+Z, the end-of-file mark of class lists.
QByteArray Encode(QStringView text);

// Whether the code page holds every character of the text.
bool Fits(QStringView text);

} // namespace Windows1251

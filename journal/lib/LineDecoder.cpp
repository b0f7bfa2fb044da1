/*
 * Turns one line's raw bytes into text, trying the strictest encoding first.
 */
#include "LineDecoder.h"

#include "Windows1251.h"

#include <algorithm>

namespace LineDecoder {

QString decode(QByteArrayView line, bool firstLine) {
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (firstLine && line.startsWith(byteOrderMark))
        line = line.sliced(byteOrderMark.size());
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](char byte) { return (byte & 0x80) == 0; });
    // ASCII bytes read alike in UTF-8 and Windows-1251, so neither is needed.
    if (ascii)
        return QString::fromLatin1(line);
    if (line.isValidUtf8())
        return QString::fromUtf8(line);
    // Must stay last: the bytes D0 90, "А" in UTF-8, would read "Рђ" here.
    return Windows1251::Decode(line);
}

} // namespace LineDecoder

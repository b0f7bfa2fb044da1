#include "LineDecoder.h"

#include <QStringDecoder>

#include <algorithm>

namespace LineDecoder {

QString decode(QByteArrayView line, bool firstLine) {
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (firstLine && line.startsWith(byteOrderMark))
        line = line.sliced(byteOrderMark.size());
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](char byte) { return (byte & 0x80) == 0; });
    if (ascii)
        return QString::fromLatin1(line);
    if (line.isValidUtf8())
        return QString::fromUtf8(line);
    // Opening the code page through ICU costs more than decoding a line; each thread that reads
    // a folder keeps one.
    thread_local QStringDecoder windows1251("windows-1251", QStringConverter::Flag::Stateless);
    return windows1251.decode(line);
}

} // namespace LineDecoder

// The class list reader on arbitrary file contents. Beyond not crashing, the lines must be the
// file's own bytes: cut at line ends and at a Ctrl+Z, each line encoding back to exactly the
// bytes it came from (in UTF-8 when the file is UTF-8; else each line in UTF-8 when it is UTF-8
// by itself, in Windows-1251 otherwise), and each line must come back out of the registration
// entries built from it, as one plain line.

#include "ClassList.h"
#include "NameText.h"
#include "Windows1251.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// The lines the bytes hold, worked out on the bytes themselves: what precedes the first
// Ctrl+Z, split at each LF, one CR dropped before it, and no empty line after a final LF.
QList<QByteArray> ExpectedLines(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\x1a');
    QList<QByteArray> lines = bytes.left(end < 0 ? bytes.size() : end).split('\n');
    // Every piece but the last was followed by an LF.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].endsWith('\r'))
            lines[i].chop(1);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool AllAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

bool ValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = ClassList::Lines(bytes);

    // Which code page the file is in, worked out on the bytes before the Ctrl+Z: UTF-8 after its
    // byte-order mark (dropped), or when valid UTF-8 that is not all ASCII.
    const qsizetype end = bytes.indexOf('\x1a');
    QByteArray text = bytes.left(end < 0 ? bytes.size() : end);
    const bool byteOrderMark = text.startsWith("\xEF\xBB\xBF");
    if (byteOrderMark)
        text.remove(0, 3);
    const bool ascii = AllAscii(text);
    const bool valid = ValidUtf8(text);
    const bool utf8 = byteOrderMark || (!ascii && valid);

    const QList<QByteArray> expected = ExpectedLines(text);
    Check(lines.size() == expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Check(!lines[i].contains(QLatin1Char('\n')));
        if (utf8) {
            // Bytes that are not UTF-8 after a byte-order mark become replacement characters.
            if (valid)
                Check(lines[i].toUtf8() == expected[i]);
            continue;
        }
        if (!AllAscii(expected[i]) && ValidUtf8(expected[i])) {
            Check(lines[i].toUtf8() == expected[i]);
            continue;
        }
        Check(Windows1251::Fits(lines[i]));
        Check(Windows1251::Encode(lines[i]) == expected[i]);
    }

    // Reading the same bytes from a device gives the same lines.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const ClassList::Contents contents = ClassList::Read(buffer);
    Check(contents.status == ClassList::ReadStatus::Read);
    Check(contents.lines == lines);

    // The registration screen numbers the lines from 1 and later takes the name back out of
    // the chosen entry: the name must come back unchanged, whatever full stops it holds.
    const QString fileText = ClassList::FileText(QStringLiteral("/school/8a.kl"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString entry = ClassList::ListEntry(static_cast<int>(i + 1), lines[i]);
        const QString pupil = ClassList::PupilEntry(entry, fileText);
        Check(pupil == NameText::OneLine(lines[i]) + QStringLiteral(" (8a)"));
    }
    return 0;
}

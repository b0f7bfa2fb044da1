// The class list reader on arbitrary file contents. Beyond not crashing, the lines must be the
// file's own bytes: cut at line ends and at a Ctrl+Z, each line encoding back to exactly the
// bytes it came from, and each line must come back whole out of the registration entries built
// from it.

#include "ClassList.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QStringEncoder>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = ClassList::Lines(bytes);

    const QList<QByteArray> expected = ExpectedLines(bytes);
    Check(lines.size() == expected.size());
    QStringEncoder encoder("windows-1251");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Check(!lines[i].contains(QLatin1Char('\n')));
        const QByteArray back = encoder.encode(lines[i]);
        Check(!encoder.hasError());
        Check(back == expected[i]);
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
        Check(pupil == lines[i] + QStringLiteral(" (8a)"));
    }
    return 0;
}

#include "ClassList.h"

#include "FolderEntries.h"
#include "NameText.h"
#include "OpenedFolder.h"
#include "RegularFile.h"
#include "Windows1251.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace ClassList {

namespace {

constexpr char CtrlZ = 26;

bool AllAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
}

// Bytes that are UTF-8 and nothing else: valid UTF-8 with a byte outside ASCII.
bool IsUtf8(QByteArrayView bytes) {
    return !AllAscii(bytes) && bytes.isValidUtf8();
}

QString FromUtf8(QByteArrayView bytes) {
    // Only the one mark at the start of a file is dropped; one further on is text.
    return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}

// A list typed in a Linux editor is UTF-8: it is read as such when it starts with the byte-order
// mark (which is dropped), or when its bytes are valid UTF-8 and not all ASCII. A list that is
// neither is Windows-1251, as a Windows editor writes it, except the lines of it that are UTF-8
// by themselves: a Windows list with a name added in a Linux editor, or a UTF-8 list with one
// typed in on Windows, shows every name readably. The Windows-1251 lines between two UTF-8 ones
// are decoded in one go: a call a line makes a long list slow.
QString Decode(QByteArrayView text) {
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (text.startsWith(byteOrderMark))
        return FromUtf8(text.sliced(byteOrderMark.size()));
    if (IsUtf8(text))
        return FromUtf8(text);
    QString decoded;
    decoded.reserve(text.size());
    qsizetype windowsStart = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf('\n', start);
        const qsizetype next = lf < 0 ? text.size() : lf + 1;
        const QByteArrayView line = text.sliced(start, next - start);
        if (IsUtf8(line)) {
            decoded += Windows1251::Decode(text.sliced(windowsStart, start - windowsStart));
            decoded += FromUtf8(line);
            windowsStart = next;
        }
        start = next;
    }
    decoded += Windows1251::Decode(text.sliced(windowsStart));
    return decoded;
}

} // namespace

namespace {

// The name in this system's encoding when it is text there; otherwise the bytes of a Windows
// name, read as Windows-1251, the code page of the lists themselves.
QString ShownName(const QByteArray& stored) {
    const QString local = NameOfStored(stored);
    if (StoredName(local) == stored)
        return local;
    return Windows1251::Decode(stored);
}

// "*.kl" in any letter case, not hidden: what a Windows file list with that mask offers.
bool IsClassListName(const QByteArray& stored) {
    return stored.size() > 3 && !stored.startsWith('.') &&
           stored.right(3).toLower() == QByteArrayLiteral(".kl");
}

// The folder read by its stored names: Qt's listing decodes every name first, and a name that
// is no text in this system's encoding comes back as something that opens nothing.
QList<ListedFile> Unsorted(const OpenedFolder& folder) {
    QList<ListedFile> files;
    for (const FolderEntry& entry : folder.List().value_or(QList<FolderEntry>())) {
        if (IsClassListName(entry.storedName) && RegularFile::IsOffered(folder, entry.storedName))
            files.append({ShownName(entry.storedName), entry.storedName});
    }
    return files;
}

} // namespace

QList<ListedFile> ListedFiles(const OpenedFolder& folder) {
    QList<ListedFile> files = Unsorted(folder);
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        const int folded = a.shown.compare(b.shown, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        return a.shown != b.shown ? a.shown < b.shown : a.stored < b.stored;
    });
    return files;
}

QStringList ListFiles(const OpenedFolder& folder) {
    QStringList names;
    for (const ListedFile& file : ListedFiles(folder))
        names << file.shown;
    return names;
}

Contents Read(const OpenedFolder& folder, const QByteArray& storedName) {
    QFile file;
    if (!RegularFile::OpenForReading(folder, storedName, file))
        return {};
    return Read(file);
}

Contents Read(QIODevice& device, qint64 sizeCap) {
    Contents contents;
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const qint64 got = device.read(chunk, sizeof chunk);
        if (got < 0) {
            // Only whole lines count: the one being read when the device failed is lost.
            bytes.truncate(bytes.lastIndexOf('\n') + 1);
            contents.status = ReadStatus::ReadError;
            contents.errorText = device.errorString();
            break;
        }
        if (got == 0) {
            contents.status = ReadStatus::Read;
            break;
        }
        bytes.append(chunk, got);
        // Whatever follows a Ctrl+Z is not part of the file, and a read error there is no error.
        if (std::find(chunk, chunk + got, CtrlZ) != chunk + got) {
            contents.status = ReadStatus::Read;
            break;
        }
        if (bytes.size() > sizeCap) {
            contents.status = ReadStatus::TooLarge;
            return contents;
        }
    }
    contents.lines = Lines(bytes);
    return contents;
}

QStringList Lines(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf(CtrlZ);
    const QByteArrayView text = QByteArrayView(bytes).first(end < 0 ? bytes.size() : end);
    const QString decoded = Decode(text);

    QStringList lines;
    qsizetype start = 0;
    while (start < decoded.size()) {
        qsizetype lf = decoded.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = lf < 0 ? decoded.size() : lf + 1;
        if (lf < 0)
            lf = decoded.size();
        else if (lf > start && decoded.at(lf - 1) == QLatin1Char('\r'))
            --lf;
        lines.append(decoded.sliced(start, lf - start));
        start = next;
    }
    return lines;
}

QString ListEntry(int number, const QString& line) {
    return QString::number(number) + QStringLiteral(". ") + NameText::OneLine(line);
}

QString Entries::at(qsizetype i) const {
    const int line = offered.at(i);
    return ListEntry(line + 1, lines.at(line));
}

Entries Offered(QStringList lines) {
    Entries offered;
    offered.offered.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).size() > NameText::kMaxNameLength) {
            ++offered.tooLong;
            lines[i].clear(); // never shown: its memory goes at once
        } else {
            offered.offered.append(int(i));
        }
    }
    offered.lines = std::move(lines);
    return offered;
}

QString FileText(const QString& path) {
    return NameText::OneLine(QFileInfo(path).fileName()) + QStringLiteral(", ");
}

QString ClassName(const QString& fileText) {
    const qsizetype stop = fileText.indexOf(QLatin1Char('.'));
    return stop < 0 ? fileText : fileText.left(stop);
}

QString PupilEntry(const QString& listEntry, const QString& fileText) {
    const qsizetype stop = listEntry.indexOf(QLatin1Char('.'));
    const QString name = stop < 0 ? listEntry : listEntry.mid(stop + 2);
    return name + QStringLiteral(" (") + ClassName(fileText) + QLatin1Char(')');
}

} // namespace ClassList

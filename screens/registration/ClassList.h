#pragma once

// Class list files: one file "*.kl" per school class in the working folder, one pupil name per
// line, Windows-1251, prepared outside the program and only ever read here. Nothing in this file
// touches a widget, so the reader can be driven with any bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class OpenedFolder;
class QIODevice;

namespace ClassList {

enum class ReadStatus {
    Read,       // the whole file was read
    CannotOpen, // no lines; the caller shows nothing
    ReadError,  // the lines before the failure were read; errorText says why
    TooLarge,   // over the size cap: no lines
};

// Far above any class: 100 000 names still fit. A larger "list" is something else put in the
// folder, and reading it whole would only eat the memory.
inline constexpr qint64 kSizeCap = 8 * 1024 * 1024;

struct Contents {
    ReadStatus status = ReadStatus::CannotOpen;
    QStringList lines;
    QString errorText;
};

// The class list files of a folder: names only, ordinary and read-only files (or links to one
// inside the folder), no hidden files, no folders, FIFOs or devices, sorted without regard to
// letter case (ties in case order, so the order is fixed).
QStringList ListFiles(const OpenedFolder& folder);

// A class list file as the folder listing found it: its name as shown, and its name as the file
// system stores it, which is what opens it. Lists copied from an old Windows archive arrive
// with Windows-1251 bytes for a name, which are no text in this system's encoding; such a name
// is shown as Windows-1251 and opened by its bytes.
struct ListedFile {
    QString shown;
    QByteArray stored;
};
QList<ListedFile> ListedFiles(const OpenedFolder& folder);

// Reads the lines of a class list file or an open device. A name that is not a regular file in
// its folder counts as a file that cannot be opened; opening never waits.
Contents Read(const OpenedFolder& folder, const QByteArray& storedName);
Contents Read(QIODevice& device, qint64 sizeCap = kSizeCap);

// The lines a file of these bytes holds. The bytes are Windows-1251, or UTF-8 when they start
// with its byte-order mark or are valid UTF-8 and not all ASCII; in a file that is neither, a
// line that is valid UTF-8 and not all ASCII by itself is read as UTF-8. Lines end with CR LF or a
// bare LF; a CR elsewhere is part of the name; a Ctrl+Z ends the file; a line end after the last
// line adds no empty line. Nothing is trimmed. The byte 0x98, which Windows-1251 leaves undefined,
// becomes U+0098, as Windows itself converts it, so it goes back into the results file as the same
// byte.
QStringList Lines(const QByteArray& bytes);

// "3. Surname Name" for the third line. The name is shown as NameText::OneLine makes it, and the
// pupil entry built from it is the same one line.
QString ListEntry(int number, const QString& line);

// What the names list offers of a file's lines: each line's entry, numbered by its line in the
// file, except a line longer than NameText::kMaxNameLength, which is no name and is only counted.
// Such a line would freeze the screens that show it and swell every file it is written to.
// An entry's text is made when it is asked for: a list of hundreds of thousands of names then
// costs its lines and one number a name, not a second copy of every name.
struct Entries {
    QStringList lines;
    QList<int> offered; // the indices in `lines` of the names offered, in file order
    qsizetype tooLong = 0;

    qsizetype size() const { return offered.size(); }
    QString at(qsizetype i) const;
};
Entries Offered(QStringList lines);

// The file's name without its folder, as one line, followed by ", ": "8a.kl, ".
QString FileText(const QString& path);

// The file text up to its first full stop: "8a" for "8a.kl, ", "8" for "8.A.kl, ".
QString ClassName(const QString& fileText);

// The name of a list entry, without its number, a blank and the class in brackets:
// "Surname Name (8a)". The number holds the entry's first full stop, so full stops in the name
// stay.
QString PupilEntry(const QString& listEntry, const QString& fileText);

} // namespace ClassList

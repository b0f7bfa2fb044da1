#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A name as the layer's calls take it, and back: the bytes of this system's encoding for file
// names on POSIX (which a name from elsewhere may not be text in); UTF-8 on Windows, whose names
// are UTF-16 and never go through the ANSI code page, which would turn a Cyrillic name into "?"
// on a Windows of another language.
QByteArray StoredName(const QString& name);
QString NameOfStored(const QByteArray& storedName);

// One name directly inside a folder, as the file system stores it. A name copied from an old
// Windows archive may be Windows-1251 bytes that are no text in this system's encoding: Qt's
// own listing would decode it into a name that opens nothing, the stored bytes still reach it.
struct FolderEntry {
    QByteArray storedName;
    bool isFolder = false; // as far as the listing tells; a look at the entry tells for sure

    // The name as text, for messages and for comparing.
    QString name() const { return NameOfStored(storedName); }
};

// The entries of the folder in no particular order, without "." and ".."; nothing when the
// folder cannot be listed. Never follows a link inside it and never opens a file.
std::optional<QList<FolderEntry>> ListFolder(const QString& folder);

// The stored name's path under the folder's, in the form the layer's calls take.
QByteArray StoredPath(const QString& folder, const QByteArray& storedName);

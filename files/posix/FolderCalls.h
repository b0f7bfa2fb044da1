#pragma once

// The POSIX side's calls on a file of a folder held open: the path-based calls open the folder
// first and use these too, so both kinds behave alike.

#include "FolderEntries.h"
#include "UntrustedFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <dirent.h>

class QFile;

namespace FolderCalls {

// A search-only handle where the system has one: the folder need not be readable to be
// written. -1 when it cannot be opened.
int OpenFolder(const QByteArray& path);

// The folder's path now, wherever it has been moved since it was opened; `fallback` when the
// system does not tell.
QByteArray PathNow(int folder, const QByteArray& fallback);

UntrustedFile::Status OpenUntrusted(int folder, const QByteArray& fallbackPath,
                                    const QByteArray& storedName, bool followLinkInFolder,
                                    QFile& file);

bool ReplaceDurably(int folder, const QByteArray& name, const QByteArray& temporary,
                    const QByteArray& bytes);

// The entries of an open folder listing, without "." and "..", closing it.
QList<FolderEntry> TakeEntries(DIR* listing);

// Puts the folder's own entries (made, renamed, removed names) on the disk. True also on a file
// system that cannot do it (some network shares): it has done all it can.
bool SyncFolder(int folder);

} // namespace FolderCalls

#pragma once

#include <QString>
#include <QStringList>

// Appends lines to a text file as Windows-1251 with CR LF line ends, creating the file when it
// is missing and never emptying it. All lines go out in one write, so blocks from several
// computers sharing one working folder never interleave. Returns false when the file could not
// be opened or not every byte was written.
bool AppendLines(const QString& path, const QStringList& lines);

// The bytes AppendLines writes for these lines.
QByteArray EncodeLines(const QStringList& lines);

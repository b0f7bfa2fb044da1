#pragma once

#include "OpenedFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

// Appends lines to a text file of the working folder as Windows-1251 with CR LF line ends, in
// one block with every promise of OpenedFolder::AppendBlock. False when the lines are not in the
// file; the file is then as it was.
bool AppendLines(const OpenedFolder& folder, const QString& fileName, const QStringList& lines,
                 std::chrono::milliseconds lockWait = std::chrono::seconds(3));

// The same for the file under the path, through its folder opened for this append alone.
bool AppendLines(const QString& path, const QStringList& lines,
                 std::chrono::milliseconds lockWait = std::chrono::seconds(3));

// The bytes AppendLines writes for these lines. Each line is written as NameText::OneLine makes
// it: a line end inside a line (a computer may report a name with one, a class list may hold a
// bare CR, which a Windows editor shows as a line break) is written as a blank, so each line stays
// one line of the file, and no control character reaches the file raw. A character Windows-1251
// cannot hold is written as "?".
QByteArray EncodeLines(const QStringList& lines);

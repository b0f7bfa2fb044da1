#pragma once

#include <QStringList>

// Worksheet names for the classes, one a class in the same order, that every spreadsheet opens:
// at most 31 characters, none of []:*?/\ or a control character, no apostrophe at either end, not
// "History", not empty, and no two alike in any letter case. A class name comes from a file name
// or a results line and may be anything; a spreadsheet refuses the whole file for one bad name.
namespace SheetNames {

inline constexpr qsizetype MaxLength = 31;

QStringList make(const QStringList& classes);

} // namespace SheetNames

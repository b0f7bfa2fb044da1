#pragma once

// A pupil's name comes from a class list anyone may have edited, a file name from a shared
// folder: either may hold characters that would break a line of the results file, fake a line
// of the program's own on screen, turn the text around or drive a terminal. Before such a text is
// shown or written it becomes one plain line.

#include <QString>

namespace NameText {

// Longer than any real pupil's name with patronymic; a longer class-list line is something else
// and is not offered as a name. It keeps every results line and protocol block short enough to
// go out in one write.
inline constexpr qsizetype kMaxNameLength = 200;

// The text as one line, read left to right: characters that end a line (LF, CR, VT, FF, NEL and
// the Unicode line and paragraph separators) become a blank, the direction controls (embeddings,
// overrides, isolates and marks) are dropped, and every other control character becomes "?".
// A tab stays, as a blank around a name does, and so does U+0098, which stands for the byte 0x98
// of a Windows-1251 list and goes back into the files as that byte.
QString OneLine(const QString& text);

} // namespace NameText

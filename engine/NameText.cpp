/*
 * Turns text into one plain line by sorting each UTF-16 unit into keep, blank, drop or replace.
 * OneLine first asks KindOf whether anything must change, then builds the new line with the same
 * rules.
 */
#include "NameText.h"

#include <algorithm>

namespace NameText {

namespace {

enum class Kind { Keep, Blank, Drop, Replace };

Kind KindOf(char16_t c) {
    switch (c) {
    case u'\t':
    case 0x98:
        return Kind::Keep;
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return Kind::Blank;
    case 0x061C:
    case 0x200E:
    case 0x200F:
        return Kind::Drop;
    default:
        break;
    }
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return Kind::Drop;
    // The switch above must come first: tab, 0x98 and the line ends lie inside these ranges and
    // would otherwise become "?", as 0x1B does.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return Kind::Replace;
    return Kind::Keep;
}

} // namespace

QString OneLine(const QString& text) {
    // Names are nearly always clean: the copy is made only when something must change.
    const auto clean = [](QChar c) { return KindOf(c.unicode()) == Kind::Keep; };
    if (std::all_of(text.begin(), text.end(), clean))
        return text;
    QString line;
    // Each unit gives at most one unit, so the line never outgrows this.
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (KindOf(c.unicode())) {
        case Kind::Keep:
            line += c;
            break;
        case Kind::Blank:
            line += QLatin1Char(' ');
            break;
        case Kind::Drop:
            break;
        case Kind::Replace:
            line += QLatin1Char('?');
            break;
        }
    }
    return line;
}

} // namespace NameText

#pragma once

#include <QChar>
#include <QString>

// Whether a character typed into a number field goes in, judged only by the field's text
// before the key (never by the caret): digits and Backspace always; one decimal mark (only a
// full stop already there blocks another); a minus into an empty or blank field or right after
// the exponent letter; one exponent letter after something. It keeps out what is surely not a
// number, not everything that is not one: the conversion has the last word.
bool AcceptNumberFieldChar(const QString& text, QChar c);

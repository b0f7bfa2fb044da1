#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Converts a number field's text: blanks around it are ignored, the decimal mark is the one of
// the given locale (the system's in the program), an exponent is written with e or E. Anything
// else, a group separator included, is not a number.
std::optional<double> ConvertNumber(const QString& text, const QLocale& locale = QLocale::system());

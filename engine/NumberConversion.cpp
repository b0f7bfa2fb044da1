/*
 * Turns text into a finite double by one locale's rules, or into nothing.
 */
#include "NumberConversion.h"

#include <cmath>

std::optional<double> ConvertNumber(const QString& text, const QLocale& locale) {
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text.trimmed(), &ok);
    // The conversion also accepts "inf" and "nan".
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number field typed into key by key, then converted and scored. Each input byte is one
// typed character (Latin-1, 0x08 is Backspace). The field starts empty, an accepted character
// goes to its end and Backspace takes the last one away, as with the caret kept at the end.
// What the filter lets in and what the conversion makes of it must keep the promises of their
// headers, and the points must stay within the task's points.

#include "NumberConversion.h"
#include "NumberFieldFilter.h"
#include "Scoring.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

bool InFilterSet(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'.' || c == u',' || c == u'-' ||
           c == u'e' || c == u'E';
}

// Every character of an accepted text was accepted on the text before it, so these hold for
// the whole text, however it was typed and erased.
void CheckAcceptedText(const QString& text) {
    Check(text.count(u'.') <= 1);
    Check(text.count(u'e') + text.count(u'E') <= 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        Check(InFilterSet(c) && c != u'\b');
        if (c == u'-')
            Check(i == 0 || text.at(i - 1) == u'e');
        if (c == u'e' || c == u'E')
            Check(i > 0);
    }
}

struct Task {
    double right;
    double tolerance;
    int points;
};

// Right values and tolerances of the kinds the generators set, and extremes.
constexpr Task kTasks[] = {
    {20.0, 0.5, 2},    {-3.5, 0.01, 1},      {4200.0, 100.0, 4}, {0.0, 1e-9, 3},
    {1e300, 1e290, 4}, {-1e-300, 1e-310, 2}, {0.0, 0.0, 3},
};

void CheckPoints(double value) {
    for (const Task& task : kTasks) {
        const int points = PartialCreditPoints(value, task.right, task.tolerance, task.points);
        Check(points >= 0 && points <= task.points);
        // The right value itself always earns the full points, as does any value when the
        // right value is the pupil's.
        Check(PartialCreditPoints(task.right, task.right, task.tolerance, task.points) ==
              task.points);
        Check(PartialCreditPoints(value, value, task.tolerance, task.points) == task.points);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale cLocale = QLocale::c();
    static const QLocale commaLocale(QLocale::Russian, QLocale::Russia);

    QString text;
    for (size_t i = 0; i < size; ++i) {
        const QChar c(static_cast<char16_t>(data[i]));
        if (!AcceptNumberFieldChar(text, c))
            continue;
        Check(InFilterSet(c));
        if (c == u'\b')
            text.chop(1);
        else
            text.append(c);
        CheckAcceptedText(text);
    }

    const std::optional<double> pointValue = ConvertNumber(text, cLocale);
    const std::optional<double> commaValue = ConvertNumber(text, commaLocale);
    // Only the locale's own decimal mark makes a number; the other one never does.
    if (text.contains(u','))
        Check(!pointValue);
    if (text.contains(u'.'))
        Check(!commaValue);
    for (const std::optional<double>& value : {pointValue, commaValue}) {
        if (!value)
            continue;
        Check(std::isfinite(*value));
        CheckPoints(*value);
    }
    // What the C locale reads is what the C library reads.
    if (pointValue) {
        const QByteArray latin1 = text.toLatin1();
        char* end = nullptr;
        const double libraryValue = std::strtod(latin1.constData(), &end);
        Check(end == latin1.constData() + latin1.size());
        Check(libraryValue == *pointValue);
    }
    // With no decimal mark the two locales read the same number.
    if (!text.contains(u'.') && !text.contains(u','))
        Check(pointValue == commaValue);
    return 0;
}

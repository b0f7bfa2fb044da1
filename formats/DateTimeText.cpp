/*
 * Writes a moment as five plain numbers and reads such text back from its right end, minute first
 * and year last. Each separator must stand where the writer puts it, and nothing may be left over
 * before the year.
 */
#include "DateTimeText.h"

#include "RightCursor.h"

QString DateTimeText(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute());
}

std::optional<QDateTime> ReadDateTimeText(QStringView text) {
    RightCursor c(text);
    const auto minute = c.takeNumber();
    if (!minute || !c.take(u":"))
        return std::nullopt;
    const auto hour = c.takeNumber();
    if (!hour || !c.take(u" "))
        return std::nullopt;
    const auto day = c.takeNumber();
    if (!day || !c.take(u"-"))
        return std::nullopt;
    const auto month = c.takeNumber();
    if (!month || !c.take(u"-"))
        return std::nullopt;
    const auto year = c.takeNumber();
    if (!year || !c.rest().isEmpty())
        return std::nullopt;
    // Five readable numbers may still name no real moment: 2002-2-30 gets this far and is refused
    // by isValid.
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

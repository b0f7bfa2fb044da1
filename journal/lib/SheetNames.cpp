#include "SheetNames.h"

#include <QSet>

namespace SheetNames {

namespace {

bool Forbidden(QChar c) {
    static const QString Reserved = QStringLiteral("[]:*?/\\");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || Reserved.contains(c);
}

// Cut to a length in UTF-16 units, which is how spreadsheets count, never between the two
// halves of a character outside the basic plane.
QString Cut(const QString& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString Valid(const QString& className) {
    QString name = className;
    for (QChar& c : name) {
        if (Forbidden(c))
            c = QLatin1Char('_');
    }
    name = Cut(name, MaxLength);
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = QLatin1Char('_');
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("_");
    // Excel keeps "History" for itself and reports such a workbook damaged.
    if (name.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0)
        name += QLatin1Char('_');
    return name;
}

} // namespace

QStringList make(const QStringList& classes) {
    QStringList names;
    QSet<QString> taken; // folded, as spreadsheets compare sheet names
    for (const QString& className : classes) {
        const QString base = Valid(className);
        QString name = base;
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            name = Cut(base, MaxLength - suffix.size()) + suffix;
        }
        taken.insert(name.toCaseFolded());
        names.append(name);
    }
    return names;
}

} // namespace SheetNames

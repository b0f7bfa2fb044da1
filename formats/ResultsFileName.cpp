#include "ResultsFileName.h"

#include <QStringList>

namespace {

// Names the program reads or writes itself in the working folder; a computer named like one of
// them would append its results lines to that file.
bool TakenByTheProgram(const QString& name) {
    static const QStringList taken{QStringLiteral("Protokol"), QStringLiteral("bor6.bmp"),
                                   QStringLiteral("1.Bmp"), QStringLiteral("2.Bmp"),
                                   QStringLiteral("3.Bmp")};
    return taken.contains(name, Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".kl"), Qt::CaseInsensitive);
}

// The folder is often a Windows share: a name Windows cannot make there (a device's name, with
// any extension, or one ending in a dot or a blank) would leave the results nowhere.
bool ReservedOnWindows(const QString& name) {
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"),
                                     QStringLiteral("AUX"), QStringLiteral("NUL")};
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    if (devices.contains(stem, Qt::CaseInsensitive))
        return true;
    const bool numbered = stem.size() == 4 && stem.at(3).isDigit() && stem.at(3) != u'0' &&
                          (stem.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) ||
                           stem.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive));
    return numbered;
}

bool ForbiddenOnWindows(QChar c) {
    return QStringView(u"<>:\"|?*").contains(c);
}

} // namespace

QString ResultsFileName(const QString& computerName) {
    QString name = computerName;
    name.remove(QChar(0));
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || ForbiddenOnWindows(c) ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    name.replace(QLatin1String(".."), QLatin1String("__"));
    if (name.trimmed().isEmpty() || name == QLatin1String("."))
        return QStringLiteral("Termiko-results");
    if (IsCheckpointFileName(name))
        name.replace(CheckpointSuffix, QStringLiteral("_") + CheckpointSuffix.mid(1),
                     Qt::CaseInsensitive);
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name += QLatin1Char('_');
    if (TakenByTheProgram(name) || ReservedOnWindows(name))
        name += QStringLiteral("-results");
    return name;
}

bool IsCheckpointFileName(const QString& name) {
    // Compared without case: the folder is usually a Windows share.
    return name.endsWith(CheckpointSuffix, Qt::CaseInsensitive) ||
           name.contains(QString(CheckpointSuffix) + QLatin1Char('.'), Qt::CaseInsensitive);
}

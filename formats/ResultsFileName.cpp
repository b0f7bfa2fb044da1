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

} // namespace

QString ResultsFileName(const QString& computerName) {
    QString name = computerName;
    name.remove(QChar(0));
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    name.replace(QLatin1String(".."), QLatin1String("__"));
    if (name.trimmed().isEmpty() || name == QLatin1String("."))
        return QStringLiteral("Termiko-results");
    if (IsCheckpointFileName(name))
        name.replace(CheckpointSuffix, QStringLiteral("_") + CheckpointSuffix.mid(1),
                     Qt::CaseInsensitive);
    if (TakenByTheProgram(name))
        name += QStringLiteral("-results");
    return name;
}

bool IsCheckpointFileName(const QString& name) {
    // Compared without case: the folder is usually a Windows share.
    return name.endsWith(CheckpointSuffix, Qt::CaseInsensitive) ||
           name.contains(QString(CheckpointSuffix) + QLatin1Char('.'), Qt::CaseInsensitive);
}

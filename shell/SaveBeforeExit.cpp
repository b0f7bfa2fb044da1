#include "SaveBeforeExit.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>

QString SaveBeforeExit(DataFileWriter& files, const EngineTexts& texts) {
    files.Flush(QString());
    if (!files.HasKept())
        return {};

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QStringList written = folder.isEmpty() ? QStringList() : files.SaveKeptIn(folder);
    for (const QString& path : written)
        std::fprintf(stderr, "termiko: results the working folder refused are saved in %s\n",
                     qPrintable(QDir::toNativeSeparators(path)));
    if (!files.HasKept())
        return texts.keptSavedElsewhere.arg(
            QDir::toNativeSeparators(written.join(QStringLiteral(", "))));

    // Every way out asks again (a signal may follow the teacher's exit, and the end of main and
    // exit() follow both): a line already on the stream is not printed again.
    const QStringList unshown = files.TakeKeptForDisplay();
    if (!unshown.isEmpty()) {
        std::fprintf(stderr, "termiko: results that no folder would take:\n");
        for (const QString& line : unshown)
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    return texts.keptNotSaved;
}

#include "StartFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("lastFolder");
}

QString StartFolder::Remembered(const QSettings& settings) {
    const QString folder = settings.value(kKey).toString();
    // A share that is not mounted today, or a folder since removed: ask again.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void StartFolder::Remember(QSettings& settings, const QString& folder) {
    settings.setValue(kKey, QFileInfo(folder).absoluteFilePath());
}

#pragma once

// The folder the journal opens when it is started without one: the folder it showed when it was
// last closed, while that is still a folder; nothing on the very first start, when the window
// asks the teacher for one rather than showing the home folder's empty table.

#include <QString>

class QSettings;

namespace StartFolder {
QString Remembered(const QSettings& settings);
void Remember(QSettings& settings, const QString& folder);
} // namespace StartFolder

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A class as its list file in the working folder names it: the class as the registration screen
// writes it into the results, and the pupils in the order of the file, each as the screen turned
// the line into the name of the results.
struct ClassRoster {
    QString className;
    QStringList pupils;
};

namespace ClassRosters {

// The class list files of the folder, in the order the registration screen offers them. A list
// that is not a plain file of the folder, or too large, or cannot be read gives no roster; the
// lines that the screen would not offer as a name give no pupil.
QList<ClassRoster> read(const QString& folder);

} // namespace ClassRosters

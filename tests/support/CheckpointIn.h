#pragma once

#include "CheckpointNames.h"
#include "ResultsFileName.h"

#include <QDir>
#include <QString>

// The path of the checkpoint of this computer's test in the folder, whichever run of the program
// wrote it (each run names its own); empty when none stands there.
inline QString CheckpointIn(const QString& folder, const QString& computer) {
    const QString results = ResultsFileName(computer);
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (CheckpointNames::Parse(results, name).kind == CheckpointNames::Parsed::Kind::Checkpoint)
            return QDir(folder).filePath(name);
    }
    return {};
}

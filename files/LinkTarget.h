#pragma once

#include <QByteArray>
#include <QString>

// Where a link of the folder leads, as a path that holds no link, when that is somewhere inside
// the folder; empty otherwise. Bytes all the way, so that no name is lost to decoding.
QByteArray LinkTargetInsideFolder(const QString& folder, const QByteArray& storedName);

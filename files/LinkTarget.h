#pragma once

#include <QByteArray>
#include <QString>

// The stored name's path, as bytes, under the folder's.
QByteArray StoredPath(const QString& folder, const QByteArray& storedName);

// Where a link of the folder leads, as a path that holds no link, when that is somewhere inside
// the folder; empty otherwise. Bytes all the way, so that no name is lost to decoding.
QByteArray LinkTargetInsideFolder(const QString& folder, const QByteArray& storedName);

#pragma once

// A finished test's results line and protocol block are appended once, and the checkpoint that
// carries them goes only afterwards: a crash or a power cut in between leaves a checkpoint that
// still carries what may already be in the file. The checkpoint records each file's size before
// the append, so the next start looks only at what was appended since, and appends nothing
// that already stands there.

#include "OpenedFolder.h"

#include <QByteArray>
#include <QString>

// The file's size now: 0 when nothing stands under the name, -1 when it is no file of its own.
qint64 CurrentSize(const OpenedFolder& folder, const QString& fileName);

// What is searched at most past the offset: a lesson's appends are far less, and a file of the
// share grown huge (or made so by somebody) must not hold up the start.
inline constexpr qint64 kAppendedSearchBytes = qint64(64) * 1024 * 1024;

// Whether the bytes stand whole in the file at or after the offset (a size the file had before
// they may have been appended; -1 when not known: from the start), within kAppendedSearchBytes
// of it. A file that has shrunk below the offset since was edited, and is searched from its
// start.
bool AppendedAlready(const OpenedFolder& folder, const QString& fileName, qint64 from,
                     const QByteArray& bytes);

#pragma once

#include <QByteArray>
#include <QString>

// Writes, renames and removals that a power cut or a rival computer must not leave halfway.

// Writes the bytes under the name in the folder so that the name holds the old bytes or the new
// ones whole, whatever happens meanwhile: the bytes go to a new file under `temporaryName`
// beside it, are flushed to the disk, and the new file is then renamed over the name. The
// temporary file is removed again when anything fails.
bool ReplaceDurably(const QString& folder, const QString& name, const QString& temporaryName,
                    const QByteArray& bytes);

enum class MoveResult { Moved, TargetExists, Failed };

// Renames the entry (a link itself, not where it leads) to a name that must be free; never
// replaces anything that stands there.
MoveResult MoveWithoutReplacing(const QString& from, const QString& to);

// Renames the file over the target, which may exist: for a file of this user's made whole
// beside its target.
bool ReplaceWith(const QString& from, const QString& to);

// Removes the entry under the path, a link itself and not where it leads. True when nothing
// stands there any more, also when nothing stood there.
bool RemoveFile(const QString& path);

// Gives a file made private at first the access any new file of this user gets.
void MatchNewFilePermissions(const QString& path);

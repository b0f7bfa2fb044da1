#pragma once

// A working folder with something hostile under a file's name, as anyone with access to a
// shared classroom folder could leave it: a FIFO nobody writes to, links to a FIFO, to a
// device that never ends and out of the folder, a folder, a dangling link. Each kind is a row
// name for the tables of the readers' and the appender's tests. A writer meets two more: a hard
// link to a file elsewhere, and the whole folder moved away and replaced by a link, after the
// program has started in it.

#include "TestFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

class HostileFolder {
public:
    static QStringList Kinds() {
        return {QStringLiteral("FIFO"),
                QStringLiteral("link to a FIFO"),
                QStringLiteral("link to /dev/zero"),
                QStringLiteral("link out of the folder"),
                QStringLiteral("folder"),
                QStringLiteral("dangling link")};
    }

    // What a writer meets besides: these are harmless to read, a hard link being a file of the
    // folder like any other, and the folder the program started in still being there.
    static QStringList AppendKinds() {
        return Kinds() + QStringList{QStringLiteral("hard link to a file elsewhere"),
                                     QStringLiteral("the folder replaced by a link")};
    }

    // Whether this system can make the kind: every kind on POSIX; on Windows no FIFO and no
    // device to link to, and symbolic links only where one made is seen as one (not under Wine,
    // nor on a Windows without developer mode). A test skips a kind it cannot make, saying so.
    // The folder's replacement is made everywhere (see ReplaceFolder).
    static bool CanMake(const QString& kind) {
        const bool links = TestFileSystem::CanMakeSymbolicLinks();
        if (kind == QLatin1String("FIFO"))
            return TestFileSystem::CanMakeFifos();
        if (kind == QLatin1String("link to a FIFO"))
            return TestFileSystem::CanMakeFifos() && links;
        if (kind == QLatin1String("link to /dev/zero"))
            return !TestFileSystem::EndlessDevice().isEmpty() && links;
        if (kind == QLatin1String("link out of the folder") ||
            kind == QLatin1String("dangling link"))
            return links;
        return AppendKinds().contains(kind);
    }

    // The sentence a test skips a kind with.
    static QByteArray CannotMake(const QString& kind) {
        return ("cannot make \"" + kind +
                "\" here: Windows has no FIFO and no device in a folder, and under Wine or "
                "without developer mode no symbolic link that shows as one")
            .toUtf8();
    }

    ~HostileFolder() {
        // What was put under the folder's path goes, and the folder comes back under its path for
        // QTemporaryDir to remove.
        if (moved_.isEmpty())
            return;
        const bool cleared = replacedByLink_ ? TestFileSystem::RemoveLink(folder_.path())
                                             : QDir(folder_.path()).removeRecursively();
        if (cleared)
            QDir().rename(moved_, folder_.path());
    }

    QString Path() const { return folder_.path(); }
    // The folder as it was when the program started in it: moved away, once replaced.
    QString OpenedPath() const { return moved_.isEmpty() ? folder_.path() : moved_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    // The file a link out of the folder leads to.
    QString OutsidePath() const { return outside_.filePath(QStringLiteral("outside")); }

    // Puts the hostile kind under the name. `content` is what the file outside the folder holds,
    // so that a reader that followed the link would find something it could use. False when
    // the kind could not be made.
    bool Put(const QString& kind, const QString& name, const QByteArray& content) {
        const QString path = FilePath(name);
        const QString fifo = FilePath(QStringLiteral(".fifo-") + name);
        if (!WriteOutside(OutsidePath(), content))
            return false;
        if (kind == QLatin1String("FIFO"))
            return TestFileSystem::MakeFifo(path);
        if (kind == QLatin1String("link to a FIFO"))
            return TestFileSystem::MakeFifo(fifo) && TestFileSystem::MakeSymbolicLink(fifo, path);
        if (kind == QLatin1String("link to /dev/zero"))
            return !TestFileSystem::EndlessDevice().isEmpty() &&
                   TestFileSystem::MakeSymbolicLink(TestFileSystem::EndlessDevice(), path);
        if (kind == QLatin1String("link out of the folder"))
            return TestFileSystem::MakeSymbolicLink(OutsidePath(), path);
        if (kind == QLatin1String("folder"))
            return QDir(folder_.path()).mkdir(name);
        if (kind == QLatin1String("dangling link"))
            return TestFileSystem::MakeSymbolicLink(FilePath(QStringLiteral("gone")), path);
        if (kind == QLatin1String("hard link to a file elsewhere"))
            return TestFileSystem::MakeHardLink(OutsidePath(), path);
        if (kind == QLatin1String("the folder replaced by a link"))
            return ReplaceFolder(name, content);
        return false;
    }

    // Whether the folder was moved away and something else put under its path; false after
    // "the folder replaced by a link" where the system refused to move it.
    bool FolderReplaced() const { return !moved_.isEmpty(); }

    // The bytes of the file outside the folder that the name leads to, to see that nothing
    // wrote through a link.
    QByteArray OutsideBytes() const {
        QFile file(reached_.isEmpty() ? OutsidePath() : reached_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static bool WriteOutside(const QString& path, const QByteArray& content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // The path then leads to another folder, where a file of that name waits: by a link to the
    // folder outside, or where no link can be made, a new folder under the path, the same trap
    // for a writer that goes by the path again. Windows refuses to move a folder a program
    // holds open, which keeps the same promise: the folder stays where it was, and the writes
    // must still go into it.
    bool ReplaceFolder(const QString& name, const QByteArray& content) {
        const QString moved = folder_.path() + QStringLiteral("-moved");
        if (!QDir().rename(folder_.path(), moved))
            return QFileInfo(folder_.path()).isDir() && !QFileInfo::exists(moved);
        moved_ = moved;
        replacedByLink_ = TestFileSystem::CanMakeSymbolicLinks();
        if (replacedByLink_) {
            reached_ = outside_.filePath(name);
            return WriteOutside(reached_, content) &&
                   TestFileSystem::MakeSymbolicLink(outside_.path(), folder_.path());
        }
        reached_ = folder_.filePath(name);
        return QDir().mkdir(folder_.path()) && WriteOutside(reached_, content);
    }

    QTemporaryDir folder_;
    QTemporaryDir outside_;
    QString moved_;
    QString reached_;
    bool replacedByLink_ = false;
};

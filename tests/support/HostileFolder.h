#pragma once

// A working folder with something hostile under a file's name, as anyone with access to a
// shared classroom folder could leave it: a FIFO nobody writes to, links to a FIFO, to a
// device that never ends and out of the folder, a folder, a dangling link. Each kind is a row
// name for the tables of the readers' and the appender's tests. A writer meets two more: a hard
// link to a file elsewhere, and the whole folder moved away and replaced by a link, after the
// program has started in it.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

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

    ~HostileFolder() {
        // The link goes, and the folder comes back under its path for QTemporaryDir to remove.
        if (!moved_.isEmpty() && QFile::remove(folder_.path()))
            QDir().rename(moved_, folder_.path());
    }

    QString Path() const { return folder_.path(); }
    // The folder as it was when the program started in it: moved away, once replaced by a link.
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
            return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
        if (kind == QLatin1String("link to a FIFO"))
            return ::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0 &&
                   QFile::link(fifo, path);
        if (kind == QLatin1String("link to /dev/zero"))
            return QFile::link(QStringLiteral("/dev/zero"), path);
        if (kind == QLatin1String("link out of the folder"))
            return QFile::link(OutsidePath(), path);
        if (kind == QLatin1String("folder"))
            return QDir(folder_.path()).mkdir(name);
        if (kind == QLatin1String("dangling link"))
            return QFile::link(FilePath(QStringLiteral("gone")), path);
        if (kind == QLatin1String("hard link to a file elsewhere"))
            return ::link(QFile::encodeName(OutsidePath()).constData(),
                          QFile::encodeName(path).constData()) == 0;
        if (kind == QLatin1String("the folder replaced by a link")) {
            // The path now leads to the other folder, where a file of that name waits.
            reached_ = outside_.filePath(name);
            moved_ = folder_.path() + QStringLiteral("-moved");
            return WriteOutside(reached_, content) && QDir().rename(folder_.path(), moved_) &&
                   QFile::link(outside_.path(), folder_.path());
        }
        return false;
    }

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

    QTemporaryDir folder_;
    QTemporaryDir outside_;
    QString moved_;
    QString reached_;
};

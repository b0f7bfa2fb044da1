#pragma once

// A working folder with something hostile under a file's name, as anyone with access to a
// shared classroom folder could leave it: a FIFO nobody writes to, links to a FIFO, to a
// device that never ends and out of the folder, a folder, a dangling link. Each kind is a row
// name for the tables of the readers' and the appender's tests.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

class HostileFolder {
public:
    static QStringList Kinds() {
        return {QStringLiteral("FIFO"),         QStringLiteral("link to a FIFO"),
                QStringLiteral("link to /dev/zero"), QStringLiteral("link out of the folder"),
                QStringLiteral("folder"),       QStringLiteral("dangling link")};
    }

    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    // The file a link out of the folder leads to.
    QString OutsidePath() const { return outside_.filePath(QStringLiteral("outside")); }

    // Puts the hostile kind under the name. `content` is what the file outside the folder holds,
    // so that a reader that followed the link would find something it could use. False when
    // the kind could not be made.
    bool Put(const QString& kind, const QString& name, const QByteArray& content) {
        const QString path = FilePath(name);
        const QString fifo = FilePath(QStringLiteral(".fifo-") + name);
        {
            QFile file(OutsidePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return false;
        }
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
        return false;
    }

    // The bytes of the file outside the folder, to see that nothing wrote through a link.
    QByteArray OutsideBytes() const {
        QFile file(OutsidePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    QTemporaryDir outside_;
};

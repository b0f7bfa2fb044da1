#pragma once

// The working folder renamed during a lesson, after the program opened it, and something else
// put under its old path: a link to another folder, or a new folder. Either holds files of the
// names the program reads, with other contents, so that a reader that went by the path again
// would find something it could use. Each kind is a row name for the screens' tables.
//
// Windows refuses to move a folder a program holds open, which keeps the same promise: the
// folder stays where it was, and the reads still come from it.

#include "TestFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class ReplacedFolder {
public:
    using Files = QList<QPair<QString, QByteArray>>; // name and contents

    static QStringList Kinds() {
        return {QStringLiteral("renamed, a link to another folder under its path"),
                QStringLiteral("renamed, another folder under its path")};
    }

    // The rows of a screen's table, columns "kind" and "pictureInFolder": each kind, with the
    // picture the screen reads in the opened folder, and with one only under the path now.
    static void AddPictureRows() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("pictureInFolder");
        for (const QString& kind : Kinds()) {
            QTest::addRow("%s, the picture in the folder", qPrintable(kind)) << kind << true;
            QTest::addRow("%s, a picture only under the path now", qPrintable(kind))
                << kind << false;
        }
    }

    // Whether this system can make the kind: a link only where one made is seen as one.
    static bool CanMake(const QString& kind) {
        return kind != Kinds().first() || TestFileSystem::CanMakeSymbolicLinks();
    }
    static QByteArray CannotMake(const QString& kind) {
        return ("cannot make \"" + kind + "\" here: " + TestFileSystem::NoSymbolicLinksHere)
            .toUtf8();
    }

    explicit ReplacedFolder(QString path) : path_(std::move(path)) {}

    // Whatever was put under the path goes, and the folder comes back under it, for its owner to
    // remove.
    ~ReplacedFolder() {
        if (moved_.isEmpty())
            return;
        const QFileInfo standing(path_);
        const bool cleared =
            (link_ ? TestFileSystem::RemoveLink(path_) : QDir(path_).removeRecursively()) ||
            (!standing.exists() && !standing.isSymLink());
        if (cleared)
            QDir().rename(moved_, path_);
    }

    // Renames the folder away and puts the kind under its path, holding these files. False when
    // that could not be made; true with the folder where it was when the system refused to move
    // it while it is open.
    bool Replace(const QString& kind, const Files& files) {
        const QString moved = path_ + QStringLiteral("-moved");
        if (!QDir().rename(path_, moved))
            return QFileInfo(path_).isDir() && !QFileInfo::exists(moved);
        moved_ = moved;
        link_ = kind == Kinds().first();
        const QString other = link_ ? other_.path() : path_;
        if (link_ ? !TestFileSystem::MakeSymbolicLink(other_.path(), path_) : !QDir().mkdir(path_))
            return false;
        for (const auto& [name, bytes] : files) {
            QFile file(QDir(other).filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        return true;
    }

    // Where the opened folder is now.
    QString OpenedPath() const { return moved_.isEmpty() ? path_ : moved_; }

private:
    QString path_;
    QString moved_;
    QTemporaryDir other_;
    bool link_ = false;
};

// Writes the program's icon as PNG files for the desktop's icon theme, one file per size:
// <folder>/<size>x<size>/termiko.png, and all sizes up to 256 in one Windows icon file,
// <folder>/termiko.ico, which the Windows executables carry. The icon is the one the program
// shows, 32 x 32 pixels; larger sizes repeat every pixel, so the 16-colour picture stays sharp.
// Usage: write_icons <folder> <size>...

#include "AppIcon.h"
#include "IcoFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: write_icons <folder> <size>...\n");
        return 2;
    }
    const QImage icon = AppIcon().pixmap(32, 32).toImage();
    if (icon.size() != QSize(32, 32)) {
        std::fprintf(stderr, "write_icons: the icon is not 32 x 32 pixels\n");
        return 1;
    }
    const QDir folder(args[1]);
    QList<QImage> icoPictures;
    for (const QString& arg : args.mid(2)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < 32 || size % 32 != 0) {
            std::fprintf(stderr, "write_icons: %s is not a multiple of 32\n", qPrintable(arg));
            return 2;
        }
        const QString sub = QStringLiteral("%1x%1").arg(size);
        const QString path = folder.filePath(sub + QStringLiteral("/termiko.png"));
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!folder.mkpath(sub) || !scaled.save(path, "PNG")) {
            std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (size <= 256)
            icoPictures.append(scaled);
    }
    const QString icoPath = folder.filePath(QStringLiteral("termiko.ico"));
    const QByteArray ico = IcoFile(icoPictures);
    QFile icoFile(icoPath);
    if (ico.isEmpty() || !icoFile.open(QIODevice::WriteOnly) || icoFile.write(ico) != ico.size() ||
        !icoFile.flush()) {
        std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(icoPath));
        return 1;
    }
    return 0;
}

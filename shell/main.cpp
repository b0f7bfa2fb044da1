#include "Edition.h"
#include "RandomGenerator.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Termiko"));
    QApplication::setApplicationDisplayName(QStringLiteral("Termiko"));

    const EditionTexts& texts = BuiltEdition();
    Q_UNUSED(texts);
    RandomGenerator random;

    // Until the screens exist the program shows an empty frameless window over the screen.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}

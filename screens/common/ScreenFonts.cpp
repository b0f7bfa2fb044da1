#include "ScreenFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Windows has none of these faces, so the Windows folder carries them in fonts/ beside the
// program. On Linux they come from fonts-liberation and there is no such folder. The folder is
// the program's own, as trusted as the program beside it, never the working folder.
void AddFontsBesideProgram() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

// Measured at 96 dots per inch. The instruction line decides the sans face: at 11 points in the
// 900 × 52 box of a 1024 × 768 screen the first instruction needs 53 pixels (four lines' worth)
// in Liberation Sans and 51 (three lines) in its Narrow cut. The script heading of the title
// screen decides the stand-in for Monotype Corsiva: 37 pixels, bold italic, "Компьютерный
// контроль знаний" is 551 pixels in Liberation Serif, 636 in Liberation Sans and 522 in
// Liberation Sans Narrow, for a box 537 wide.
constexpr struct {
    const char* design;
    const char* face;
} kMeasuredFaces[] = {
    {"MS Sans Serif", "Liberation Sans Narrow"}, {"Monotype Corsiva", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},     {"Tahoma", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

void InstallFontSubstitutions() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AddFontsBesideProgram();
    for (const auto& [design, face] : kMeasuredFaces)
        QFont::insertSubstitutions(QString::fromLatin1(design),
                                   QStringList{QString::fromLatin1(face)});
}

QString MeasuredFace(const QString& design) {
    for (const auto& [name, face] : kMeasuredFaces) {
        if (design == QLatin1String(name))
            return QString::fromLatin1(face);
    }
    return design;
}

QFont ScreenFont(const QString& design) {
    return QFont(MeasuredFace(design));
}

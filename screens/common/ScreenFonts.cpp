#include "ScreenFonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Measured at 96 dots per inch. The instruction line decides the sans face: at 11 points
    // in the 900 × 52 box of a 1024 × 768 screen the first instruction needs 53 pixels (four
    // lines' worth) in Liberation Sans and 51 (three lines) in its Narrow cut. The script
    // heading of the title screen decides the stand-in for Monotype Corsiva: 37 pixels, bold
    // italic, "Компьютерный контроль знаний" is 551 pixels in Liberation Serif, 636 in
    // Liberation Sans and 522 in Liberation Sans Narrow, for a box 537 wide.
    const struct {
        const char* design;
        const char* face;
    } map[] = {
        {"MS Sans Serif", "Liberation Sans Narrow"}, {"Monotype Corsiva", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},     {"Tahoma", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& [design, face] : map)
        QFont::insertSubstitutions(QString::fromLatin1(design),
                                   QStringList{QString::fromLatin1(face)});
}

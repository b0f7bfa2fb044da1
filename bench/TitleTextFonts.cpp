/*
 * Makes each font afresh and returns it by value, so a caller can resize its copy freely; merging
 * is off throughout, so characters missing from a face are not borrowed from another.
 */
#include "TitleTextFonts.h"

#include "TitleLayout.h"

#include <QFontDatabase>

namespace title_fonts {
namespace {

// Bold, by pixels, and the title's own face only, as every label of the title screen.
QFont LabelFont(const QString& family, int pixelSize, bool underline) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QFont Heading() {
    const QString script = QStringLiteral("Monotype Corsiva");
    QFont font = LabelFont(script, 37, true);
    // Slanted only when the script face is not installed, so that a substitute still leans.
    font.setItalic(!QFontDatabase::hasFamily(script));
    return font;
}

QFont Subject() {
    return LabelFont(QStringLiteral("Times New Roman"), 24, true);
}

QFont Chapter() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPointSize(TitleChapterPoints);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont Name() {
    return LabelFont(QStringLiteral("MS Sans Serif"), 16, true);
}

QFont Year() {
    return LabelFont(QStringLiteral("MS Sans Serif"), 17, false);
}

QFont Ticker() {
    QFont font(QStringLiteral("Courier New"));
    // Without Courier New, the hint steers matching to a typewriter face; TitleAnimationFloor
    // spaces every glyph by the width of one blank.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(TitleTickerPointSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace title_fonts

/*
 * Measures the texts in their own fonts, lets LayOutTitle turn those sizes into boxes, and pairs
 * each text with its box; painting then just walks that list, so measuring and drawing share the
 * same fonts.
 */
#include "TitleTextsFloor.h"

#include "TitleLayout.h"
#include "TitleTextFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

QSize TextSize(const QFont& font, const QString& text) {
    // No flags: line breaks in the text count, but nothing is wrapped.
    return QFontMetrics(font).size(0, text);
}

} // namespace

std::vector<PlacedText> LayOutTitleTexts(QSize screen, const TitleScreenTexts& t) {
    using namespace title_fonts;
    const QFont subject = Subject();
    const QFont name = Name();
    QFont chapter = Chapter();
    const QFont ticker = Ticker();
    const TitleLabelSizes sizes{TextSize(subject, t.subject), TextSize(subject, t.grade),
                                TextSize(name, t.schoolName), TextSize(name, t.teacherName),
                                TextSize(Year(), t.year)};
    QFont fitted = chapter;
    // The ticker font is set in points, so its pixel size has to come from QFontInfo. The callback
    // measures the chapter at whatever size the layout tries, on a copy.
    const TitleGeometry g =
        LayOutTitle(screen, sizes, QFontInfo(ticker).pixelSize(), [&](int points) {
            fitted.setPointSize(points);
            return TextSize(fitted, t.chapter);
        });
    // The size chosen, not the last one tried, which may differ.
    chapter.setPointSize(g.chapterPoints);
    const QColor red(Qt::red);
    const QColor black(Qt::black);
    return {
        {t.heading, Heading(), red, Qt::AlignCenter, g.label1},
        {t.subject, subject, black, Qt::AlignLeft | Qt::AlignTop, g.label2},
        {t.grade, subject, black, Qt::AlignRight | Qt::AlignTop, g.label3},
        {t.chapter, chapter, red, Qt::AlignCenter, g.label4},
        {t.schoolName, name, black, Qt::AlignLeft | Qt::AlignTop, g.label5},
        {t.teacherName, name, black, Qt::AlignRight | Qt::AlignTop, g.label6},
        {t.year, Year(), black, Qt::AlignHCenter | Qt::AlignTop, g.label7},
        {t.tickerText, ticker, black, Qt::AlignLeft | Qt::AlignTop, g.tickerRect},
    };
}

void PaintTitleTexts(QPainter& painter, QSize size, const std::vector<PlacedText>& texts) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PaintTexts(painter, texts);
}

// Draws in list order and leaves the painter with the last text's font and pen.
void PaintTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
    for (const PlacedText& text : texts) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(text.box, int(text.alignment), text.text);
    }
}

#include "TitleLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The least the chapter keeps clear of the rows above and below it.
constexpr int kChapterClearance = 4;
constexpr int kSmallestChapterPoints = 12;

// Half rounds toward zero, as every centring rule of the screen does.
int Half(int value) {
    return value / 2;
}

// The chapter's lines centred in a box.
QRect CentredIn(const QRect& box, QSize text) {
    return QRect(QPoint(box.left() + Half(box.width() - text.width()),
                        box.top() + Half(box.height() - text.height())),
                 text);
}

// On a screen too short for the design's boxes (large text on a small monitor) the chapter
// would run into the subject and grade above it and the names below it. It then takes the
// band between the two rows, and its font steps down until its lines fit that band and the
// frame. Where the design leaves the chapter clear, nothing changes.
void FitChapterBetweenRows(TitleGeometry& g, const ChapterSizeAt& chapterAt) {
    if (!chapterAt)
        return;
    const int bandTop = std::max(g.label2.bottom(), g.label3.bottom()) + 1 + kChapterClearance;
    const int bandBottom =
        std::min({g.label5.top(), g.label6.top(), g.label7.top()}) - kChapterClearance;
    const QRect band(g.label4.left(), bandTop, g.label4.width(), bandBottom - bandTop);
    const int frameWidth = g.bevel1.width() - 2;
    const auto fits = [&](const QRect& text) {
        return text.top() >= band.top() && text.bottom() < band.bottom() &&
               text.width() <= frameWidth;
    };
    if (fits(CentredIn(g.label4, chapterAt(TitleChapterPoints))))
        return;
    int points = TitleChapterPoints;
    while (points > kSmallestChapterPoints && !fits(CentredIn(band, chapterAt(points))))
        --points;
    g.label4 = band;
    g.chapterPoints = points;
}

} // namespace

TitleGeometry LayOutTitle(QSize screen, const TitleLabelSizes& labels, int tickerCharHeight,
                          const ChapterSizeAt& chapterAt) {
    const int w = screen.width();
    const int h = screen.height();
    TitleGeometry g;

    // The inner etched frame and the four raised lines around it; the lines keep their design
    // thickness.
    g.bevel1 = QRect(140, 140, w - 280, h - 280);
    g.bevel2 = QRect(70, 55, 17, h - 210);
    g.bevel3 = QRect(55, 70, w - 265, 17);
    g.bevel4 = QRect(w - 90, 150, 18, h - 210);
    g.bevel5 = QRect(210, h - 90, w - 265, 18);

    const QRect& b1 = g.bevel1;
    const int inside = 30; // the corner labels stand this far inside Bevel1

    g.label1 = QRect(QPoint(Half(w) - Half(TitleHeadingBox.width()) - 5,
                            Half(g.bevel3.top() + b1.top()) - Half(TitleHeadingBox.height()) - 4),
                     TitleHeadingBox);
    g.label2 = QRect(QPoint(b1.left() + inside, b1.top() + inside), labels.subject);
    g.label3 =
        QRect(QPoint(b1.left() + b1.width() - inside - labels.grade.width(), b1.top() + inside),
              labels.grade);
    g.label4 = QRect(QPoint(Half(w) - Half(TitleChapterBox.width()),
                            Half(h) - Half(TitleChapterBox.height()) + 20),
                     TitleChapterBox);
    g.chapterPoints = TitleChapterPoints;
    g.label5 = QRect(QPoint(g.label2.left(), b1.top() + b1.height() - 40 - labels.school.height()),
                     labels.school);
    g.label6 =
        QRect(QPoint(b1.left() + b1.width() - inside - labels.teacher.width(), g.label5.top()),
              labels.teacher);
    g.label7 = QRect(QPoint(Half(w) - Half(labels.year.width()) + 5, g.label5.top()), labels.year);
    FitChapterBetweenRows(g, chapterAt);

    // The running line runs between the bottom of Bevel1 and the bottom line Bevel5.
    g.tickerWidth = std::abs(b1.width() / TitleTickerPointSize);
    g.tickerOrigin = QPoint(b1.left(), Half(b1.top() + b1.height() + g.bevel5.top()) - 4);
    g.tickerRect = QRect(g.tickerOrigin, QSize(b1.width(), 5 + tickerCharHeight));
    return g;
}

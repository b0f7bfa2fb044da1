#include "ResultsLayout.h"

#include <algorithm>

namespace {

// The labels' fixed boxes and the buttons' sizes.
constexpr QSize kHeading(625, 41);
constexpr QSize kGradeMessage(633, 105);
constexpr QSize kProtocolHeading(617, 25);
constexpr QSize kNext(97, 41);
// The protocol list keeps this margin at either side; so do the headings where the window is
// narrower than their boxes.
constexpr int kSideMargin = 20;
constexpr int kSmallestHeadingPixels = 12;

// A centred box of the design's size, narrowed to the window less its margins: on a narrow
// window (large text on a small monitor) the designed box would reach past both edges.
QSize WithinWindow(QSize designed, int windowWidth) {
    return QSize(std::min(designed.width(), windowWidth - 2 * kSideMargin), designed.height());
}

} // namespace

ResultsLayout LayOutResults(const QRect& title, const std::function<int(int)>& headingWidthAt) {
    ResultsLayout l;
    l.window = QRect(title.left() + 50, title.top() + 50, title.width() - 99, title.height() - 99);
    const int w = l.window.width();
    const int h = l.window.height();

    const QSize heading = WithinWindow(kHeading, w);
    const QSize gradeMessage = WithinWindow(kGradeMessage, w);
    const QSize protocolHeading = WithinWindow(kProtocolHeading, w);
    l.heading = QRect(QPoint(w / 2 - heading.width() / 2, 20), heading);
    l.gradeMessage =
        QRect(QPoint(w / 2 - gradeMessage.width() / 2, l.heading.bottom() + 1 + 20), gradeMessage);
    l.protocolHeading = QRect(
        QPoint(w / 2 - protocolHeading.width() / 2, l.gradeMessage.bottom() + 1), protocolHeading);
    // The heading's font steps down only when its text is wider than its box.
    l.headingPixels = ResultsHeadingPixels;
    if (headingWidthAt)
        while (l.headingPixels > kSmallestHeadingPixels &&
               headingWidthAt(l.headingPixels) > l.heading.width())
            --l.headingPixels;
    const int listTop = l.protocolHeading.bottom() + 1 + 10;
    l.protocolList = QRect(kSideMargin, listTop, w - 2 * kSideMargin, h - listTop - 70);
    l.next = QRect(QPoint(l.protocolList.left() + l.protocolList.width() - kNext.width(),
                          h - kNext.height() - 20),
                   kNext);
    l.focusCatcher = QRect(520, 336, 1, 1);
    l.gradeMessagePoints = title.width() > 800 ? 14 : 12;
    return l;
}

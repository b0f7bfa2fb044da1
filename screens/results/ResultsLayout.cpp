#include "ResultsLayout.h"

namespace {

// The labels' fixed boxes and the buttons' sizes.
constexpr QSize kHeading(625, 41);
constexpr QSize kGradeMessage(633, 105);
constexpr QSize kProtocolHeading(617, 25);
constexpr QSize kNext(97, 41);

} // namespace

ResultsLayout LayOutResults(const QRect& title) {
    ResultsLayout l;
    l.window = QRect(title.left() + 50, title.top() + 50, title.width() - 99, title.height() - 99);
    const int w = l.window.width();
    const int h = l.window.height();

    l.heading = QRect(QPoint(w / 2 - kHeading.width() / 2, 20), kHeading);
    l.gradeMessage = QRect(QPoint(w / 2 - kGradeMessage.width() / 2, l.heading.bottom() + 1 + 20),
                           kGradeMessage);
    l.protocolHeading =
        QRect(QPoint(w / 2 - kProtocolHeading.width() / 2, l.gradeMessage.bottom() + 1),
              kProtocolHeading);
    const int listTop = l.protocolHeading.bottom() + 1 + 10;
    l.protocolList = QRect(20, listTop, w - 40, h - listTop - 70);
    l.next = QRect(QPoint(l.protocolList.left() + l.protocolList.width() - kNext.width(),
                          h - kNext.height() - 20),
                   kNext);
    l.focusCatcher = QRect(520, 336, 1, 1);
    l.gradeMessagePoints = title.width() > 800 ? 14 : 12;
    return l;
}

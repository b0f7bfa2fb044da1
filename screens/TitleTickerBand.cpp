#include "TitleTickerBand.h"

#include "TitleAnimation.h"

#include <QPainter>

TitleTickerBand::TitleTickerBand(const TitleAnimation& animation, QWidget* parent)
    : QWidget(parent), animation_(animation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TitleTickerBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), animation_.BaseColour());
    painter.setPen(animation_.TickerTextColour());
    painter.setFont(font());
    // The line starts at the band's top-left corner and is cut off at its right end.
    painter.drawText(QPoint(0, fontMetrics().ascent()), animation_.TickerLine());
}

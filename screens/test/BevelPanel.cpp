#include "BevelPanel.h"

#include <QPaintEvent>

BevelPanel::BevelPanel(QWidget* parent, int bevelWidth) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(bevelWidth);
}

void BevelPanel::paintEvent(QPaintEvent* event) {
    // The contents rectangle lies inside the frame's width and any margins: what is left of the
    // region outside it is where the bevel could be.
    if (event->region().subtracted(QRegion(contentsRect())).isEmpty())
        return;
    QFrame::paintEvent(event);
}

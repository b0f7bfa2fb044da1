#pragma once

#include <QFrame>

// A panel of the test screen: a sunken bevel around whatever the panel holds. Qt draws a frame
// clipped to the part of the panel being painted, and when a new task changes the controls
// inside, that part is many small rectangles; clipping the bevel's lines to them costs more than
// painting the controls, for lines that lie outside all of them. So the bevel is drawn only when
// some of it is to be painted: drawn or left, every pixel is the same.
class BevelPanel : public QFrame {
public:
    BevelPanel(QWidget* parent, int bevelWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

// A plain ring around the control that has the keyboard, three pixels wide in the highlight
// colour, so that a low-vision pupil sees where Enter will go: the style's own focus mark is a
// dotted one-pixel outline, and a list with no current entry shows none at all. The ring is a
// sibling laid over its control's edge; it takes no input and is hidden while the control does
// not have the focus.

#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT

public:
    // Watches `control` from now on; the ring belongs to the control's parent.
    explicit FocusRing(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget* control_;
};

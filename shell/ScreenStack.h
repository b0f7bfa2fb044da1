#pragma once

// The screens inside the program's one window. The title screen is the window itself, full
// screen, and keeps animating behind the others; registration, test and results are children
// laid over it, and at most one of them is in front at a time (the test screen may stay up under
// the results until those are active). Bringing a screen to the front shows it and tells it that
// it is active, as a window of its own would be told; the title screen is in front when none of
// them is shown.
//
// The keyboard stays with the screen in front: a key that reaches the title screen while another
// screen is up (a click on its margin, a key a control let through) does nothing there, and the
// focus goes back to that screen. The stack raises and activates no window: compositors may ignore
// both, and inside one window neither is needed.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

class ScreenStack : public QObject {
public:
    explicit ScreenStack(QWidget& title);

    // A screen made as a child of the title screen, hidden. Screens stack in the order they were
    // made: registration, test, results.
    void Add(QWidget& screen);

    // The screen in front, or null when it is the title screen.
    QWidget* Front() const;

    // Shows the screen in front of the title screen, with the keyboard, and activates it.
    void BringToFront(QWidget& screen);

    // Hides every other screen without closing it (a registration left open keeps its state)
    // and gives the title screen the keyboard.
    void BringTitleToFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FrontChanged();

    QWidget& title_;
    QList<QWidget*> screens_;
    QWidget* front_ = nullptr; // the screen in front when last looked at; null for the title
    // Whether keys have moved the focus on each screen (null: the title screen), so that the
    // style draws focus frames there: a window keeps that of its own, and each screen was one.
    QHash<QWidget*, bool> keyboardFocusMoved_;
    // The title screen's own accessible name and description, while another screen lends it its.
    QString titleName_;
    QString titleDescription_;
};

#include "ScreenStack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

ScreenStack::ScreenStack(QWidget& title) : title_(title) {
    title_.installEventFilter(this);
}

void ScreenStack::Add(QWidget& screen) {
    Q_ASSERT(screen.parentWidget() == &title_);
    screens_.append(&screen);
    screen.installEventFilter(this);
}

QWidget* ScreenStack::Front() const {
    for (auto it = screens_.crbegin(); it != screens_.crend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

void ScreenStack::BringToFront(QWidget& screen) {
    screen.show();
    // The screen learns that it is the active one, as a window does when it is activated.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&screen, &activation);
}

void ScreenStack::BringTitleToFront() {
    for (QWidget* screen : screens_)
        screen->hide();
    FrontChanged();
}

// The platform's window carries the title of the screen in front, as the screen's own window
// did, and the keyboard goes with it. A screen reader says the window's name and description
// whenever the window becomes active again (after a message box): they follow the screen in
// front too, or the title screen would be announced over the results.
void ScreenStack::FrontChanged() {
    QWidget* front = Front();
    if (front != front_) {
        keyboardFocusMoved_[front_] = title_.testAttribute(Qt::WA_KeyboardFocusChange);
        title_.setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocusMoved_.value(front, false));
        if (!front_) {
            titleName_ = title_.accessibleName();
            titleDescription_ = title_.accessibleDescription();
        }
        title_.setAccessibleName(front ? front->accessibleName() : titleName_);
        title_.setAccessibleDescription(front ? front->accessibleDescription() : titleDescription_);
        front_ = front;
    }
    if (QWindow* window = title_.windowHandle())
        window->setTitle(front ? front->windowTitle() : title_.windowTitle());
    if (!front)
        title_.setFocus(Qt::OtherFocusReason);
    else if (!front->isAncestorOf(title_.focusWidget()) && front->isEnabled())
        (front->focusWidget() ? front->focusWidget() : front)->setFocus(Qt::OtherFocusReason);
}

bool ScreenStack::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != &title_) {
        if (type == QEvent::Show || type == QEvent::Hide)
            FrontChanged();
        return false;
    }
    // Keys arrive here on the title screen itself, or passed up by a screen that let them
    // through: with another screen in front they are that screen's or nobody's.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && Front()) {
        FrontChanged();
        return true;
    }
    return false;
}

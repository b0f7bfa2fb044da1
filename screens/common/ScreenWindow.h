#pragma once

// The registration, test and results screens are laid over the title screen as children of the
// program's one window, so that they show, hide and take the keyboard the same way on every
// display server. Made alone, without that window (as their tests make them), each is a
// frameless window of its own.

#include <QRect>
#include <QWidget>

namespace ScreenWindow {

// A child of the title screen, or a frameless window when there is none.
inline Qt::WindowFlags Flags(const QWidget* title) {
    return title ? Qt::WindowFlags(Qt::Widget) : Qt::Window | Qt::FramelessWindowHint;
}

// The layout rules place a screen in screen coordinates, from the title screen's geometry; a
// child is placed in the title screen's own coordinates.
inline QRect Place(const QRect& onScreen, const QWidget* title) {
    return title ? onScreen.translated(-title->geometry().topLeft()) : onScreen;
}

// The parent of a screen's message boxes: the one window, which is never disabled, so a box is
// modal to it and stays answerable when the screen itself is disabled behind it (the time may
// run out while a box of the test is open). A screen made alone gives its boxes no parent.
inline QWidget* BoxParent(QWidget* screen) {
    return screen->isWindow() ? nullptr : screen->window();
}

} // namespace ScreenWindow

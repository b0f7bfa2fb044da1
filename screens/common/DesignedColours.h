#pragma once

// The screens are drawn in the colours they were designed in, whatever the desktop's theme. Their
// texts have fixed colours (red and navy headings, black on aqua, lime and yellow), and under a
// dark or high-contrast theme the theme's background would swallow them, or the theme's light
// text would vanish on the fixed backgrounds. The style's own palette is the designed one; the
// message boxes, windows of their own, keep the desktop's theme.

#include <QStyle>
#include <QWidget>

inline void KeepDesignedColours(QWidget* screen) {
    screen->setPalette(screen->style()->standardPalette());
}

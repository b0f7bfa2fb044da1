#pragma once

// Roles a screen reader needs where Qt's own would mislead it. Qt reports a screen laid over
// the title as an unnamed filler and a QFrame panel as a frame, which screen readers take for a
// window of its own: focus events inside it are then dropped and nothing is said. Installed
// once, the roles below apply to every widget made after and before.

#include <QAccessible>

class QWidget;

// Plain frames (panels, bevels) become groupings, and widgets given a role here take it.
void InstallAccessibleRoles();

// `widget` is reported with `role` instead of its class's: a screen as a window, a bar whose
// value means nothing as a percentage as static text, a picture as a graphic.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

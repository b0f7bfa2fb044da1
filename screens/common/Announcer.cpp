#include "Announcer.h"

#include "AccessibleRoles.h"

Announcer::Announcer(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setTextFormat(Qt::PlainText);
    setGeometry(0, 0, 0, 0);
    SetAccessibleRole(this, QAccessible::Notification);
    hide();
}

void Announcer::Say(const QString& text) {
    // Showing it again is what makes the reader speak: the same text twice is said twice.
    hide();
    setText(text);
    setAccessibleName(text);
    show();
}

/*
 * Changes in the control's focus, place, size or visibility arrive through the event filter, and
 * Follow() works out the ring afresh from the control's present state, so the order of events does
 * not matter.
 */
#include "FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 3;

} // namespace

FocusRing::FocusRing(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
    setObjectName(control->objectName() + QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    // The control may already be shown and focused, and then no event would come to place the
    // ring.
    Follow();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            Follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::Follow() {
    const bool shown = control_->hasFocus() && control_->isVisible();
    if (!shown) {
        hide();
        return;
    }
    // Both geometries are in the parent's coordinates: a 100 x 20 control at (10, 10) gets a 106 x
    // 26 ring at (7, 7).
    setGeometry(control_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Over the control's edge only: the ring's middle is left out, so the control stays as it is.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    show();
    raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}

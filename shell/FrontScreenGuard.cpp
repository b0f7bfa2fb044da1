#include "FrontScreenGuard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FrontScreenGuard::FrontScreenGuard(QWidget& title, QWidget& test, QWidget& results)
    : title_(title), test_(test), results_(results) {
    title_.installEventFilter(this);
}

bool FrontScreenGuard::BringBack() {
    // A test runs while its screen is shown and enabled; the end of the test disables it.
    QWidget* front = test_.isVisible() && test_.isEnabled() ? &test_
                     : results_.isVisible()                 ? &results_
                                                            : nullptr;
    if (!front)
        return false;
    front->raise();
    front->activateWindow();
    return true;
}

bool FrontScreenGuard::eventFilter(QObject* watched, QEvent* event) {
    // Looked at once the activation has settled: the results screen brings the title screen
    // back while it is still closing.
    if (watched == &title_ && event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, [this] {
            if (title_.isActiveWindow())
                BringBack();
        });
    }
    return QObject::eventFilter(watched, event);
}

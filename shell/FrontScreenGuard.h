#pragma once

#include <QObject>

class QWidget;

// Keeps the title screen behind while a test runs or its results are shown. The title screen
// stays visible around the inset screens, and a click there makes it the active window: a key
// would then open the registration over the running test or the unsaved results, and the next
// pupil's test would start with the lines of this one still in the protocol list. The running
// test's screen, else the results screen, takes the activation back, and a key that reaches
// the title screen all the same brings that screen back instead of the registration.
class FrontScreenGuard : public QObject {
public:
    FrontScreenGuard(QWidget& title, QWidget& test, QWidget& results);

    // Brings the running test's screen, else the results screen, to the front; false when
    // neither is up and the title screen may lead on.
    bool BringBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& title_;
    QWidget& test_;
    QWidget& results_;
};

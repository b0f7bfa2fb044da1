#pragma once

#include <QString>
#include <QStringList>

// What the monkey needs to know of the running program on the X server: which of its screens
// takes the keys, which boxes are open and whose they are, and whether it still answers. The
// program is one window that carries the title of the screen in front, and its message boxes.
class TermikoDesktop {
public:
    enum Screen { None, Title, Registration, Test, Results, Box };

    TermikoDesktop(qint64 pid, const QString& registrationTitle);

    // Waits until the program has handled every key and click sent so far: a Shift key goes
    // after them, and the program stamps the time of each key it handles on its windows.
    // False when it did not answer within the time.
    bool Settle(int timeoutMs = 10000);

    // The screen the next key goes to: the window with the focus, or without one the window
    // under the pointer.
    Screen KeyReceiver() const;

    // The program's window while that screen is in front of it.
    QString WindowOf(Screen screen) const;
    bool Visible(Screen screen) const;
    // The program's window, whichever screen is in front.
    QString ProgramWindow() const;

    // The message boxes on screen, newest last.
    QStringList Boxes() const;

    // Whether the box may ask whether to end the program: it was opened while the title screen
    // was in front, or its owner cannot be told.
    bool MayBeExitQuestion(const QString& box) const;

    // Gives the keyboard focus to a window, as a click on it would.
    void Focus(const QString& window) const;

    static QString Name(Screen screen);

private:
    Screen ScreenOf(const QString& window) const;
    Screen ScreenOfName(const QString& name) const;

    qint64 pid_;
    QString registrationTitle_;
};

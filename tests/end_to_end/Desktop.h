#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The display server the end-to-end test plays on, as a pupil meets it: an X server (Xvfb, keys
// by xdotool), or a Wayland compositor (headless sway, keys by wtype, the windows read from
// sway's tree, pictures by grim) when TERMIKO_DESKTOP is "wayland". The program finds its
// display in the environment either way, and runs natively on it. When TERMIKO_DESKTOP is
// "wine", the Windows programs of the folder TERMIKO_WINDOWS_FOLDER (the school's portable
// folder) are started under Wine on the X server in place of the built ones.
namespace Desktop {

bool IsWayland();
bool IsWine();
QString Name();

// The environment the program starts in: the display server's platform plugin forced, so that
// the test never falls back to another one unseen (under Wine, Qt's Windows one).
QProcessEnvironment ProgramEnvironment();

// How to start the built program at this path: itself, or its Windows twin under Wine.
struct Command {
    QString program;
    QStringList arguments;
};
Command ProgramCommand(const QString& builtProgram);

// The computer's name as the program reads it, which names the results file: Windows, and so
// Wine, gives the NetBIOS name, the host name in capitals.
QString ComputerName();

// Types the keys (xdotool's names) one after the other, slowly enough for a person, and lets
// the program follow. On Wayland they go to an open message box first, as a pupil's click on it
// would: sway gives no keyboard to a window opened over a full-screen one.
void Keys(const QStringList& keys);

// Whether a window with this title is on screen (the system may add the program's name).
bool WindowShown(const QString& title);
bool WaitForWindow(const QString& title, bool shown = true, int timeoutMs = 15000);

// The titles of the windows on screen, for the message of a failed step.
QByteArray VisibleTitles();

// The whole screen as it is now.
QImage Screenshot();

} // namespace Desktop

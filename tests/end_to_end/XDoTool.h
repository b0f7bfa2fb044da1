#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Drives the desktop of a real X server the way a pupil would: key strokes and mouse clicks
// through xdotool, and what is on screen read back through xdotool and xprop.
namespace XDoTool {

// Runs a tool with the given arguments and returns what it printed on standard output, as it is.
QByteArray Output(const QString& tool, const QStringList& args);

// Runs xdotool with the given arguments and returns what it printed.
QString Run(const QStringList& args);

// Types the keys one after the other, slowly enough for a person, and lets the program follow.
void Keys(const QStringList& keys);

// Whether a window with this title is on screen (the system may add the program's name).
bool WindowShown(const QString& title);

// The ids of the windows on screen whose title matches the regular expression.
QStringList VisibleWindows(const QString& titlePattern);

// The titles of the windows on screen, for the message of a failed step.
QByteArray VisibleTitles();

bool WaitForWindow(const QString& title, bool shown = true, int timeoutMs = 15000);

// The pattern that matches a screen's window title as the system shows it.
QString TitlePattern(const QString& title);

QString WindowName(const QString& id);

// The window that has the keyboard focus, or an empty id when the focus is on the desktop
// itself and keys go to the window under the pointer.
QString FocusedWindow();

// The window under the mouse pointer.
QString WindowUnderPointer();

// The value of a window's property as xprop prints it, or empty when it is unset.
QString Property(const QString& id, const QString& name);

} // namespace XDoTool

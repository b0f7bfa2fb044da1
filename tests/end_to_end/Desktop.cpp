/*
 * Sends each step of the end-to-end test to the tools of the desktop it runs on. The choice is
 * read from TERMIKO_DESKTOP at each call and nothing is stored; a value other than "wayland" or
 * "wine", or none, means plain X11. Wine differs only in how the program is started and what the
 * computer is called: keys, windows and pictures take the X path. The tools run through
 * XDoTool::Output, which reports no errors, so a tool that fails looks like an empty screen or a
 * null picture.
 */
#include "Desktop.h"

#include "XDoTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

namespace Desktop {

namespace {

using XDoTool::Output;

// Only application windows carry a pid in sway's tree; outputs, workspaces and containers are just
// walked through. Floating windows hang in a list of their own, so both lists are followed. A
// missing list reads as an empty array, which ends the recursion.
void CollectViews(const QJsonObject& node, QStringList& titles) {
    if (node.contains(QLatin1String("pid")) && node.value(QLatin1String("visible")).toBool())
        titles << node.value(QLatin1String("name")).toString();
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
            CollectViews(child.toObject(), titles);
}

// The titles of the windows sway shows.
QStringList SwayTitles() {
    // If swaymsg prints nothing, the document is null and the list comes out empty, the same as
    // when no window is shown.
    const QJsonDocument tree = QJsonDocument::fromJson(
        Output(QStringLiteral("swaymsg"),
               {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}));
    QStringList titles;
    CollectViews(tree.object(), titles);
    return titles;
}

// wtype's arguments for xdotool's key names: "shift+Tab" holds Shift around Tab.
QStringList WTypeArgs(const QStringList& keys) {
    // One call for the whole sequence: every call brings a new virtual keyboard, and the
    // program must be given time to take it before the first key.
    QStringList args{QStringLiteral("-s"), QStringLiteral("500")};
    for (const QString& key : keys) {
        const QStringList parts = key.split(QLatin1Char('+'));
        // All parts but the last are modifiers: "ctrl+shift+a" becomes -M ctrl -M shift -k a -m
        // shift -m ctrl. A key without '+' skips both loops.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            args << QStringLiteral("-M") << parts[i].toLower();
        args << QStringLiteral("-k") << parts.last();
        for (qsizetype i = parts.size() - 2; i >= 0; --i)
            args << QStringLiteral("-m") << parts[i].toLower();
        // The pause after each key adds up: 500 ms and 150 ms a key must stay within the 10
        // seconds Output waits, which is about 63 keys in one call.
        args << QStringLiteral("-s") << QStringLiteral("150");
    }
    return args;
}

} // namespace

bool IsWayland() {
    return qEnvironmentVariable("TERMIKO_DESKTOP") == QLatin1String("wayland");
}

bool IsWine() {
    return qEnvironmentVariable("TERMIKO_DESKTOP") == QLatin1String("wine");
}

QString Name() {
    if (IsWine())
        return QStringLiteral("wine");
    return IsWayland() ? QStringLiteral("wayland") : QStringLiteral("x11");
}

QProcessEnvironment ProgramEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (IsWine()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
        // A WINEDEBUG set by the caller is kept; otherwise Wine's debug messages are turned off.
        if (!environment.contains(QStringLiteral("WINEDEBUG")))
            environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        return environment;
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       IsWayland() ? QStringLiteral("wayland") : QStringLiteral("xcb"));
    return environment;
}

Command ProgramCommand(const QString& builtProgram) {
    if (!IsWine())
        return {builtProgram, {}};
    // Only the file name is kept, so "build/prog" becomes "prog.exe" in the Windows folder. The
    // path is made absolute so that it holds whatever folder the program is started in.
    const QString exe = QFileInfo(builtProgram).fileName() + QStringLiteral(".exe");
    return {QStringLiteral("wine"),
            {QDir(qEnvironmentVariable("TERMIKO_WINDOWS_FOLDER")).absoluteFilePath(exe)}};
}

QString ComputerName() {
    const QString host = QSysInfo::machineHostName();
    return IsWine() ? host.toUpper() : host;
}

void Keys(const QStringList& keys) {
    if (!IsWayland()) {
        XDoTool::Keys(keys);
        return;
    }
    // The pattern takes the bare title only, not a screen's title with the name added. When no
    // such window is open the focus stays where it is, and the reply is ignored.
    Output(QStringLiteral("swaymsg"), {QStringLiteral("[title=\"^Termiko$\"] focus")});
    Output(QStringLiteral("wtype"), WTypeArgs(keys));
    QTest::qWait(250);
}

bool WindowShown(const QString& title) {
    if (!IsWayland())
        return XDoTool::WindowShown(title);
    const QRegularExpression pattern(XDoTool::TitlePattern(title));
    for (const QString& shown : SwayTitles())
        if (pattern.match(shown).hasMatch())
            return true;
    return false;
}

QByteArray VisibleTitles() {
    return IsWayland() ? SwayTitles().join(QStringLiteral(" | ")).toUtf8()
                       : XDoTool::VisibleTitles();
}

// Looks every 200 ms until the window's presence equals shown, so it serves for closing as well as
// opening. Running out of time only warns and returns false; the caller has to fail the test.
bool WaitForWindow(const QString& title, bool shown, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (WindowShown(title) == shown)
            return true;
        QTest::qWait(200);
    }
    qWarning("waiting on %s for \"%s\" %s; on screen: %s", qPrintable(Name()), qPrintable(title),
             shown ? "to come" : "to go", VisibleTitles().constData());
    return false;
}

QImage Screenshot() {
    // Both tools are told to write the PNG to standard output, so no temporary file is needed.
    const QByteArray png =
        IsWayland()
            ? Output(QStringLiteral("grim"), {QStringLiteral("-")})
            : Output(QStringLiteral("import"),
                     {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG");
}

} // namespace Desktop

/*
 * Wraps command-line tools of the X desktop as blocking calls. Everything goes through Output,
 * which starts a process and hands back its raw bytes; RunTool turns them into trimmed text, and
 * Run fixes the tool to xdotool. Errors and exit codes are not passed on, so the window queries
 * treat missing output as nothing found.
 */
#include "XDoTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace XDoTool {

namespace {

QString RunTool(const QString& tool, const QStringList& args) {
    return QString::fromUtf8(Output(tool, args)).trimmed();
}

} // namespace

QByteArray Output(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // Waits at most 10 seconds. A tool still running then is killed when process goes out of
    // scope, and what it printed so far is returned; one that can't start gives an empty array.
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

QString Run(const QStringList& args) {
    return RunTool(QStringLiteral("xdotool"), args);
}

void Keys(const QStringList& keys) {
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("120")};
    args += keys;
    Run(args);
    QTest::qWait(250);
}

// Anchored at both ends: "Results" matches "Results" and "Results — Termiko" but not "Results 2".
QString TitlePattern(const QString& title) {
    // Qt joins the program's name with an em dash on Linux, with a hyphen on Windows.
    return QStringLiteral("^") + QRegularExpression::escape(title) +
           QStringLiteral("( [—-] Termiko)?$");
}

QStringList VisibleWindows(const QString& titlePattern) {
    return Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                titlePattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WindowShown(const QString& title) {
    return !VisibleWindows(TitlePattern(title)).isEmpty();
}

QString WindowName(const QString& id) {
    return Run({QStringLiteral("getwindowname"), id});
}

QByteArray VisibleTitles() {
    QStringList titles;
    // "." matches a title of at least one character, so untitled windows are left out.
    for (const QString& id : VisibleWindows(QStringLiteral(".")))
        titles << WindowName(id);
    return titles.join(QStringLiteral(" | ")).toUtf8();
}

bool WaitForWindow(const QString& title, bool shown, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (WindowShown(title) == shown)
            return true;
        QTest::qWait(200);
    }
    qWarning("waiting for \"%s\" %s; on screen: %s", qPrintable(title), shown ? "to come" : "to go",
             VisibleTitles().constData());
    return false;
}

QString FocusedWindow() {
    // The desktop itself (the root window, or "pointer root") answers with a small id or an
    // error; only the program's own windows count.
    const QString id = Run({QStringLiteral("getwindowfocus")});
    bool ok = false;
    const qulonglong value = id.toULongLong(&ok);
    // In X, focus 0 is none and 1 is the pointer root. The name is asked for last, as it costs
    // another process.
    if (!ok || value <= 1 || WindowName(id).isEmpty())
        return QString();
    return id;
}

QString WindowUnderPointer() {
    const QStringList lines =
        Run({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}).split(u'\n');
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("WINDOW=")))
            return line.mid(7);
    return QString();
}

QString Property(const QString& id, const QString& name) {
    // "NAME(CARDINAL) = 5002054", or for a window "NAME(WINDOW): window id # 0x200006".
    const QString line = RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, name});
    // The name must end in a type in brackets. An unset property prints "NAME:  not found."
    // without one, so it doesn't match and gives an empty string; the first example above gives
    // "5002054".
    static const QRegularExpression value(QStringLiteral("^[^=:]*\\)(?: =|:) (.*)$"));
    const QRegularExpressionMatch m = value.match(line);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace XDoTool

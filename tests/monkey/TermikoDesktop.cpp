/*
 * Watches a running program from outside, through its windows on the X server, and tells its
 * screens apart by window title alone. One direction turns a window's name into a screen, the
 * other searches the visible windows for a screen's title, and both draw on the same title
 * constants. Nothing is cached, so an answer holds only until the program handles more input;
 * calling Settle after sending keys makes the next answer reflect them.
 */
#include "TermikoDesktop.h"

#include "XDoTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <chrono>

namespace {

// These three titles serve both editions the test starts; only the registration title differs
// between them and is passed to the constructor.
const QString kTitleTitle = QStringLiteral("Тытульная застаўка");
const QString kTestTitle = QStringLiteral("Тест по астрономии №1");
const QString kResultsTitle = QStringLiteral("Итог работы");
// The boxes carry the application's title alone.
const QString kBoxPattern = QStringLiteral("^Termiko$");

// The X server stamps events with milliseconds of the monotonic clock, the same clock
// steady_clock reads here, cut to 32 bits.
quint32 ServerTimeNow() {
    using namespace std::chrono;
    // The cut value wraps to zero about every 49.7 days, so two stamps may only be compared by
    // their signed difference, as Settle does.
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

TermikoDesktop::TermikoDesktop(qint64 pid, const QString& registrationTitle)
    : pid_(pid), registrationTitle_(registrationTitle) {}

QString TermikoDesktop::Name(Screen screen) {
    switch (screen) {
    case Title:
        return QStringLiteral("title");
    case Registration:
        return QStringLiteral("registration");
    case Test:
        return QStringLiteral("test");
    case Results:
        return QStringLiteral("results");
    case Box:
        return QStringLiteral("box");
    case None:
        break;
    }
    return QStringLiteral("none");
}

bool TermikoDesktop::Settle(int timeoutMs) {
    // One shell reads the stamps of all the program's windows, shown or hidden.
    const QString stamps = QStringLiteral("for w in $(xdotool search --pid %1); do "
                                          "xprop -notype -id \"$w\" _NET_WM_USER_TIME; done")
                               .arg(pid_);
    const QString probe = QStringLiteral("xdotool key Shift_L; sleep 0.02; ");
    // The pause puts earlier input about 10 ms before the time noted next, outside the 5 ms
    // tolerance below, so that an old stamp cannot pass for the probe's.
    QTest::qWait(10);
    const quint32 sent = ServerTimeNow();
    QString script = probe + stamps;
    const auto since = std::chrono::steady_clock::now();
    int probes = 1;
    for (;;) {
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
        shell.waitForFinished(10000);
        const QStringList lines =
            QString::fromUtf8(shell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            bool ok = false;
            // A window without the property yields a line with no "=", so the number is empty and
            // the line is passed over. The signed difference below survives the wrap: stamp 3
            // against sent 4294967290 gives 9, not a huge negative number.
            const quint32 stamp = line.section(QLatin1Char('='), 1).trimmed().toUInt(&ok);
            // Allow for a coarse server clock a few milliseconds behind.
            if (ok && qint32(stamp - sent) >= -5)
                return true;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - since)
                                .count();
        // The limit is checked only after a shell has ended, and at least one full round is made
        // even with a limit of zero.
        if (waited > timeoutMs)
            return false;
        QTest::qWait(15);
        script = stamps;
        // The key may have gone to a window hidden meanwhile; another one finds the new focus.
        if (waited > 1000 * probes) {
            // A new probe goes out after roughly each further second: the second once 1000 ms have
            // passed, the third once 2000 ms have. The rounds between only read stamps.
            ++probes;
            script = probe + stamps;
        }
    }
}

TermikoDesktop::Screen TermikoDesktop::ScreenOf(const QString& window) const {
    return ScreenOfName(XDoTool::WindowName(window));
}

TermikoDesktop::Screen TermikoDesktop::ScreenOfName(const QString& name) const {
    const auto is = [&name](const QString& title) {
        return QRegularExpression(XDoTool::TitlePattern(title)).match(name).hasMatch();
    };
    // Boxes are told by the exact name, before the title patterns are tried.
    if (name == QLatin1String("Termiko"))
        return Box;
    if (is(kTitleTitle))
        return Title;
    if (is(registrationTitle_))
        return Registration;
    if (is(kTestTitle))
        return Test;
    if (is(kResultsTitle))
        return Results;
    return None;
}

// Both xdotool commands run as one chain, so the name is that of the window just found to have the
// focus. A focused window with an unknown name counts as no focus.
TermikoDesktop::Screen TermikoDesktop::KeyReceiver() const {
    const Screen focused = ScreenOfName(
        XDoTool::Run({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")}));
    return focused != None ? focused : ScreenOf(XDoTool::WindowUnderPointer());
}

QString TermikoDesktop::WindowOf(Screen screen) const {
    QString pattern;
    switch (screen) {
    case Title:
        pattern = XDoTool::TitlePattern(kTitleTitle);
        break;
    case Registration:
        pattern = XDoTool::TitlePattern(registrationTitle_);
        break;
    case Test:
        pattern = XDoTool::TitlePattern(kTestTitle);
        break;
    case Results:
        pattern = XDoTool::TitlePattern(kResultsTitle);
        break;
    case Box:
        pattern = kBoxPattern;
        break;
    case None:
        return QString();
    }
    const QStringList windows = XDoTool::VisibleWindows(pattern);
    // The last match is the newest window; an empty string means the screen is not in front.
    return windows.isEmpty() ? QString() : windows.last();
}

QString TermikoDesktop::ProgramWindow() const {
    // Box is left out because a message box is a window of its own.
    for (Screen screen : {Title, Registration, Test, Results})
        if (const QString window = WindowOf(screen); !window.isEmpty())
            return window;
    return QString();
}

bool TermikoDesktop::Visible(Screen screen) const {
    return !WindowOf(screen).isEmpty();
}

QStringList TermikoDesktop::Boxes() const {
    return XDoTool::VisibleWindows(kBoxPattern);
}

bool TermikoDesktop::MayBeExitQuestion(const QString& box) const {
    // "window id # 0x200006": the window the box stands over, named after the screen in front of
    // it. A box whose owner cannot be told counts as the exit question.
    const QString owner = XDoTool::Property(box, QStringLiteral("WM_TRANSIENT_FOR"));
    const qsizetype hex = owner.indexOf(QLatin1String("0x"));
    bool ok = false;
    // For "0x200006" the hex digits give 2097158, which is passed on in decimal. Without "0x" in
    // the text, ok stays false and the owner counts as None, which answers true.
    const qulonglong ownerId = hex < 0 ? 0 : owner.mid(hex + 2).toULongLong(&ok, 16);
    const Screen ownerScreen = ok ? ScreenOf(QString::number(ownerId)) : None;
    return ownerScreen == Title || ownerScreen == None;
}

void TermikoDesktop::Focus(const QString& window) const {
    XDoTool::Run({QStringLiteral("windowfocus"), window});
}

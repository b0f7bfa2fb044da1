#include "AppIcon.h"
#include "CommandLine.h"
#include "Edition.h"
#include "EndBeforeWaylandTeardown.h"
#include "FontConfigurationWarmUp.h"
#include "MessageBoxes.h"
#include "TermikoProgram.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <cstdlib>
#include <functional>

namespace {

// Qt ends the process with exit() when the display connection is lost (the session logged out,
// the X server gone); this is the only hook left then to save what is still in memory.
std::function<void()> saveAtExit;

void SaveAtExit() {
    if (saveAtExit)
        saveAtExit();
}

// The screens from the title screen's first frame to its closing. Returns the event loop's status
// once everything is saved and the program's own objects are gone.
int RunProgram(QApplication& app, FontConfigurationWarmUp& fontConfiguration) {
    const EditionTexts& texts = BuiltEdition();
    fontConfiguration.Wait();
    TermikoProgram program(texts, QDir::currentPath());

    // Closing the title screen ends the program. The teacher hears of results that did not
    // reach the working folder before the program goes, in a box over the window still up: a
    // box of no window may open behind a full-screen one, out of sight.
    QObject::connect(&program, &TermikoProgram::closed, &app, [&] {
        const QString message = program.SaveBeforeExit();
        if (!message.isEmpty())
            MessageBoxes::Notice(&program.Title(), texts.engine, message);
        QApplication::quit();
    });
    // The lesson's end, a logout or Ctrl+C: one last short try to save, then the program ends at
    // once. Not by closing the windows, which would ask the teacher in a box that nobody may be
    // there to answer; exit() also leaves any box already open.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, [&] {
        program.WaitLessForLocks();
        program.SaveBeforeExit();
        QApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&](QSessionManager&) { program.SaveBeforeExit(); });
    saveAtExit = [&] { program.SaveBeforeExit(); };
    std::atexit(SaveAtExit);

    program.Start();
    const int status = app.exec();
    program.SaveBeforeExit();
    saveAtExit = nullptr;
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    FontConfigurationWarmUp fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Termiko"));
    QApplication::setApplicationDisplayName(QStringLiteral("Termiko"));
    QApplication::setWindowIcon(AppIcon());
    // The screens were designed and measured in Qt's Fusion style, which Qt has on every system.
    // Windows' own style would draw the chosen name of a lime or aqua list in a highlight too pale
    // to see, and the designed colours (the style's own palette) would be other ones.
    QApplication::setStyle(QStringLiteral("Fusion"));

    const int status = RunProgram(app, fontConfiguration);
    EndBeforeWaylandTeardown(status);
    return status;
}

#include "AppIcon.h"
#include "CommandLine.h"
#include "Edition.h"
#include "FrontScreenGuard.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Test_u.h"
#include "Title_u.h"
#include "MessageBoxes.h"
#include "SaveBeforeExit.h"
#include "TerminationSignals.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Qt ends the process with exit() when the display connection is lost (the session logged out,
// the X server gone); this is the only hook left then to save what is still in memory.
std::function<void()> saveAtExit;

void SaveAtExit() {
    if (saveAtExit)
        saveAtExit();
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Termiko"));
    QApplication::setApplicationDisplayName(QStringLiteral("Termiko"));
    QApplication::setWindowIcon(AppIcon());

    const EditionTexts& texts = BuiltEdition();
    RandomGenerator random;

    // The one writer of the results file and "Protokol": what the working folder refuses is
    // kept, tried again before later writes, and saved elsewhere at the end.
    const auto files = std::make_shared<DataFileWriter>(QDir::currentPath());

    // The screens are created once, in the order title, registration, test, results. The title
    // screen comes first: it seeds the generator and the others take their place from it.
    TForm0 Form0(texts, random);
    // Every way back to the title screen shows it in front, enabled and active.
    const auto showTitle = [&Form0] {
        Form0.setEnabled(true);
        Form0.show();
        Form0.raise();
        Form0.activateWindow();
    };

    // Registration opens over the title screen; Esc there brings the title screen back in front
    // and leaves registration open behind it.
    Tkto kto(Form0.geometry(), texts);
    QObject::connect(&kto, &Tkto::titleRequested, &Form0, showTitle);

    // The one test that runs at a time, and the protocol list the results screen shows and
    // saves. The test screen starts a test when the registration hands a pupil over
    // (TTest::HandOver) and reports the end through TTest::resultsReady.
    TestState state;
    QStringList protocol;
    EngineEnvironment environment = EngineEnvironment::System();
    environment.files = files;
    TTest Test(texts, Form0.geometry(), state, random, protocol, std::move(environment));
    QObject::connect(&kto, &Tkto::pupilChosen, &Test, &TTest::HandOver);

    // The results screen follows the end of every test, hides the finished test's screen as
    // soon as it is active, and brings the title screen back once the protocol is saved.
    TForm1 Form1(Form0.geometry(), texts, protocol, *files);
    QObject::connect(&Test, &TTest::resultsReady, &Form1, &TForm1::ShowResults);
    QObject::connect(&Form1, &TForm1::activated, &Test, &QWidget::hide);
    QObject::connect(&Form1, &TForm1::closedToTitle, &Form0, showTitle);
    // While a test runs or its results are shown, the title screen leads nowhere: a click on its
    // margin, or a key there, brings that screen back.
    FrontScreenGuard frontScreenGuard(Form0, Test, Form1);
    QObject::connect(&Form0, &TForm0::registrationRequested, &kto, [&kto, &frontScreenGuard] {
        if (frontScreenGuard.BringBack())
            return;
        kto.show();
        kto.raise();
        kto.activateWindow();
    });

    // The title screen is the main window: closing it ends the program, even while another
    // screen is still open behind it. The teacher hears of results that did not reach the
    // working folder before the program goes.
    QObject::connect(&Form0, &TForm0::closed, &app, [&] {
        const QString message = SaveBeforeExit(*files, Form1, texts.engine);
        if (!message.isEmpty())
            MessageBoxes::Notice(nullptr, texts.engine, message);
        QApplication::quit();
    });
    // The lesson's end, a logout or Ctrl+C: save, then end as if the title screen was closed.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, [&] {
        SaveBeforeExit(*files, Form1, texts.engine);
        QApplication::quit();
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&](QSessionManager&) { SaveBeforeExit(*files, Form1, texts.engine); });
    saveAtExit = [&] { SaveBeforeExit(*files, Form1, texts.engine); };
    std::atexit(SaveAtExit);

    Form0.show();
    const int status = app.exec();
    SaveBeforeExit(*files, Form1, texts.engine);
    saveAtExit = nullptr;
    return status;
}

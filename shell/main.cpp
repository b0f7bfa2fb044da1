#include "AppIcon.h"
#include "Edition.h"
#include "FrontScreenGuard.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Test_u.h"
#include "Title_u.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Termiko"));
    QApplication::setApplicationDisplayName(QStringLiteral("Termiko"));
    QApplication::setWindowIcon(AppIcon());

    const EditionTexts& texts = BuiltEdition();
    RandomGenerator random;

    // The screens are created once, in the order title, registration, test, results. The title
    // screen comes first: it seeds the generator and the others take their place from it.
    TForm0 Form0(texts, random);
    // The title screen is the main window: closing it ends the program, even while another
    // screen is still open behind it.
    QObject::connect(&Form0, &TForm0::closed, &app, &QApplication::quit);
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
    TTest Test(texts, Form0.geometry(), state, random, protocol);
    QObject::connect(&kto, &Tkto::pupilChosen, &Test, &TTest::HandOver);

    // The results screen follows the end of every test, hides the finished test's screen as
    // soon as it is active, and brings the title screen back once the protocol is saved.
    TForm1 Form1(Form0.geometry(), texts, protocol);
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

    Form0.show();
    return app.exec();
}

#include "TermikoProgram.h"

#include "SaveBeforeExit.h"
#include "ScreenStack.h"
#include "Test_u.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QEvent>
#include <QTimer>

TermikoProgram::TermikoProgram(const EditionTexts& texts, const QString& workingFolder)
    : texts_(texts), files_(std::make_shared<DataFileWriter>(workingFolder)),
      Form0(texts, random_) {
    // The title screen is the main window: closing it ends the program, even while another
    // screen is still open behind it.
    connect(&Form0, &TForm0::closed, this, &TermikoProgram::closed);
    connect(&Form0, &TForm0::registrationRequested, this, &TermikoProgram::OpenRegistration);
    Form0.installEventFilter(this);
}

TermikoProgram::~TermikoProgram() = default;

void TermikoProgram::Start() {
    Form0.show();
}

bool TermikoProgram::eventFilter(QObject* watched, QEvent* event) {
    // After the first frame is on screen, not before: the pupil waits for nothing unseen.
    if (watched == &Form0 && event->type() == QEvent::Paint && !makingScheduled_) {
        makingScheduled_ = true;
        QTimer::singleShot(0, this, &TermikoProgram::MakeFollowingScreens);
    }
    return QObject::eventFilter(watched, event);
}

void TermikoProgram::MakeFollowingScreens() {
    if (FollowingScreensMade())
        return;
    makingScheduled_ = true;
    Form0.removeEventFilter(this); // the first frame is all it waited for
    const QRect geometry = Form0.geometry();
    stack_ = std::make_unique<ScreenStack>(Form0);

    // Registration opens over the title screen; Esc there brings the title screen back in front
    // and leaves registration open behind it, as it is.
    kto = std::make_unique<Tkto>(geometry, texts_, &Form0);
    stack_->Add(*kto);
    connect(kto.get(), &Tkto::titleRequested, this, &TermikoProgram::ShowTitle);

    // The one test that runs at a time. The test screen starts a test when the registration
    // hands a pupil over and reports the end through TTest::resultsReady.
    EngineEnvironment environment = EngineEnvironment::System();
    environment.files = files_;
    Test = std::make_unique<TTest>(texts_, geometry, state_, random_, protocol_,
                                   std::move(environment), &Form0);
    stack_->Add(*Test);
    connect(kto.get(), &Tkto::pupilChosen, Test.get(), &TTest::HandOver);

    // The results screen follows the end of every test, hides the finished test's screen as
    // soon as it is active, and brings the title screen back once the protocol is saved.
    Form1 = std::make_unique<TForm1>(geometry, texts_, protocol_, *files_, &Form0);
    stack_->Add(*Form1);
    connect(Test.get(), &TTest::resultsReady, Form1.get(), &TForm1::ShowResults);
    connect(Form1.get(), &TForm1::activated, Test.get(), &QWidget::hide);
    connect(Form1.get(), &TForm1::closedToTitle, this, &TermikoProgram::ShowTitle);
}

// Every way back to the title screen shows it in front, enabled, with the keyboard.
void TermikoProgram::ShowTitle() {
    stack_->BringTitleToFront();
    Form0.FormActivate();
}

void TermikoProgram::OpenRegistration() {
    MakeFollowingScreens();
    // Only the title screen in front leads on to the registration.
    if (!stack_->Front())
        stack_->BringToFront(*kto);
}

QString TermikoProgram::SaveBeforeExit() {
    return ::SaveBeforeExit(*files_, Form1.get(), texts_.engine);
}

void TermikoProgram::WaitLessForLocks() {
    files_->SetLockWait(std::chrono::milliseconds(200));
}

#include "TermikoProgram.h"

#include "AppendedAlready.h"
#include "BackgroundFiles.h"
#include "MessageBoxes.h"
#include "ProtocolBlockCodec.h"
#include "ProtocolFile.h"
#include "ResultsFileName.h"
#include "SaveBeforeExit.h"
#include "ScreenStack.h"
#include "Test_u.h"
#include "TextFileAppender.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QDir>
#include <QEvent>
#include <QTimer>

#include <cstdio>

TermikoProgram::TermikoProgram(const EditionTexts& texts, const QString& workingFolder)
    : texts_(texts), folder_(std::make_shared<const OpenedFolder>(workingFolder)),
      files_(std::make_shared<BackgroundFiles>(folder_, CheckpointFile::NewRunOfThisComputer(),
                                               texts.editionCode)),
      Form0(texts, random_, *folder_) {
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
    kto = std::make_unique<Tkto>(geometry, texts_, folder_, &Form0);
    stack_->Add(*kto);
    connect(kto.get(), &Tkto::titleRequested, this, &TermikoProgram::ShowTitle);

    // The one test that runs at a time. The test screen starts a test when the registration
    // hands a pupil over and reports the end through TTest::resultsReady.
    EngineEnvironment environment = EngineEnvironment::System();
    environment.files = files_;
    environment.keepCheckpoint = [this](const TestCheckpoint& c) { KeepCheckpoint(c); };
    Test = std::make_unique<TTest>(texts_, geometry, state_, random_, protocol_, folder_,
                                   std::move(environment), &Form0);
    stack_->Add(*Test);
    connect(kto.get(), &Tkto::pupilChosen, Test.get(), &TTest::HandOver);

    // The results screen follows the end of every test, hides the finished test's screen as
    // soon as it is active, and brings the title screen back once the protocol is saved.
    Form1 = std::make_unique<TForm1>(geometry, texts_, protocol_, *files_, &Form0);
    stack_->Add(*Form1);
    connect(Test.get(), &TTest::resultsReady, Form1.get(), &TForm1::ShowResults);
    connect(Form1.get(), &TForm1::activated, Test.get(), &QWidget::hide);
    connect(Form1.get(), &TForm1::closedToTitle, this, &TermikoProgram::ForgetFinishedTest);
    connect(Form1.get(), &TForm1::closedToTitle, this, &TermikoProgram::ShowTitle);

    QTimer::singleShot(0, this, &TermikoProgram::OfferStoppedTest);
}

// Every way back to the title screen shows it in front, enabled, with the keyboard.
void TermikoProgram::ShowTitle() {
    stack_->BringTitleToFront();
    Form0.FormActivate();
}

void TermikoProgram::OpenRegistration() {
    MakeFollowingScreens();
    // The pupil of a stopped test comes before the next one.
    if (OfferStoppedTest())
        return;
    // Only the title screen in front leads on to the registration.
    if (!stack_->Front())
        stack_->BringToFront(*kto);
}

QString TermikoProgram::SaveBeforeExit() {
    // The results screen's protocol goes to the writer first, as Next would hand it over.
    if (Form1)
        Form1->SaveOpenProtocol();
    // A test still running is kept as it stands this second, to go on at the next start.
    const bool running = Test && Test->engine().IsRunning();
    if (running)
        Test->engine().KeepCheckpoint();
    const bool finished = FinishedTestSaved();
    return files_->Run([&](DataFileWriter& writer, CheckpointFile& checkpoints) {
        const QString message = ::SaveBeforeExit(writer, texts_.engine);
        if (!running && finished && !writer.HasKept())
            checkpoints.Remove();
        return message;
    });
}

bool TermikoProgram::OfferStoppedTest() {
    if (stoppedTestOffered_ || !FollowingScreensMade())
        return false;
    stoppedTestOffered_ = true;
    const CheckpointFile::Loaded loaded = files_->Run(
        [](DataFileWriter&, CheckpointFile& checkpoints) { return checkpoints.Read(); });

    QStringList setAside;
    for (const CheckpointFile::Problem& problem : loaded.problems) {
        std::fprintf(stderr, "termiko: %s\n", qPrintable(problem.Text()));
        setAside << QDir::toNativeSeparators(problem.setAsidePath.isEmpty() ? problem.path
                                                                            : problem.setAsidePath);
    }
    if (!setAside.isEmpty())
        MessageBoxes::Notice(
            &Form0, texts_.engine,
            texts_.engine.checkpointSetAside.arg(setAside.join(QStringLiteral(", "))));

    if (!loaded.checkpoint)
        return false;
    const TestCheckpoint& checkpoint = *loaded.checkpoint;
    if (checkpoint.state.Finished != 0) {
        SaveFinishedTest(checkpoint);
        return false;
    }
    const int left = checkpoint.state.TimeLeft;
    const QString question = texts_.engine.resumeQuestion.arg(
        checkpoint.state.StudentName, QString::number(left / 60), QString::number(left % 60));
    if (MessageBoxes::AskYesNo(&Form0, texts_.engine, question))
        Test->ContinueStopped(checkpoint);
    else
        Test->EndStopped(checkpoint);
    return true;
}

// What already reached its file before the program was stopped is not appended again.
void TermikoProgram::SaveFinishedTest(const TestCheckpoint& checkpoint) {
    const QString separator = texts_.results.separator;
    files_->Run([&](DataFileWriter& writer, CheckpointFile& checkpoints) {
        const QString resultsFile = ResultsFileName(checkpoint.owner.computer);
        const QStringList line{checkpoint.unsavedResultsLine};
        if (!checkpoint.unsavedResultsLine.isEmpty() &&
            !AppendedAlready(*folder_, resultsFile, checkpoint.resultsSizeBefore,
                             EncodeLines(line)))
            writer.Append(resultsFile, line);
        const QStringList block = ProtocolBlockCodec::frame(separator, checkpoint.protocol);
        if (!AppendedAlready(*folder_, QString(kProtocolFileName), checkpoint.protocolSizeBefore,
                             EncodeLines(block)))
            writer.Append(kProtocolFileName, block);
        // What the folder refused stays with the writer, and the checkpoint keeps it too till
        // then.
        if (!writer.HasKept())
            checkpoints.Remove();
    });
}

// Every checkpoint goes to the files' thread, so the pupil never waits for the disk; a stop
// before it is written costs the last answer at most, never half a checkpoint.
void TermikoProgram::KeepCheckpoint(const TestCheckpoint& checkpoint) {
    files_->KeepCheckpoint(checkpoint);
}

bool TermikoProgram::FinishedTestSaved() const {
    return state_.TestStarted && state_.Finished != 0 && protocol_.isEmpty();
}

// Behind the protocol's block in the files' queue, so it goes only once the block is written.
void TermikoProgram::ForgetFinishedTest() {
    if (!FinishedTestSaved())
        return;
    files_->Post([](DataFileWriter& writer, CheckpointFile& checkpoints) {
        if (!writer.HasKept())
            checkpoints.Remove();
    });
}

void TermikoProgram::WaitLessForLocks() {
    files_->SetLockWait(std::chrono::milliseconds(200));
}

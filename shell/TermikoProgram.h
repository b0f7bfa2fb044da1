#pragma once

// The whole program as start-up builds it: the title screen first (it seeds the one random
// generator and gives the others their place), then registration, test and results, wired into
// the road of one pupil: title, registration, test, results, title again. The title screen is
// the program's one window; the other three are laid over it inside it (ScreenStack).
//
// A test the program was stopped in (a power cut, a crash, the session's end) outlives it in a
// checkpoint file beside the results file. At the next start, once the screens are made, the
// title screen asks whether that pupil goes on: Yes brings the test back where it stood, No ends
// it as stopped. A finished test whose results or protocol had not reached their files is saved
// without a question.
//
// Only the title screen is made before the first frame; the three screens that are hidden at
// start-up are made right after it is painted, or at once if something needs them sooner (a
// key on the title screen), so the pupil sees the title screen sooner and nothing else changes.

#include "BackgroundFiles.h"
#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Title_u.h"

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <memory>

class ScreenStack;
class TForm1;
class TTest;
class Tkto;

class TermikoProgram : public QObject {
    Q_OBJECT

public:
    TermikoProgram(const EditionTexts& texts, const QString& workingFolder);
    ~TermikoProgram() override;

    // Shows the title screen.
    void Start();
    // Makes the registration, test and results screens, once.
    void MakeFollowingScreens();
    bool FollowingScreensMade() const { return Form1 != nullptr; }

    // Whatever of finished tests is not yet saved goes to the working folder, else elsewhere;
    // returns what the teacher should be told (empty when everything reached the folder).
    QString SaveBeforeExit();
    // From now on an append waits only briefly for another computer's lock: the program is
    // ending on a signal, and the session waits for it to go.
    void WaitLessForLocks();

    TForm0& Title() { return Form0; }
    // The lesson's files, for a look at what is on its way to them.
    BackgroundFiles& Files() { return *files_; }

signals:
    // The title screen was closed: the program is to end.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTitle();
    void OpenRegistration();
    // Once, before the first pupil: a stopped test goes on or is ended, a finished one is saved.
    // True when the stopped test took the window.
    bool OfferStoppedTest();
    void SaveFinishedTest(const TestCheckpoint& checkpoint);
    void KeepCheckpoint(const TestCheckpoint& checkpoint);
    // A test has finished in this run and its protocol is handed over.
    bool FinishedTestSaved() const;
    // The checkpoint goes once the finished test's results and protocol are in their files.
    void ForgetFinishedTest();

    const EditionTexts& texts_;
    // The working folder, opened once at the start: every file of the lesson is read and
    // written in it, wherever its path leads later.
    std::shared_ptr<const OpenedFolder> folder_;
    RandomGenerator random_;
    // The one writer of the results file, "Protokol" and the checkpoints, in a thread of its
    // own, shared by the engine and the results screen: what the working folder refuses is kept,
    // retried and saved elsewhere at the end.
    std::shared_ptr<BackgroundFiles> files_;
    TestState state_;
    QStringList protocol_; // the protocol list the results screen shows and saves
    bool stoppedTestOffered_ = false;
    TForm0 Form0;
    std::unique_ptr<Tkto> kto;
    std::unique_ptr<TTest> Test;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<ScreenStack> stack_;
    bool makingScheduled_ = false;
};

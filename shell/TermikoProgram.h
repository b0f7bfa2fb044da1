#pragma once

// The whole program as start-up builds it: the title screen first (it seeds the one random
// generator and gives the others their place), then registration, test and results, wired into
// the road of one pupil: title, registration, test, results, title again. The title screen is
// the program's one window; the other three are laid over it inside it (ScreenStack).
//
// Only the title screen is made before the first frame; the three screens that are hidden at
// start-up are made right after it is painted, or at once if something needs them sooner (a
// key on the title screen), so the pupil sees the title screen sooner and nothing else changes.

#include "DataFileWriter.h"
#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Title_u.h"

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

signals:
    // The title screen was closed: the program is to end.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTitle();
    void OpenRegistration();

    const EditionTexts& texts_;
    RandomGenerator random_;
    // The one writer of the results file and "Protokol", shared by the engine and the results
    // screen: what the working folder refuses is kept, retried and saved elsewhere at the end.
    std::shared_ptr<DataFileWriter> files_;
    TestState state_;
    QStringList protocol_; // the protocol list the results screen shows and saves
    TForm0 Form0;
    std::unique_ptr<Tkto> kto;
    std::unique_ptr<TTest> Test;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<ScreenStack> stack_;
    bool makingScheduled_ = false;
};

#pragma once

#include "TestState.h"

#include <QString>
#include <array>

// What the pupil entered, read from the answer controls when Next is pressed. Positions are
// screen positions 1 to 9; element 0 is unused.
struct AnswerSnapshot {
    std::array<bool, TestState::kMaxOptions + 1> checked{}; // check boxes
    std::array<bool, TestState::kMaxOptions + 1> chosen{};  // radio buttons
    QString numText1;
    QString numText2;
    QString numCaption1;
    QString numCaption2;
};

// The engine's only way to the test screen. The real screen shows widgets and runs modal boxes
// with a nested event loop (so the countdown keeps ticking); tests fake it.
class TestScreen {
public:
    virtual ~TestScreen() = default;

    virtual void ShowPupilLabel(const QString& caption) = 0;
    // Time field and time bar: the bar shows the time used, 600 - timeLeft.
    virtual void ShowTimeLeft(int timeLeft) = 0;
    virtual void ShowStatus(int taskNo, int score, int attainable) = 0;
    // Task slot bar and score bar back to empty at the start of a test.
    virtual void ClearStatusBars() = 0;
    // Empties the answer controls: no option chosen, no number typed.
    virtual void ClearAnswerArea() = 0;
    // Shows the task's texts and exactly the answer controls its kind needs; the others go.
    virtual void ShowTask(const TestState& state) = 0;
    virtual void BringToFront() = 0;

    // Loads the default picture from the working folder and draws it at (5, 2) over whatever
    // the illustration held.
    virtual void LoadDefaultPicture(const QString& fileName) = 0;
    // Whitens the illustration and draws the default picture again at (5, 2).
    virtual void ResetIllustration() = 0;
    // Graph kind 1 heating, 2 cooling.
    virtual void ShowGraphPicture(int kind) = 0;

    // Modal boxes in the edition's language.
    virtual void ShowNotice(const QString& text) = 0;
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ReportInvalidNumber(const QString& text) = 0;

    // Puts the grade message on the results screen, disables the test screen and shows the
    // results screen.
    virtual void ShowResults(const QString& gradeMessage) = 0;
};

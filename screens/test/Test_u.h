#pragma once

// The test screen. The registration hands the pupil over (HandOver); the next activation starts
// the test in the engine, which from then on drives this screen through the TestScreen
// interface: status strip, task text, answer controls, illustration and message boxes. The
// screen only shows what it is told and forwards the pupil's keys and clicks: digits pick
// options, number fields filter what is typed, Enter moves on towards Next and evaluates there,
// Esc asks whether to stop. Timer1 ticks the countdown every second from creation on.

#include "EditionTexts.h"
#include "Illustration.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TaskGeneratorSet.h"
#include "TestEngine.h"
#include "TestLayout.h"
#include "TestScreen.h"
#include "TestState.h"

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class Announcer;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QToolButton;

class TTest : public QWidget, public TestScreen {
    Q_OBJECT

public:
    // The screen takes its bounds from the title screen's geometry, laid over `title` inside it
    // (or a window of its own without one). The engine, owned by the screen, works on the given
    // state, random generator and protocol list. The default pictures come from the working
    // folder as it was opened at the start.
    TTest(const EditionTexts& texts, const QRect& titleGeometry, TestState& state,
          RandomGenerator& random, QStringList& protocol,
          std::shared_ptr<const OpenedFolder> folder,
          EngineEnvironment environment = EngineEnvironment::System(), QWidget* title = nullptr);
    ~TTest() override;

    // The registration's Next: the pupil line shows the pupil entry, the screen is enabled and
    // shown, and its activation starts the test for that pupil, once.
    void HandOver(const QString& pupilEntry);
    // Starts the test when a pupil has been handed over and not yet started; activations
    // after the screen's own message boxes start nothing.
    void FormActivate();
    // A test the program was stopped in: shown again at its task, and the countdown goes on.
    void ContinueStopped(const TestCheckpoint& checkpoint);
    // A test the program was stopped in, ended now as it stood: the results follow.
    void EndStopped(const TestCheckpoint& checkpoint);
    // One countdown tick.
    void Timer1Timer();
    void Button1Click();

    TestEngine& engine() { return engine_; }
    // The grade message of the last finished test.
    const QString& gradeMessage() const { return gradeMessage_; }

    // TestScreen
    void ShowPupilLabel(const QString& caption) override;
    void ShowTimeLeft(int timeLeft) override;
    void ShowStatus(int taskNo, int score, int attainable) override;
    void ClearStatusBars() override;
    void ClearAnswerArea() override;
    void ShowTask(const TestState& state) override;
    void BringToFront() override;
    void LoadDefaultPicture(const QString& fileName) override;
    void ResetIllustration() override;
    void ShowGraphPicture(int kind) override;
    void ShowNotice(const QString& text) override;
    bool AskYesNo(const QString& question) override;
    void ReportInvalidNumber(const QString& text) override;
    void ShowResults(const QString& gradeMessage) override;

signals:
    // The test has ended: the results screen shows this message and the protocol.
    void resultsReady(const QString& gradeMessage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CreateStatusStrip();
    void CreatePanels();
    void CreateAnswerControls();
    void SetTabOrder();
    void NameForScreenReaders();
    void NameStatus();
    void NameTimeLeft();
    void NameAnswerArea(const TestState& state);
    // F2 on any control of the answer: the time left, the score and the task, spoken.
    bool StatusKeyPress(QKeyEvent* event);

    // Key handlers; true when the key was dealt with and goes no further.
    bool InputKeyPress(QLineEdit* field, QKeyEvent* event);
    bool CheckKeyPress(QKeyEvent* event);
    bool Button1KeyPress(QKeyEvent* event);

    void ToggleOption(int position);
    void UncheckRadio(QRadioButton* button);
    void FocusNumberField(QLineEdit* field, Qt::FocusReason reason = Qt::OtherFocusReason);
    AnswerSnapshot TakeSnapshot() const;
    void ShowIllustration();

    const EditionTexts& texts_;
    TestState& state_;
    const TestLayout layout_;

public:
    // Controls under their design names.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label11 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Answer controls; element 0 is unused so that element p stands at screen position p.
    std::array<QCheckBox*, TestState::kMaxOptions + 1> CheckBoxes{};
    std::array<QRadioButton*, TestState::kMaxOptions + 1> RadioButtons{};
    QLineEdit* NumEdit1 = nullptr;
    QLineEdit* NumEdit2 = nullptr;
    QLabel* NumLabel1 = nullptr;
    QLabel* NumLabel2 = nullptr;
    Announcer* Speaker = nullptr; // says the status and the last minute, shows nothing

private:
    void WithBarPaintedLater(const std::function<void()>& change);

    const std::shared_ptr<const OpenedFolder> folder_;
    Illustration illustration_;
    // The graph pictures never change within an edition: each kind is drawn once, on first use,
    // so a graph task shows as quickly as any other.
    QHash<int, QImage> graphPictures_;
    TaskGeneratorSet generators_;
    TestEngine engine_;
    bool startArmed_ = false;
    // The first task of a test also tells how to hear the status, once.
    bool firstTaskOfTest_ = false;
    QString gradeMessage_;
};

#pragma once

// A test screen that records what the engine asks of it and answers its questions from a
// script. Hooks let a test act while a modal box would be open (for example let the time run
// out), as the real screen's nested event loop allows.

#include "TestScreen.h"

#include <QStringList>
#include <functional>

class FakeTestScreen : public TestScreen {
public:
    // Calls in order, one word each ("ShowTask", "ShowGraphPicture 2", ...).
    QStringList calls;
    QStringList notices;
    QStringList questions;
    QStringList invalidNumbers;
    QString pupilLabel;
    QString gradeMessage;
    int timeLeftShown = -1;
    int statusTaskNo = -1, statusScore = -1, statusAttainable = 0;
    int resultsShown = 0;

    bool answerYes = false;
    std::function<void()> whileBoxOpen; // runs inside every modal box

    void ShowPupilLabel(const QString& caption) override { pupilLabel = caption; }
    void ShowTimeLeft(int timeLeft) override { timeLeftShown = timeLeft; }
    void ShowStatus(int taskNo, int score, int attainable) override {
        statusTaskNo = taskNo;
        statusScore = score;
        statusAttainable = attainable;
    }
    void ClearStatusBars() override { calls << QStringLiteral("ClearStatusBars"); }
    void ClearAnswerArea() override { calls << QStringLiteral("ClearAnswerArea"); }
    void ShowTask(const TestState&) override { calls << QStringLiteral("ShowTask"); }
    void BringToFront() override {}
    void LoadDefaultPicture(const QString& fileName) override {
        calls << QStringLiteral("LoadDefaultPicture ") + fileName;
    }
    void ResetIllustration() override { calls << QStringLiteral("ResetIllustration"); }
    void ShowGraphPicture(int kind) override {
        calls << QStringLiteral("ShowGraphPicture %1").arg(kind);
    }
    void ShowNotice(const QString& text) override {
        notices << text;
        RunBox();
    }
    bool AskYesNo(const QString& question) override {
        questions << question;
        RunBox();
        return answerYes;
    }
    void ReportInvalidNumber(const QString& text) override {
        invalidNumbers << text;
        RunBox();
    }
    void ShowResults(const QString& message) override {
        gradeMessage = message;
        ++resultsShown;
    }

private:
    void RunBox() {
        if (whileBoxOpen)
            whileBoxOpen();
    }
};

#pragma once

#include "DateTimeText.h"
#include "EditionTexts.h"

#include <QString>

// The texts written when a test ends: the results file line, the grade message and the
// protocol's summary line.

struct TestOutcome {
    QString studentName;
    QString dateTime; // DateTimeText of the end
    QString computerName;
    int score = 0;
    int timeUsed = 0; // seconds
    int grade = 0;
};

// The line as ResultsLineCodec writes it.
QString ResultsLine(const EngineTexts& texts, const TestOutcome& outcome);
QString GradeMessage(const EngineTexts& texts, const TestOutcome& outcome);
QString SummaryLine(const EngineTexts& texts, const TestOutcome& outcome);

// The results file is named after the computer. A name the system does not give falls back to
// a fixed one, a name that would reach into another folder becomes a plain file name, control
// characters become "_", and a name the program already uses for a file of its own (the
// protocol, a class list, a picture) gets "-results" added.
QString ResultsFileName(const QString& computerName);

#pragma once

#include "DateTimeText.h"
#include "EditionTexts.h"
#include "ResultsFileName.h"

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

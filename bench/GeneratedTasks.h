#pragma once

// Tasks as the test generates them, made before any measurement by a test that runs without a
// screen: every answer right, as bench_next_task gives it, so that the follow-up chains run their
// whole length and the score grows; a finished test is started again, until there are enough.

#include "TestState.h"

#include <QString>

#include <vector>

std::vector<TestState> GenerateTasks(int count, quint32 seed, const QString& workingFolder);

#pragma once

// Tasks as the test generates them, made before any measurement by a test that runs without a
// screen: every answer left empty, and a finished test started again, until there are enough.

#include "TestState.h"

#include <QString>

#include <vector>

std::vector<TestState> GenerateTasks(int count, quint32 seed, const QString& workingFolder);

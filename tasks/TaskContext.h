#pragma once

#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TestScreen.h"
#include "TestState.h"

// What every generator works with: the test state it leaves its task in, the random numbers it
// draws, the texts of the edition and the screen it may draw a graph on.
struct TaskContext {
    TestState& state;
    RandomGenerator& random;
    const EditionTexts& texts;
    TestScreen& screen;
};

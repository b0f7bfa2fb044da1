#pragma once

#include "TaskContext.h"

// Topic 2: a substance at a temperature. Position 0 asks for its aggregate state and keeps the
// substance in Pick1, the state (1 solid, 2 liquid, 3 gas) in Pick2 and the temperature in
// PickTemp; the follow-up asks for the segment of a freshly drawn graph at that temperature.
void GenStateAtTemperature(TaskContext& context);
void GenSectionAtTemperature(TaskContext& context);

// A temperature at which the substance is surely in the given state: 5 to 14 degrees below
// melting, 4 degrees above melting to 2 below boiling, or 10 to 39 degrees above boiling.
int DrawStateTemperature(RandomGenerator& random, int substance, int state);

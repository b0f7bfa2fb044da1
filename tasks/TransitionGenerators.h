#pragma once

#include "TaskContext.h"

// Topic 3: a graph and a substance at its melting or boiling temperature. Position 0 asks for
// the process at that temperature and keeps the graph kind in Pick1, the transition (1 melting,
// 2 boiling temperature) in Pick2, the substance in Pick3 and its genitive in Word1; the
// follow-up asks for the segment of the same graph.
void GenProcessAtTemperature(TaskContext& context);
void GenSectionOfProcess(TaskContext& context);

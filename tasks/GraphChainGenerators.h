#pragma once

#include "TaskContext.h"

// Topic 1: one heating or cooling graph and up to five questions about it, each the follow-up
// of the one before (positions 0, 3, 5, 7, 9). Pick1 keeps the graph kind (1 heating,
// 2 cooling) and Word1 the stem of its process noun for the whole chain.
void GenHeatingOrCooling(TaskContext& context);
void GenInternalEnergyTrend(TaskContext& context);
void GenSectionOfState(TaskContext& context);
void GenHeatCapacityState(TaskContext& context);
void GenTransitionDuration(TaskContext& context);

// Length in time divisions of the level segment of a transition on a graph: transition 0 is
// the one at the melting temperature, 1 the one at the boiling temperature.
int TransitionDivisions(int graphKind, int transition);

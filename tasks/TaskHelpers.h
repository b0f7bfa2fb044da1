#pragma once

#include "TaskContext.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Sets OptionPoints[1] to OptionPoints[count] to value; count 0 changes nothing. count must
// not exceed 9.
void FillOptionPoints(TestState& state, quint8 count, qint8 value);

// Kind 1 shows the heating graph, kind 2 the cooling graph on the illustration.
void ShowGraphPicture(TaskContext& context, int kind);

// A whole number from low to high, both included.
int RandomBetween(RandomGenerator& random, int low, int high);

// Leaves a one-option task: the options in the generator's order, no points but rightOption's
// TaskPoints, answer kind 1.
template <std::size_t N>
void SetChoiceTask(TestState& state, const std::array<QString, N>& options, int rightOption) {
    static_assert(N <= TestState::kMaxOptions);
    state.OptionCount = static_cast<qint32>(N);
    for (std::size_t i = 0; i < N; ++i)
        state.OptionText[i + 1] = options[i];
    FillOptionPoints(state, static_cast<quint8>(state.OptionCount & 0xFF), 0);
    state.OptionPoints[rightOption] = state.TaskPoints;
    state.AnswerKind = 1;
}

/*
 * Shared steps by which generators score options, show graphs and draw numbers.
 */
#include "TaskHelpers.h"

void FillOptionPoints(TestState& state, quint8 count, qint8 value) {
    // Slot 0 stays untouched, and a larger count stops at kMaxOptions.
    for (int i = 1; i <= count && i <= TestState::kMaxOptions; ++i)
        state.OptionPoints[i] = value;
}

void ShowGraphPicture(TaskContext& context, int kind) {
    context.state.GraphShown = static_cast<quint8>(kind);
    context.screen.ShowGraphPicture(kind);
}

int RandomBetween(RandomGenerator& random, int low, int high) {
    // The + 1 counts both ends: 1 to 4 calls Random(4).
    return low + random.Random(high - low + 1);
}

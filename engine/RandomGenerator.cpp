#include "RandomGenerator.h"

#include <QDateTime>

void RandomGenerator::Seed(quint32 seed) { engine_.seed(seed); }

void RandomGenerator::SeedFromClock() {
    Seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

int RandomGenerator::Random(int n) {
    if (n <= 0)
        return 0;
    // Rejection keeps every value equally likely and, unlike the standard distributions, gives
    // the same sequence with every compiler, so a seed replays a run on any machine.
    const quint32 range = static_cast<quint32>(n);
    const quint32 limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range + 1) % range;
    quint32 value;
    do {
        value = static_cast<quint32>(engine_());
    } while (value > limit);
    return static_cast<int>(value % range);
}

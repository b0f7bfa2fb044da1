#pragma once

#include <QtGlobal>
#include <random>

// The one pseudo-random generator of the program. It is seeded once, from the clock, when the
// title screen is created; tests seed it with a fixed number so that a whole run replays.
class RandomGenerator {
public:
    void Seed(quint32 seed);
    void SeedFromClock();
    // A whole number from 0 to n - 1, each equally likely; 0 when n is not positive.
    int Random(int n);

private:
    std::mt19937 engine_{5489u};
};

#pragma once

// The axis of a chart that counts tests: whole numbers only, one tick a step of 1, 2 or 5 times a
// power of ten, at most maxSteps steps, and room above the highest bar for the count written
// over it. A count axis left to itself puts ticks at 1.3, 2.6, … and shows them rounded.
struct CountScale {
    int top = 1;
    int step = 1;

    int tickCount() const { return top / step + 1; }

    static CountScale forHighest(int highest, int maxSteps = 10);

    bool operator==(const CountScale&) const = default;
};

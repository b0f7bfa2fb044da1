#pragma once

// What the segments of the two graph pictures show. Segments are numbered 1 "AB" to 5 "EF";
// graph kind 1 is heating, 2 cooling. The heating graph runs solid, melting, liquid, boiling,
// gas from A to F; the cooling graph runs gas, condensation, liquid, solidification, solid.

// Sloped segment of a state: 1 solid, 2 liquid, 3 gas.
constexpr int SegmentOfState(int graphKind, int state) {
    constexpr int kHeating[] = {0, 1, 3, 5};
    constexpr int kCooling[] = {0, 5, 3, 1};
    return graphKind == 1 ? kHeating[state] : kCooling[state];
}

// Level segment of a transition temperature: 1 the melting, 2 the boiling temperature.
constexpr int SegmentOfTransition(int graphKind, int transition) {
    constexpr int kHeating[] = {0, 2, 4};
    constexpr int kCooling[] = {0, 4, 2};
    return graphKind == 1 ? kHeating[transition] : kCooling[transition];
}

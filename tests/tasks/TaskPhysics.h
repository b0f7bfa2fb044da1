#pragma once

// What the answer keys must agree with, stated here from the textbook and from the shape of
// the two graphs, without reading any table of the program. Graph kind 1 is heating, 2 cooling;
// segments are numbered 1 "AB" to 5 "EF"; states are 1 solid, 2 liquid, 3 gas.

#include <QList>
#include <cstdlib>

namespace physics {

struct Substance {
    int melting; // degrees Celsius
    int boiling;
    int vaporizationHeat; // joules per kilogram
};

// Water, mercury, iron, alcohol.
inline const QList<Substance> kSubstances = {
    {0, 100, 2260000}, {-39, 357, 285000}, {1539, 3050, 58000}, {-114, 78, 857000}};

// 0 when the temperature is a transition temperature and the state is in doubt.
inline int StateAt(const Substance& s, int t) {
    if (t < s.melting)
        return 1;
    if (t > s.melting && t < s.boiling)
        return 2;
    if (t > s.boiling)
        return 3;
    return 0;
}

// The vertices A to F of the two pictures in divisions (time, temperature) from the origin.
struct Point {
    int time;
    int temperature;
};
inline const QList<Point> kHeatingGraph = {{0, 1}, {1, 4}, {3, 4}, {5, 6}, {9, 6}, {11, 9}};
inline const QList<Point> kCoolingGraph = {{0, 9}, {2, 6}, {5, 6}, {7, 4}, {9, 4}, {10, 1}};

inline const QList<Point>& Graph(int kind) {
    return kind == 1 ? kHeatingGraph : kCoolingGraph;
}

inline int Rise(int kind, int segment) {
    return Graph(kind)[segment].temperature - Graph(kind)[segment - 1].temperature;
}
inline int Length(int kind, int segment) {
    return Graph(kind)[segment].time - Graph(kind)[segment - 1].time;
}

// Segments where the temperature changes, from A to F. A body being heated passes through
// solid, liquid and gas in that order; one being cooled the other way round.
inline QList<int> SlopedSegments(int kind) {
    QList<int> result;
    for (int segment = 1; segment <= 5; ++segment)
        if (Rise(kind, segment) != 0)
            result << segment;
    return result;
}
inline int SegmentOfState(int kind, int state) {
    const QList<int> sloped = SlopedSegments(kind);
    return kind == 1 ? sloped[state - 1] : sloped[3 - state];
}
inline int StateOfSegment(int kind, int segment) {
    for (int state = 1; state <= 3; ++state)
        if (SegmentOfState(kind, state) == segment)
            return state;
    return 0;
}

// The level segment at the melting (transition 1) or the boiling temperature (transition 2):
// the lower level is the melting temperature, the higher the boiling temperature.
inline int LevelSegment(int kind, int transition) {
    QList<int> levels;
    for (int segment = 1; segment <= 5; ++segment)
        if (Rise(kind, segment) == 0)
            levels << segment;
    const int lower = Graph(kind)[levels[0]].temperature < Graph(kind)[levels[1]].temperature
                          ? levels[0]
                          : levels[1];
    const int higher = lower == levels[0] ? levels[1] : levels[0];
    return transition == 1 ? lower : higher;
}

// With the same heat flow, the least steep segment belongs to the state with the greatest
// specific heat and the steepest to the one with the smallest.
inline int StateWithGreatestHeatCapacity(int kind, bool greatest) {
    int best = 0;
    double bestSlope = greatest ? 1e9 : -1.0;
    for (int segment : SlopedSegments(kind)) {
        const double slope = std::abs(Rise(kind, segment)) / double(Length(kind, segment));
        if (greatest ? slope < bestSlope : slope > bestSlope) {
            bestSlope = slope;
            best = StateOfSegment(kind, segment);
        }
    }
    return best;
}

// Processes at a transition temperature.
enum Process { Melting, Solidification, Boiling, Condensation };
inline Process ProcessAt(int kind, int transition) {
    if (kind == 1)
        return transition == 1 ? Melting : Boiling;
    return transition == 1 ? Solidification : Condensation;
}

} // namespace physics

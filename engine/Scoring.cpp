#include "Scoring.h"

#include <array>
#include <cmath>
#include <limits>

bool IsBlankNumberField(const QString& text) {
    return text == QLatin1String(" ") || text == QLatin1String(" -");
}

int PartialCreditPoints(double pupilValue, double rightValue, double tolerance, int taskPoints) {
    // The distance and the band limits are worked out in extended precision; the distance is
    // then kept as a double, as the band comparisons have always been made.
    const double d = static_cast<double>(
        std::fabs(static_cast<long double>(pupilValue) - static_cast<long double>(rightValue)));
    const long double t = tolerance;
    const long double distance = d;
    if (distance <= t)
        return taskPoints;
    if (distance <= 1.5L * t)
        return static_cast<int>(taskPoints * 0.75L);
    if (distance <= 2.0L * t)
        return static_cast<int>(taskPoints * 0.5L);
    if (distance <= 3.0L * t)
        return static_cast<int>(taskPoints * 0.3L);
    return 0;
}

namespace {

// Lowest score of each grade 0 to 10.
constexpr std::array<int, 11> kBandStart = {0, 2, 4, 7, 10, 13, 16, 19, 22, 25, 28};

} // namespace

int GradeOfScore(int score) {
    int grade = 0;
    for (int g = 0; g < static_cast<int>(kBandStart.size()); ++g)
        if (score >= kBandStart[g])
            grade = g;
    return grade;
}

bool IsChanceScore(int score) {
    for (int g = 1; g < static_cast<int>(kBandStart.size()); ++g)
        if (score == kBandStart[g] - 1)
            return true;
    return false;
}

bool ShouldEndEarly(int score, int attainable) {
    // Rows of (score greater than, attainable less than); the first row holds for any score.
    struct Row {
        int scoreAbove;
        int attainableBelow;
    };
    static constexpr std::array<Row, 10> kRows = {{{std::numeric_limits<int>::min(), 1},
                                                   {1, 3},
                                                   {3, 6},
                                                   {6, 9},
                                                   {9, 12},
                                                   {12, 15},
                                                   {15, 18},
                                                   {18, 21},
                                                   {21, 24},
                                                   {24, 27}}};
    for (const Row& row : kRows)
        if (score > row.scoreAbove && attainable < row.attainableBelow)
            return true;
    return false;
}

#pragma once

#include <array>

// The four substances of the tasks, indexed 1 to 4: water, mercury, iron, alcohol. Their names
// and word forms are edition texts; the physical constants are the same in both editions.
constexpr int kSubstanceCount = 4;

// TransitionTemps[row][substance], degrees Celsius. Row 1 is the melting (and solidification)
// temperature, row 2 the boiling (and condensation) temperature; index 0 is unused.
inline constexpr std::array<std::array<int, kSubstanceCount + 1>, 3> TransitionTemps = {{
    {0, 0, 0, 0, 0},
    {0, 0, -39, 1539, -114},
    {0, 100, 357, 3050, 78},
}};

// Specific heat of vaporization in joules per kilogram, index 1 to 4.
inline constexpr std::array<int, kSubstanceCount + 1> VaporizationHeats = {0, 2260000, 285000,
                                                                           58000, 857000};

constexpr int MeltingTemp(int substance) { return TransitionTemps[1][substance]; }
constexpr int BoilingTemp(int substance) { return TransitionTemps[2][substance]; }

#pragma once

#include <QString>

// A line of a results file that is not a results line of either edition. It is listed as it is,
// never guessed into a result.
struct StrayLine {
    QString computer;
    int line = 0;
    QString text; // shortened to a readable length; the file may hold anything

    bool operator==(const StrayLine&) const = default;
};

#pragma once

// How a text that holds a pupil's name fits its box, however long the name: the largest point
// size from the designed one down to three quarters of it at which the widest line fits; failing
// that the lines wrap, at the largest size from three quarters down to 6 points at which the
// wrapped text is no taller than the box. The measures give the text's widest line and its
// wrapped height at a size. A name of a usual length keeps the designed size.

#include <QSize>

struct TextFit {
    int points = 12;
    bool wrap = false;
};

template <typename Widest, typename WrappedHeight>
TextFit FitText(int designPoints, QSize box, Widest widestLineAt, WrappedHeight wrappedHeightAt) {
    constexpr int kSmallestWrapped = 6;
    const int smallest = (designPoints * 3 + 3) / 4;
    for (int points = designPoints; points >= smallest; --points)
        if (widestLineAt(points) <= box.width())
            return {points, false};
    for (int points = smallest; points > kSmallestWrapped; --points)
        if (wrappedHeightAt(points) <= box.height())
            return {points, true};
    return {kSmallestWrapped, true};
}

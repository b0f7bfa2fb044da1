#pragma once

#include <QRect>

// Where the results screen and its controls go, from the title screen's geometry: the screen
// is inset 50 pixels at the left and top and 49 at the right and bottom, the three headings are
// centred one under the other, the protocol list fills the rest above Next.
struct ResultsLayout {
    QRect window;
    QRect heading;         // Label2
    QRect gradeMessage;    // Label1
    QRect protocolHeading; // Label3
    QRect protocolList;    // ListBox1
    QRect next;            // Button1
    QRect focusCatcher;    // Button2
    int gradeMessagePoints = 12;
};

ResultsLayout LayOutResults(const QRect& titleGeometry);

// How the grade message fits its box, whatever the length of the pupil's name: the largest
// point size from the designed one down to three quarters of it at which the widest line fits;
// failing that the lines wrap, at the largest size from three quarters down to 6 points at which
// the wrapped message is no taller than the box. The measures give the message's widest line
// and its wrapped height at a size.
struct GradeMessageFit {
    int points = 12;
    bool wrap = false;
};
template <typename Widest, typename WrappedHeight>
GradeMessageFit FitGradeMessage(int designPoints, QSize box, Widest widestLineAt,
                                WrappedHeight wrappedHeightAt) {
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

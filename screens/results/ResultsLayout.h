#pragma once

#include <QRect>
#include <functional>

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
    int headingPixels = 27; // Label2's font size
};

inline constexpr int ResultsHeadingPixels = 27;

// `headingWidthAt` gives the heading's text width at a pixel size; without it the heading keeps
// its designed size.
ResultsLayout LayOutResults(const QRect& titleGeometry,
                            const std::function<int(int pixels)>& headingWidthAt = {});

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

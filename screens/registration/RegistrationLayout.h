#pragma once

#include <QRect>
#include <QSize>

// Where the registration screen and its controls lie, derived once from the title screen's
// geometry. Control rectangles are relative to the screen; the screen's own is on the desktop.
struct RegistrationLayout {
    QRect window;
    QRect label1; // heading
    QRect bevel1; // frame around both lists
    QRect label3; // heading over the file list
    QRect fileList;
    QRect bevel4; // divider between the lists
    QRect namesList;
    QRect label4; // heading over the names list
    QRect backButton;
    QRect nextButton;
    QRect help;   // Label6
    QRect status; // Label5
    int fileListPointSize = 0;
    int namesListPointSize = 0;
    int helpPointSize = 0;
};

// The two list headings are as large as their texts, so their sizes come from the font metrics.
RegistrationLayout LayOutRegistration(const QRect& title, const QSize& label3Size,
                                      const QSize& label4Size);

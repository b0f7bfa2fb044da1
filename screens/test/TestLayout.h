#pragma once

// Where every control of the test screen goes, worked out once from the title screen's bounds.
// The window follows the title screen (inset by 50 pixels on tall screens); the status strip is
// anchored to the top corners, the task text takes a fifth of the height, and the answer area
// and the illustration share what is left above the button row. The illustration is always
// 256 pixels wide. Coordinates of controls inside a panel are relative to that panel.

#include <QRect>
#include <array>

// Widths of the three headings that are centred on their own width, from font metrics.
struct TestHeadingWidths {
    int label8 = 0;  // task text heading
    int label9 = 0;  // answer area heading
    int label14 = 0; // illustration heading
};

struct TestLayout {
    static constexpr int kRows = 9;

    QRect window; // in screen coordinates

    // Status strip.
    QRect Label1, Label2, Label3, Edit1, TrackBar1;
    QRect Label6, Edit4, Label7, TrackBar2, Image1, Label5;
    QRect Panel1, ProgressBar1, Label4, Edit2, Edit3; // the last four inside Panel1

    QRect Panel2, Label8, Label10; // task text
    QRect Panel3, Label14, Image2; // illustration
    // Where a graph picture is drawn, in Image2: at its own size, centred, 4 pixels down; on an
    // illustration too short to show its drawing whole, scaled down to fit, keeping its shape.
    QRect graphPicture;
    QRect Panel4, Label11;          // instruction line
    QRect Panel5, Label9;           // answer area
    std::array<QRect, kRows> rows;  // check box and radio button of each screen position
    std::array<QRect, 2> numEdits;  // NumEdit1, NumEdit2
    std::array<QRect, 2> numLabels; // NumLabel1, NumLabel2: each ends where its field begins

    QRect SpeedButton1, Button1, Label12, Label13;

    // Point sizes of the task text, the instruction and the pupil line.
    int taskTextPoints = 10;
    int instructionPoints = 9;
    int pupilLinePoints = 9;
};

TestLayout ComputeTestLayout(const QRect& titleScreen, const TestHeadingWidths& headings);

// The boxes of the grade numbers 0 to 10 inside Label5, each centred over its cell of the
// grade scale Image1; `numberWidths` are the numbers' widths in Label5's font.
std::array<QRect, 11> GradeNumberBoxes(const TestLayout& layout,
                                       const std::array<int, 11>& numberWidths);

#include "TestLayout.h"

#include "GradeScale.h"
#include "GraphPictures.h"

#include <algorithm>

namespace {

// Sizes the controls keep whatever the screen.
constexpr int kPanel1DesignWidth = 193;
constexpr int kPanel1Height = 55;
constexpr int kPanel3DesignWidth = 265;
constexpr int kTrackBarWidth = 250;
constexpr int kTrackBar1Height = 25;
constexpr int kTrackBar2Height = 16;
constexpr int kEditHeight = 21;
constexpr int kHeadingHeight = 16;
constexpr int kButtonHeight = 33;
constexpr int kSpeedButtonWidth = 89;
constexpr int kButton1Width = 99;
constexpr int kPanel4Height = 60;
// The answer area's font is the screen's 8-point font; a number field is 40 characters of it.
constexpr int kScreenFontPoints = 8;
constexpr int kNumEditWidth = kScreenFontPoints * 40;
constexpr int kFirstRowTop = 23;
constexpr int kSecondNumEditTop = 63;
constexpr int kOptionHeight = 17;
// The pupil line holds two lines of its 11-point font on wide screens: 34 pixels in the face
// that stands in for the design's, one more than the button row it sits in.
constexpr int kPupilLineHeight = 34;

// Rules that are given as a left edge, a top and a size.
QRect At(int left, int top, int width, int height) {
    return QRect(left, top, width, height);
}

// The graph picture in the illustration. The design's illustration shows all of the drawing;
// on a short screen (large text on a small monitor) it would cut off the time axis and the
// lower vertices, so there the picture shrinks until its drawing ends a row above the
// illustration's bottom.
QRect GraphPictureIn(QSize image) {
    const int room = image.height() - kGraphPictureTop - 1;
    QSize size(kGraphPictureWidth, kGraphPictureHeight);
    if (kGraphDrawingHeight > room) {
        const int height = room * kGraphPictureHeight / kGraphDrawingHeight;
        size = QSize(kGraphPictureWidth * height / kGraphPictureHeight, height);
    }
    return QRect(QPoint(GraphPictureLeft(image.width(), size.width()), kGraphPictureTop), size);
}

// The task counter stands between the score's controls at the left and the time's at the
// right. On a narrow window its designed place would cover the attainable score, so there it
// moves right just clear of it and narrows to the room left before the time bar.
QRect TaskCounterBetween(const QRect& designed, int scoreRight, int timeLeft) {
    QRect counter = designed;
    if (counter.left() <= scoreRight) {
        counter.moveLeft(scoreRight + 1);
        counter.setWidth(std::min(counter.width(), timeLeft - counter.left()));
    }
    return counter;
}

} // namespace

TestLayout ComputeTestLayout(const QRect& title, const TestHeadingWidths& headings) {
    TestLayout l;

    // Small screens are used whole; on taller ones the test window leaves a margin so the
    // title screen's frame shows around it.
    if (title.height() <= 700)
        l.window = title;
    else
        l.window = At(title.left() + 50, title.top() + 50, title.width() - 99, title.height() - 99);
    const int W = l.window.width();
    const int H = l.window.height();

    // Time at the top right, score at the top left.
    l.TrackBar1 = At(W - kTrackBarWidth - 3, 40, kTrackBarWidth, kTrackBar1Height);
    l.Label1 = At(l.TrackBar1.left() + 5, 25, 24, 13);
    l.Label2 = At(W - 20, 25, 12, 13);
    l.Label3 = At(W - 225, 2, 222, 16);
    l.Edit1 = At(l.Label3.left() + 120, 0, 33, kEditHeight);
    l.Label6 = At(2, 2, 210, 16);
    l.Edit4 = At(120, 1, 31, kEditHeight);
    l.Label7 = At(216, 2, 60, 13);
    l.TrackBar2 = At(3, 45, kTrackBarWidth, kTrackBar2Height);
    l.Image1 = At(13, 33, 233, 15);
    l.Label5 = At(2, 20, 258, 13);

    // Task counter. Its left edge uses half the design width, so it is not quite centred once
    // it takes a quarter of the window.
    const int scoreRight = std::max({l.Label7.right(), l.Label5.right(), l.TrackBar2.right(),
                                     l.Image1.right(), l.Label6.right()});
    const int timeLeft = std::min({l.TrackBar1.left(), l.Label1.left(), l.Label3.left()});
    l.Panel1 = TaskCounterBetween(At(W / 2 - kPanel1DesignWidth / 2, 2, W / 4, kPanel1Height),
                                  scoreRight, timeLeft);
    l.ProgressBar1 = At(6, 38, l.Panel1.width() - 12, 11);
    l.Label4 = At(l.Panel1.width() / 2 - 75, 8, 150, 16);
    l.Edit2 = At(l.Label4.left() + 68, 5, 30, kEditHeight);
    l.Edit3 = At(l.Label4.left() + 120, 5, 30, kEditHeight);

    l.Panel2 = At(5, 65, W - 10, H / 5);
    l.Label10 = At(9, 24, l.Panel2.width() - 21, l.Panel2.height() - 36);
    l.Label8 =
        At(l.Panel2.width() / 2 - headings.label8 / 2 - 5, 8, headings.label8, kHeadingHeight);

    l.Panel4 = At(5, H - 61, W - 10, kPanel4Height);
    l.Label11 = At(10, 4, l.Panel4.width() - 15, l.Panel4.height() - 8);

    l.SpeedButton1 = At(5, l.Panel4.top() - kButtonHeight - 5, kSpeedButtonWidth, kButtonHeight);
    const int panel5Top = l.Panel2.top() + l.Panel2.height() + 5;
    l.Panel5 = At(5, panel5Top, W - kPanel3DesignWidth - 10, l.SpeedButton1.top() - panel5Top - 5);
    l.Label9 = At(l.Panel5.width() / 2 - headings.label9 / 2, 5, headings.label9, kHeadingHeight);
    l.Button1 = At(l.Panel5.left() + l.Panel5.width() - kButton1Width, l.SpeedButton1.top(),
                   kButton1Width, kButtonHeight);

    const int panel5Right = l.Panel5.left() + l.Panel5.width();
    l.Panel3 = At(panel5Right + 10, l.Panel5.top(), W - (panel5Right + 14), l.Panel5.height());
    l.Label14 =
        At(l.Panel3.width() / 2 - headings.label14 / 2, 8, headings.label14, kHeadingHeight);
    l.Image2 =
        At(4, l.Label14.top() + kHeadingHeight, l.Panel3.width() - 12, l.Panel3.height() - 24 - 8);
    l.graphPicture = GraphPictureIn(l.Image2.size());

    // The edition caption starts just above the button row and runs under the instruction
    // panel, which covers its lower part.
    const int label12Top = l.Button1.top() - 4;
    l.Label12 = At(l.Panel3.left(), label12Top, l.Panel3.width(), H - label12Top - 10);
    l.Label13 = At(l.SpeedButton1.left() + l.SpeedButton1.width() + 5, l.Button1.top(),
                   l.Panel5.width() - l.SpeedButton1.width() - l.Button1.width(), kPupilLineHeight);

    // Nine rows share the answer area below its heading.
    const int rowWidth = l.Panel5.width() - 11;
    const int rowStep = (l.Panel5.height() - kFirstRowTop) / TestLayout::kRows;
    for (int i = 0; i < TestLayout::kRows; ++i)
        l.rows[i] = At(5, kFirstRowTop + i * rowStep, rowWidth, kOptionHeight);

    const int numLeft = (l.Panel5.width() - kNumEditWidth) / 2;
    const int numTops[2] = {kFirstRowTop, kSecondNumEditTop};
    for (int i = 0; i < 2; ++i) {
        l.numEdits[i] = At(numLeft, numTops[i], kNumEditWidth, kEditHeight);
        l.numLabels[i] = At(5, numTops[i], numLeft - 5, kEditHeight);
    }

    if (title.width() > 1000) {
        l.taskTextPoints = 12;
        l.instructionPoints = 11;
        l.pupilLinePoints = 11;
    }
    return l;
}

std::array<QRect, 11> GradeNumberBoxes(const TestLayout& l, const std::array<int, 11>& widths) {
    std::array<QRect, 11> boxes;
    for (int grade = 0; grade <= 10; ++grade) {
        const auto [left, right] = GradeCellSpan(grade);
        // Twice the centre, so that a cell of odd width and a number of odd width meet on
        // the same pixel.
        const int centre2 = 2 * (l.Image1.left() - l.Label5.left()) + left + right - 1;
        const int width = widths[static_cast<std::size_t>(grade)];
        boxes[static_cast<std::size_t>(grade)] =
            QRect((centre2 - width + 1) / 2, 0, width, l.Label5.height());
    }
    return boxes;
}

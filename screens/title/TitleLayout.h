#pragma once

#include <QRect>
#include <QSize>
#include <functional>

// Where the title screen's controls stand, worked out from the screen size alone (and from the
// labels' own sizes where a label is centred or right-aligned on its width). The screen applies
// the result once, when it is created.

// The sizes of the labels as their fonts make them. The heading (Label1) and the chapter
// (Label4) keep fixed boxes; the others are sized to their texts.
struct TitleLabelSizes {
    QSize subject; // Label2
    QSize grade;   // Label3
    QSize school;  // Label5
    QSize teacher; // Label6
    QSize year;    // Label7
};

struct TitleGeometry {
    QRect bevel1, bevel2, bevel3, bevel4, bevel5;
    QRect label1, label2, label3, label4, label5, label6, label7;
    int chapterPoints = 0; // Label4's font size
    // The running line: how many characters it is measured in, where its text starts and the
    // band it is drawn in.
    int tickerWidth = 0;
    QPoint tickerOrigin;
    QRect tickerRect;
};

inline constexpr QSize TitleHeadingBox{537, 49};
inline constexpr QSize TitleChapterBox{673, 217};
inline constexpr int TitleChapterPoints = 48;
// The running line's font size in points: it also divides the band's width into characters.
inline constexpr int TitleTickerPointSize = 13;

// The size of the chapter's two lines (Label4) at a point size.
using ChapterSizeAt = std::function<QSize(int points)>;

// `tickerCharHeight` is the running line font's character height in pixels. Without
// `chapterAt` the chapter keeps its designed box and size whatever the screen.
TitleGeometry LayOutTitle(QSize screen, const TitleLabelSizes& labels, int tickerCharHeight,
                          const ChapterSizeAt& chapterAt = {});

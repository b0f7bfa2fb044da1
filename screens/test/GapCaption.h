#pragma once

#include <QLabel>

// A caption whose run of blanks leaves room for a number field laid over it, as in
// "Задание         из" with the task number in the gap. The design's face had wider blanks
// than the faces that stand in for it here, so the words after the gap would slip under the
// field; they are drawn from a given point on instead, the text itself unchanged.
class GapCaption : public QLabel {
public:
    GapCaption(const QString& text, QWidget* parent);

    // The words after the longest run of blanks start at least one blank right of
    // `fieldRight`, the right edge of the field over the gap in the caption's coordinates.
    void ResumeAfterField(int fieldRight);
    // Where the words after the gap start.
    int TailLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text up to and including its longest run of blanks, and the rest.
    QString Head() const;
    QString Tail() const;
    int GapEnd() const;

    int resumeAt_ = 0;
};

/*
 * Paints a caption in two parts, split after its longest run of blanks. The split is found afresh
 * from the current text; only the position set for the second part is stored.
 */
#include "GapCaption.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

GapCaption::GapCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void GapCaption::ResumeAfterField(int fieldRight) {
    resumeAt_ = fieldRight + QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '));
    update();
}

int GapCaption::GapEnd() const {
    const QString t = text();
    int bestEnd = 0;
    int bestLength = 0;
    for (int i = 0; i < t.size();) {
        int j = i;
        while (j < t.size() && t[j] == u' ')
            ++j;
        // The first of equally long runs wins; in "a  b   c" the runs end at 3 and 7, and 7 is
        // kept.
        if (j - i > bestLength) {
            bestLength = j - i;
            bestEnd = j;
        }
        i = j + 1;
    }
    // Without blanks this is 0: the head is empty and the tail is the whole text.
    return bestEnd;
}

QString GapCaption::Head() const {
    return text().left(GapEnd());
}

QString GapCaption::Tail() const {
    return text().mid(GapEnd());
}

int GapCaption::TailLeft() const {
    // The tail never moves left of its natural place, so it cannot overlap the head.
    return std::max(QFontMetrics(font()).horizontalAdvance(Head()), resumeAt_);
}

void GapCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = contentsRect();
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    style()->drawItemText(&painter, box, Qt::AlignLeft | vertical, palette(), isEnabled(), Head(),
                          foregroundRole());
    style()->drawItemText(&painter, box.adjusted(TailLeft(), 0, 0, 0), Qt::AlignLeft | vertical,
                          palette(), isEnabled(), Tail(), foregroundRole());
}

/*
 * Keeps the whole text apart from what the label shows, and cuts it afresh on each new text or
 * resize.
 */
#include "ElidedLabel.h"

#include <QResizeEvent>

namespace {
// Enough of the text to tell what it is about.
constexpr int MinimumCharacters = 16;
} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    m_full = text;
    // The label's own text may be cut, so a screen reader is given the whole.
    setAccessibleName(text);
    elide();
    updateGeometry();
}

QSize ElidedLabel::minimumSizeHint() const {
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), fontMetrics().averageCharWidth() * MinimumCharacters),
            whole.height()};
}

QSize ElidedLabel::sizeHint() const {
    // Measured on the whole text: going by the shown one, a cut label would never ask for its room
    // back.
    return {fontMetrics().horizontalAdvance(m_full) + 2 * margin() + 2,
            QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, contentsRect().width());
    // Setting text can start another layout, so an unchanged text is left alone.
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}

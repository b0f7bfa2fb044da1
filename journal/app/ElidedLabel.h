#pragma once

#include <QLabel>

// A line of plain text that gives way first when the status line is short of room: it is cut in
// the middle, where a folder's path has its least telling part, and says itself whole in its
// tooltip. The counts beside it keep their full width.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_full; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_full;
};

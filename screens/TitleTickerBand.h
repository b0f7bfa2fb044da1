#pragma once

#include <QWidget>

class TitleAnimation;

// The band of the running line: the current line on the frame's base colour, in white or black
// by the colour's green part. An opaque widget of its own, so a tick repaints just the band.
class TitleTickerBand : public QWidget {
    Q_OBJECT
public:
    TitleTickerBand(const TitleAnimation& animation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TitleAnimation& animation_;
};

#pragma once

// Says a short text through the screen reader without moving the focus: a notification that
// shows for a moment, which screen readers read out as it appears. It takes no room and draws
// nothing on the screen.

#include <QLabel>

class Announcer : public QLabel {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
};

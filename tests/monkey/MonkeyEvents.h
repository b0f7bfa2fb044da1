#pragma once

#include <QList>
#include <QPoint>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>

// One thing the monkey does at the keyboard or with the mouse.
struct MonkeyEvent {
    enum Kind { Key, Click, DoubleClick };
    Kind kind = Key;
    QString key; // an xdotool key name, for Key
    QPoint at;   // where the pointer goes first, for the clicks
};

// The monkey's random input, one seed one sequence. Keys lean towards those that move a pupil
// through the screens (digits, Enter, Esc, Tab, arrows); clicks land anywhere on the screen.
class MonkeyEvents {
public:
    MonkeyEvents(quint32 seed, QSize screen);

    MonkeyEvent Next();

    // True with the given chance in percent, from the same sequence.
    bool Chance(int percent);

private:
    QString PickKey();

    QRandomGenerator random_;
    QSize screen_;
};

// The xdotool arguments that play the events in order as one command chain, with a short
// pause between keys.
QStringList XDoToolChain(const QList<MonkeyEvent>& events);

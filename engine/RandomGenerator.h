#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <random>

// The one pseudo-random generator of the program. It is seeded once, from the clock, when the
// title screen is created; tests seed it with a fixed number so that a whole run replays.
class RandomGenerator {
public:
    void Seed(quint32 seed);
    void SeedFromClock();
    // A whole number from 0 to n - 1, each equally likely; 0 when n is not positive.
    int Random(int n);

    // The generator's whole state as the standard library writes it (decimal numbers parted by
    // blanks), so that a test continued after a restart draws exactly what it would have drawn.
    QByteArray SaveState() const;
    // False, with the generator as it was, when the text is not a state this library reads:
    // only decimal numbers of 32 bits, as many as the state has, and nothing after them.
    bool RestoreState(const QByteArray& text);

    // How many numbers the underlying engine has given out since the generator was made: the
    // difference between two readings is what a test played again must skip to draw as the
    // first run drew, whatever others (the title's animation) took in between.
    quint64 Draws() const { return draws_; }
    // Moves on by `count` of the engine's numbers, as that many draws would.
    void Skip(quint64 count);

private:
    std::mt19937 engine_{5489u};
    quint64 draws_ = 0;
};

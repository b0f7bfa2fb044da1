#pragma once

// The test's countdown, measured on a clock instead of counted in ticks. The ticks run on the
// user-interface thread and wait behind anything that holds it up; counted, they gave a pupil
// 660 seconds for a test of 600 behind a slow network share. Here a tick only reads the clock:
// a late tick shows at once the time that is really left, and the test ends when its time is
// used up, however the ticks come.
//
// What counts against the pupil: all the time the process runs, ticks on time or not, since
// the pupil sees the task and goes on thinking while a write holds the screen up. What does not:
// a standstill of the whole process (ProcessClock: the computer slept, the process was stopped),
// when the pupil could not answer either; the tick after it tells how long it was, for the
// protocol, so that the teacher sees it. Of each standstill the pupil gains at most the moment
// between the last sign of life and the stop (a quarter second with the clock's own watch, a
// second without).
//
// Steady ticks behave as the counted ones did: the time left shows the budget at the start, one
// second less at the first tick, 0 after the last second, and the test ends on the tick a second
// after that. The screen's timer keeps a beat of its own, not the test's: the first tick counts
// every second it began (the pupil loses less than one), and from then on the seconds are
// counted from that tick and rounded to the nearest. So the ticks fall in the middle of the
// seconds, and a tick a little early or late shows the same as one on time.

#include "ProcessClock.h"

#include <chrono>
#include <memory>

class Countdown {
public:
    struct Step {
        int timeLeft = 0;
        // The time was used up at this tick: the test ends now, with 0 left.
        bool timeUp = false;
        // Since the tick before, not counted; whole seconds.
        std::chrono::seconds stoodStill{0};
    };

    explicit Countdown(std::shared_ptr<ProcessClock> clock);

    // A test starts now.
    void Start();
    // No test runs. A countdown that was not started starts at its first tick, which counts no
    // time: so a test taken up after a stop goes on from the time it had left.
    void Stop();

    // What is left now of timeLeft, the seconds left at the tick before (or at the start). Once
    // the time is up, ticks change nothing until the next start.
    Step Tick(int timeLeft);

private:
    enum class Phase { Stopped, Started, Running, Ended };

    std::shared_ptr<ProcessClock> clock_;
    Phase phase_ = Phase::Stopped;
    ProcessClock::Reading last_;
    // Counted, but not yet taken off the seconds left: from -500 to 500.
    std::chrono::milliseconds carry_{0};
};

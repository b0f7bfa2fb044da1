#include "Countdown.h"

#include <algorithm>

using std::chrono::milliseconds;

namespace {

// Half a second up; for times from -500 ms on, which is all a carry can take off.
qint64 NearestSeconds(milliseconds time) {
    return (time.count() + 500) / 1000;
}

qint64 SecondsBegun(milliseconds time) {
    return (time.count() + 999) / 1000;
}

} // namespace

Countdown::Countdown(std::shared_ptr<ProcessClock> clock) : clock_(std::move(clock)) {}

void Countdown::Start() {
    last_ = clock_->Read();
    carry_ = milliseconds(0);
    phase_ = Phase::Started;
}

void Countdown::Stop() {
    phase_ = Phase::Stopped;
}

Countdown::Step Countdown::Tick(int timeLeft) {
    Step step;
    step.timeLeft = timeLeft;
    if (phase_ == Phase::Ended)
        return step;
    if (phase_ == Phase::Stopped) {
        Start();
        phase_ = Phase::Running;
        return step;
    }
    const ProcessClock::Reading now = clock_->Read();
    const milliseconds stoodStill = now.stoodStill - last_.stoodStill;
    const milliseconds passed = std::max(milliseconds(0), now.now - last_.now - stoodStill);
    last_ = now;
    step.stoodStill = std::chrono::seconds(NearestSeconds(stoodStill));

    qint64 seconds = 0;
    if (phase_ == Phase::Started) {
        seconds = SecondsBegun(passed);
        carry_ = milliseconds(0);
        phase_ = Phase::Running;
    } else {
        const milliseconds counted = passed + carry_;
        seconds = NearestSeconds(counted);
        carry_ = counted - milliseconds(seconds * 1000);
    }
    // The second that shows 0 is the pupil's too: the time is up once more than the seconds
    // left have passed.
    if (seconds > timeLeft) {
        step.timeLeft = 0;
        step.timeUp = true;
        phase_ = Phase::Ended;
        return step;
    }
    step.timeLeft = timeLeft - int(seconds);
    return step;
}

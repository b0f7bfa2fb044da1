#pragma once

// The countdown's clock for tests that tick by hand: each reading is one second after the one
// before, and a test may put the time forward by more to play a pause. The engine reads it once
// when a test starts and once at every tick, so every tick is one second of the pupil's time,
// as from a timer that is never late.

#include "ProcessClock.h"

#include <chrono>
#include <memory>

struct SteppingClock {
    std::shared_ptr<std::chrono::milliseconds> time =
        std::make_shared<std::chrono::milliseconds>(0);
    std::shared_ptr<ProcessClock> process =
        std::make_shared<ProcessClock>([time = time] { return *time += std::chrono::seconds(1); });
};

#pragma once

// The countdown's clock, and what tells the times the whole process could not run: the computer
// slept, or the process was stopped (SIGSTOP, Ctrl+Z, a debugger). The clock goes on while the
// computer sleeps (Uptime.h), so that a sleep shows as a gap, as a stopped process does, and
// the same rule sees both.
//
// Every reading of the clock is a sign that the thread reading it runs. A gap longer than
// kStandstill between two signs of life, from whatever thread, is time the process stood still.
// The test screen's ticks alone cannot tell that apart from a user-interface thread held up in a
// long call (a write to a network share that hangs): that thread gives no sign then, but the
// process runs and the pupil's time passes. A thread of its own that reads the clock four times
// a second (WatchFromOwnThread) tells the two apart; without it, the ticks' own gaps are all
// there is to go by.

#include <QMutex>
#include <QWaitCondition>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

class ProcessClock {
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    // Shorter gaps are a busy computer as much as a stop, and are not told apart: the time
    // passes for the pupil.
    static constexpr std::chrono::milliseconds kStandstill{5000};
    static constexpr std::chrono::milliseconds kWatchInterval{250};

    struct Reading {
        std::chrono::milliseconds now{0};
        // In all, since this clock was made, up to now.
        std::chrono::milliseconds stoodStill{0};
    };

    // clock: milliseconds from a fixed moment, never going back, safe to read from any thread.
    explicit ProcessClock(Clock clock);
    ~ProcessClock();
    ProcessClock(const ProcessClock&) = delete;
    ProcessClock& operator=(const ProcessClock&) = delete;

    Reading Read();
    // From now until this clock goes, a thread of its own reads it every kWatchInterval.
    void WatchFromOwnThread();

private:
    void Watch();

    const Clock clock_;
    QMutex mutex_;
    std::optional<std::chrono::milliseconds> lastSignOfLife_;
    std::chrono::milliseconds stoodStill_{0};
    QWaitCondition stopWatching_;
    bool watchStopping_ = false;
    std::unique_ptr<QThread> watch_;
};

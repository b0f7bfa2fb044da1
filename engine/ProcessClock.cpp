#include "ProcessClock.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

namespace {

// QThread::create needs std::async, which MinGW's library lacks with Windows threads.
class WatchThread : public QThread {
public:
    explicit WatchThread(std::function<void()> watch) : watch_(std::move(watch)) {}

protected:
    void run() override { watch_(); }

private:
    const std::function<void()> watch_;
};

} // namespace

ProcessClock::ProcessClock(Clock clock) : clock_(std::move(clock)) {}

ProcessClock::~ProcessClock() {
    if (!watch_)
        return;
    {
        QMutexLocker lock(&mutex_);
        watchStopping_ = true;
        stopWatching_.wakeAll();
    }
    watch_->wait();
}

ProcessClock::Reading ProcessClock::Read() {
    QMutexLocker lock(&mutex_);
    // Read under the lock: two threads reading at once note their signs of life in the order of
    // their readings, and a gap is counted once, by the first thread to run after it.
    const std::chrono::milliseconds now = clock_();
    if (lastSignOfLife_ && now - *lastSignOfLife_ > kStandstill)
        stoodStill_ += now - *lastSignOfLife_;
    if (!lastSignOfLife_ || now > *lastSignOfLife_)
        lastSignOfLife_ = now;
    return {now, stoodStill_};
}

void ProcessClock::WatchFromOwnThread() {
    if (watch_)
        return;
    watch_ = std::make_unique<WatchThread>([this] { Watch(); });
    watch_->start();
}

void ProcessClock::Watch() {
    QMutexLocker lock(&mutex_);
    while (!watchStopping_) {
        lock.unlock();
        Read();
        lock.relock();
        if (!watchStopping_)
            stopWatching_.wait(&mutex_, QDeadlineTimer(kWatchInterval));
    }
}

#pragma once

// How the benchmarks see that a window has shown a change: the end of each paint pass of the
// window, taken when the pass has painted and handed its pixels to the display, and, apart, the
// moment the event loop is free again after it.

#include "BenchMeasure.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {

// Notes the end of every paint pass of the window, and whether the task text was painted in it.
// The pass is delivered from inside the watch so that its end is known exactly: painting and
// flushing are done once the window's update request returns. Whatever the event loop does
// next (the program writes its checkpoint there) falls after the task is shown, and is timed
// apart as the loop's return.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, QWidget* taskText) : window_(window), taskText_(taskText) {}

    double lastPassEnd = 0;
    double lastPassCpu = 0;     // the process's CPU time then
    double lastLoopReturn = 0;  // the event loop back from what was queued behind that pass
    bool taskTextPainted = false;

    void Reset() {
        lastPassEnd = lastPassCpu = lastLoopReturn = 0;
        taskTextPainted = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == taskText_)
            taskTextPainted = true;
        const bool ourWindow = watched == window_ || watched == window_->windowHandle();
        if (event->type() != QEvent::UpdateRequest || !ourWindow || inPass_)
            return false;
        // A window's request may be handed on to its widget: the outer delivery is the pass.
        inPass_ = true;
        watched->event(event);
        inPass_ = false;
        lastPassEnd = bench::WallMs();
        lastPassCpu = bench::CpuMs();
        // Queued behind everything the pass found waiting.
        QTimer::singleShot(0, this, [this] { lastLoopReturn = bench::WallMs(); });
        return true;
    }

private:
    QWidget* window_;
    QWidget* taskText_;
    bool inPass_ = false;
};

// Runs the event loop until `quietMs` pass without a paint pass of the window (for three
// seconds at most).
inline void Settle(const PaintWatch& watch, int quietMs = 40) {
    const double start = bench::WallMs();
    while (bench::WallMs() - start < 3000) {
        QEventLoop loop;
        QTimer::singleShot(quietMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (bench::WallMs() - watch.lastPassEnd >= quietMs)
            return;
    }
}

} // namespace bench

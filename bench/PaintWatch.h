#pragma once

// How the benchmarks see that a window has shown a change: the end of each paint pass of the
// window, taken once the pass, flushing included, has returned to the event loop.

#include "BenchMeasure.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {

// Notes the end of every paint pass of the window, and whether the task text was painted
// in it. The end is taken once the pass, flushing included, has returned to the event loop.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, QWidget* taskText) : window_(window), taskText_(taskText) {}

    double lastPassEnd = 0;
    double lastPassCpu = 0; // the process's CPU time then
    bool taskTextPainted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == taskText_)
            taskTextPainted = true;
        const bool ourWindow = watched == window_ || watched == window_->windowHandle();
        if (event->type() == QEvent::UpdateRequest && ourWindow)
            QTimer::singleShot(0, this, [this] {
                lastPassEnd = bench::WallMs();
                lastPassCpu = bench::CpuMs();
            });
        return false;
    }

private:
    QWidget* window_;
    QWidget* taskText_;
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

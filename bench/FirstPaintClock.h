#pragma once

// The start-up figures of a text floor, taken the way bench_title takes the program's: the clock
// stops once the first paint, flushing included, has returned to the event loop.

#include "BenchMeasure.h"

#include <QCoreApplication>
#include <QSize>
#include <QTimer>

#include <cstdio>
#include <functional>

class FirstPaintClock {
public:
    // Call at every paint; only the first one counts.
    void Painted(QObject* context) {
        if (noted_)
            return;
        noted_ = true;
        QTimer::singleShot(0, context, [this] {
            at_ = bench::WallMs();
            cpu_ = bench::CpuMs();
        });
    }

    // Runs the event loop until the first paint is over, then prints the figures. What
    // `afterFirstFrame` makes counts in the peak memory, not in the start-up times.
    void WaitAndPrint(const char* name, QSize size, double start,
                      const std::function<void()>& afterFirstFrame = {}) {
        while (at_ == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (afterFirstFrame) {
            afterFirstFrame();
            QCoreApplication::processEvents();
        }
        std::printf("window: %s %dx%d\n", name, size.width(), size.height());
        std::printf("startup_to_first_paint_ms: %.1f\n", at_ - start);
        std::printf("startup_cpu_ms: %.1f\n", cpu_);
        std::printf("peak_memory_kb: %s\n", bench::Status("VmHWM:").constData());
    }

private:
    bool noted_ = false;
    double at_ = 0;
    double cpu_ = 0;
};

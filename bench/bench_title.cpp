// Figures for the title screen at the screen's size: CPU time of one animation tick, the
// process's CPU share while the screen idles (and the display server's), the time from start to the first painted frame
// and the peak memory, beside the same figures of a bare frameless full-screen window.
//
//   bench_title [--bare | --program] [--startup-only] [--ticks N] [--idle SECONDS]
//
// --program starts the whole program as main builds it (the title screen first, the other three
// screens right after its first frame), instead of the title screen alone; its peak memory is
// read once all four screens are made.
//
// Run it on a real X server or Xvfb (see run-title-bench.sh), or under a Wayland compositor
// (QT_QPA_PLATFORM=wayland, see run-all.sh); it prints "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "FontConfigurationWarmUp.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TermikoProgram.h"
#include "Title_u.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using bench::CpuMs;
using bench::Median;
using bench::Percentile;
using bench::Status;
using bench::WallMs;

// Notes when the window has been painted for the first time, once the painting is done.
class FirstPaint : public QObject {
public:
    double at = 0;
    double cpuAt = 0; // the process's CPU time by then, loading included

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && at == 0 && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                at = WallMs();
                cpuAt = CpuMs();
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

void ProcessPending() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    const double start = WallMs();
    bool bare = false;
    bool program = false;
    bool startupOnly = false;
    int ticks = 300;
    int idleSeconds = 20;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--bare")
            bare = true;
        else if (arg == "--program")
            program = true;
        else if (arg == "--startup-only")
            startupOnly = true;
        else if (arg == "--ticks" && i + 1 < argc)
            ticks = std::max(1, atoi(argv[++i]));
        else if (arg == "--idle" && i + 1 < argc)
            idleSeconds = std::max(1, atoi(argv[++i]));
    }

    // The program reads the font configuration while the application connects, as main does.
    std::optional<FontConfigurationWarmUp> fontConfiguration;
    if (program)
        fontConfiguration.emplace();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Termiko"));
    const double appReady = WallMs();
    RandomGenerator random;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TermikoProgram> wholeProgram;
    QWidget* shown = nullptr;
    TForm0* title = nullptr;
    if (program) {
        fontConfiguration->Wait();
        wholeProgram = std::make_unique<TermikoProgram>(RussianTexts(), QStringLiteral("."));
        title = &wholeProgram->Title();
        shown = title;
    } else if (bare) {
        window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setGeometry(
            QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size()));
        window->setWindowState(Qt::WindowFullScreen);
    } else {
        auto form =
            std::make_unique<TForm0>(RussianTexts(), random, OpenedFolder(QDir::currentPath()));
        title = form.get();
        window = std::move(form);
    }
    if (window)
        shown = window.get();
    const double windowReady = WallMs();
    FirstPaint firstPaint;
    shown->installEventFilter(&firstPaint);
    if (wholeProgram)
        wholeProgram->Start();
    else
        shown->show();
    while (firstPaint.at == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::printf("window: %s %dx%d\n",
                bare      ? "bare"
                : program ? "program"
                          : "title",
                shown->width(), shown->height());
    std::printf("startup_application_ms: %.1f\n", appReady - start);
    std::printf("startup_window_ms: %.1f\n", windowReady - appReady);
    std::printf("startup_show_to_paint_ms: %.1f\n", firstPaint.at - windowReady);
    std::printf("startup_to_first_paint_ms: %.1f\n", firstPaint.at - start);
    std::printf("startup_cpu_ms: %.1f\n", firstPaint.cpuAt);
    if (startupOnly) {
        while (wholeProgram && !wholeProgram->FollowingScreensMade())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::printf("peak_memory_kb: %s\n", Status("VmHWM:").constData());
        return 0;
    }

    if (title) {
        // Ticks one by one, each with the painting and flushing it causes.
        title->Timer2->stop();
        std::vector<double> tickMs;
        for (int i = 0; i < ticks + 10; ++i) {
            const double cpu0 = CpuMs();
            title->Timer2Timer();
            ProcessPending();
            const double cpu1 = CpuMs();
            if (i >= 10) // the first ticks warm the caches
                tickMs.push_back(cpu1 - cpu0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::printf("ticks_measured: %zu\n", tickMs.size());
        std::printf("tick_cpu_ms_median: %.3f\n", Median(tickMs));
        std::printf("tick_cpu_ms_p90: %.3f\n", Percentile(tickMs, 0.9));

        // For scale: a repaint of the whole window, background included.
        std::vector<double> repaintMs;
        for (int i = 0; i < 30; ++i) {
            const double cpu0 = CpuMs();
            title->update();
            ProcessPending();
            repaintMs.push_back(CpuMs() - cpu0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::printf("full_repaint_cpu_ms_median: %.3f\n", Median(repaintMs));
        title->Timer2->start();
    }

    bench::IdleMeter idle;
    idle.Start();
    QTimer::singleShot(idleSeconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QApplication::exec();
    idle.StopAndPrint();
    std::printf("peak_memory_kb: %s\n", Status("VmHWM:").constData());
    return 0;
}

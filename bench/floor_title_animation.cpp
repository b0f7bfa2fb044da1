// The floor of the title screen's animation: one full-screen QWindow with a QBackingStore of its
// own, no widgets, showing the shaded frame and the running line of TitleAnimationFloor every
// 99 ms; one update region and one flush per tick. It prints the same tick and idle figures as
// `bench_title --ticks N --idle S`, measured the same way.
//
//   floor_title_animation [--ticks N] [--idle SECONDS]
//
// Run it on a real X server or Xvfb, or under a Wayland compositor (see run-all.sh); it prints
// "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "TitleAnimationFloor.h"

#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class AnimationWindow : public QWindow {
public:
    AnimationWindow(RandomGenerator& random, QSize screen)
        : store_(this), floor_(random, RussianTexts().title.tickerText, screen) {
        timer_.setInterval(99);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    }

    QTimer timer_;
    bool painted = false;

    void Tick() {
        if (!painted)
            return;
        const QRegion region = floor_.Advance();
        store_.beginPaint(region);
        if (QImage* image = Image())
            floor_.PaintTick(*image);
        store_.endPaint();
        store_.flush(region);
    }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed())
            return;
        const QRect all(QPoint(0, 0), size());
        store_.resize(size());
        store_.beginPaint(all);
        if (QImage* image = Image())
            floor_.PaintWhole(*image);
        store_.endPaint();
        store_.flush(all);
        painted = true;
    }

private:
    QImage* Image() {
        QPaintDevice* device = store_.paintDevice();
        return device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    }

    QBackingStore store_;
    TitleAnimationFloor floor_;
};

} // namespace

int main(int argc, char* argv[]) {
    int ticks = 300;
    int idleSeconds = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray arg = argv[i];
        if (arg == "--ticks")
            ticks = std::max(1, atoi(argv[i + 1]));
        else if (arg == "--idle")
            idleSeconds = std::max(1, atoi(argv[i + 1]));
    }
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    RandomGenerator random;
    random.SeedFromClock();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    AnimationWindow window(random, screen);
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.showFullScreen();
    while (!window.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("window: title-animation-floor %dx%d\n", window.width(), window.height());

    std::vector<double> tickMs;
    for (int i = 0; i < ticks + 10; ++i) {
        const double cpu0 = bench::CpuMs();
        window.Tick();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const double cpu1 = bench::CpuMs();
        if (i >= 10) // the first ticks warm the caches
            tickMs.push_back(cpu1 - cpu0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("ticks_measured: %zu\n", tickMs.size());
    std::printf("tick_cpu_ms_median: %.3f\n", bench::Median(tickMs));
    std::printf("tick_cpu_ms_p90: %.3f\n", bench::Percentile(tickMs, 0.9));

    window.timer_.start();
    bench::IdleMeter idle;
    idle.Start();
    QTimer::singleShot(idleSeconds * 1000, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    QGuiApplication::exec();
    idle.StopAndPrint();
    std::printf("peak_memory_kb: %s\n", bench::Status("VmHWM:").constData());
    return 0;
}

// The floor of the title screen's animation: one full-screen QWindow with a QBackingStore of its
// own, no widgets, showing the shaded frame and the running line of TitleAnimationFloor every
// 99 ms; one update region and one flush per tick. It prints the same tick and idle figures as
// `bench_title --ticks N --idle S`, measured the same way.
//
// With --widget the same pixels are written the same way, but from the paint event of one
// full-screen QWidget that asks for the tick's region with update(): what Qt Widgets' way to the
// screen (the posted update, the repaint manager, its flush) costs a program built of widgets
// over the QWindow's own backing store.
//
//   floor_title_animation [--ticks N] [--idle SECONDS] [--widget]
//
// Run it on a real X server or Xvfb, or under a Wayland compositor (see run-all.sh); it prints
// "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "TitleAnimationFloor.h"

#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <memory>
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

// The same animation painted through Qt Widgets: the tick asks for its region, and the paint
// event writes into the window's backing store image as the QWindow does.
class AnimationWidget : public QWidget {
public:
    AnimationWidget(RandomGenerator& random, QSize screen)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          floor_(random, RussianTexts().title.tickerText, screen) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        timer_.setInterval(99);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    }

    QTimer timer_;
    bool painted = false;

    void Tick() {
        if (!painted)
            return;
        ticking_ = true;
        update(floor_.Advance());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPaintDevice* device = backingStore() ? backingStore()->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return;
        auto* image = static_cast<QImage*>(device);
        if (ticking_)
            floor_.PaintTick(*image);
        else
            floor_.PaintWhole(*image);
        ticking_ = false;
        painted = true;
    }

private:
    TitleAnimationFloor floor_;
    bool ticking_ = false;
};

// Runs the tick and idle measurements on either window.
template <typename Window> void Measure(Window& window, int ticks, int idleSeconds) {
    while (!window.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    QTimer::singleShot(idleSeconds * 1000, Qt::PreciseTimer, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    idle.StopAndPrint();
    std::printf("peak_memory_kb: %s\n", bench::Status("VmHWM:").constData());
}

} // namespace

int main(int argc, char* argv[]) {
    int ticks = 300;
    int idleSeconds = 20;
    bool widget = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--widget") {
            widget = true;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const int value = atoi(argv[++i]);
        if (arg == "--ticks")
            ticks = std::max(1, value);
        else if (arg == "--idle")
            idleSeconds = std::max(1, value);
    }
    // The QWindow needs no widgets, and is not made to start them.
    std::unique_ptr<QGuiApplication> app = widget ? std::make_unique<QApplication>(argc, argv)
                                                  : std::make_unique<QGuiApplication>(argc, argv);
    InstallFontSubstitutions();
    RandomGenerator random;
    random.SeedFromClock();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QRect whole(QPoint(0, 0), screen);
    if (widget) {
        AnimationWidget window(random, screen);
        window.setGeometry(whole);
        window.showFullScreen();
        std::printf("window: title-animation-floor-widget %dx%d\n", screen.width(),
                    screen.height());
        Measure(window, ticks, idleSeconds);
        return 0;
    }
    AnimationWindow window(random, screen);
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(whole);
    window.showFullScreen();
    std::printf("window: title-animation-floor %dx%d\n", screen.width(), screen.height());
    Measure(window, ticks, idleSeconds);
    return 0;
}

// The floor of the title screen's start-up: one full-screen window, made with Qt alone, that
// shows the title screen's texts where the title screen shows them, in the same four faces, and
// nothing else. It prints the same start-up figures as `bench_title --startup-only`, timed the
// same way: from main to the return to the event loop after the first paint.
//
//   floor_title_text
//
// Run it on a real X server or Xvfb (see run-all.sh); it prints "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "ScreenFonts.h"
#include "TitleTextsFloor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

class TextWindow : public QRasterWindow {
public:
    explicit TextWindow(std::vector<PlacedText> texts) : texts_(std::move(texts)) {}

    double firstPaintAt = 0;
    double firstPaintCpu = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintTitleTexts(painter, size(), texts_);
        // Once the painting, flushing included, has returned to the event loop.
        if (!firstPaintNoted_) {
            firstPaintNoted_ = true;
            QTimer::singleShot(0, this, [this] {
                firstPaintAt = bench::WallMs();
                firstPaintCpu = bench::CpuMs();
            });
        }
    }

private:
    std::vector<PlacedText> texts_;
    bool firstPaintNoted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const double start = bench::WallMs();
    QGuiApplication app(argc, argv);
    InstallFontSubstitutions();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TextWindow window(LayOutTitleTexts(screen, RussianTexts().title));
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.showFullScreen();
    while (window.firstPaintAt == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::printf("window: title-text-floor %dx%d\n", window.width(), window.height());
    std::printf("startup_to_first_paint_ms: %.1f\n", window.firstPaintAt - start);
    std::printf("startup_cpu_ms: %.1f\n", window.firstPaintCpu);
    std::printf("peak_memory_kb: %s\n", bench::Status("VmHWM:").constData());
    return 0;
}

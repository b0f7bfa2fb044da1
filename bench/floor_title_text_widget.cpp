// The same floor as floor_title_text, made as one QWidget instead of a QRasterWindow: whichever
// of the two reaches its first frame cheaper is the floor. It prints the same figures.
//
//   floor_title_text_widget

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "ScreenFonts.h"
#include "TitleTextsFloor.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class TextWidget : public QWidget {
public:
    explicit TextWidget(std::vector<PlacedText> texts)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), texts_(std::move(texts)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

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
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TextWidget window(LayOutTitleTexts(screen, RussianTexts().title));
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    while (window.firstPaintAt == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    std::printf("window: title-text-floor-widget %dx%d\n", window.width(), window.height());
    std::printf("startup_to_first_paint_ms: %.1f\n", window.firstPaintAt - start);
    std::printf("startup_cpu_ms: %.1f\n", window.firstPaintCpu);
    std::printf("peak_memory_kb: %s\n", bench::Status("VmHWM:").constData());
    return 0;
}

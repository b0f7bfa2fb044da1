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
#include "FirstPaintClock.h"
#include "ScreenFonts.h"
#include "TitleTextsFloor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

#include <vector>

namespace {

class TextWindow : public QRasterWindow {
public:
    explicit TextWindow(std::vector<PlacedText> texts) : texts_(std::move(texts)) {}

    FirstPaintClock clock;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintTitleTexts(painter, size(), texts_);
        clock.Painted(this);
    }

private:
    std::vector<PlacedText> texts_;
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
    window.clock.WaitAndPrint("title-text-floor", window.size(), start);
    return 0;
}

// The same floor as floor_title_text, made as one QWidget instead of a QRasterWindow: whichever
// of the two reaches its first frame cheaper is the floor. It prints the same figures.
//
//   floor_title_text_widget

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "FirstPaintClock.h"
#include "ScreenFonts.h"
#include "TitleTextsFloor.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class TextWidget : public QWidget {
public:
    explicit TextWidget(std::vector<PlacedText> texts)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), texts_(std::move(texts)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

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
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TextWidget window(LayOutTitleTexts(screen, RussianTexts().title));
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    window.clock.WaitAndPrint("title-text-floor-widget", window.size(), start);
    return 0;
}

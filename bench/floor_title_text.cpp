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
#include "TitleLayout.h"
#include "TitleTextFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

struct PlacedText {
    QString text;
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
    QRect box;
};

QSize TextSize(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(0, text);
}

// The texts in the boxes the title screen's layout gives them.
std::vector<PlacedText> LayOutTexts(QSize screen, const TitleScreenTexts& t) {
    using namespace title_fonts;
    const QFont subject = Subject();
    const QFont name = Name();
    QFont chapter = Chapter();
    const QFont ticker = Ticker();
    const TitleLabelSizes sizes{TextSize(subject, t.subject), TextSize(subject, t.grade),
                                TextSize(name, t.schoolName), TextSize(name, t.teacherName),
                                TextSize(Year(), t.year)};
    QFont fitted = chapter;
    const TitleGeometry g =
        LayOutTitle(screen, sizes, QFontInfo(ticker).pixelSize(), [&](int points) {
            fitted.setPointSize(points);
            return TextSize(fitted, t.chapter);
        });
    chapter.setPointSize(g.chapterPoints);
    const QColor red(Qt::red);
    const QColor black(Qt::black);
    return {
        {t.heading, Heading(), red, Qt::AlignCenter, g.label1},
        {t.subject, subject, black, Qt::AlignLeft | Qt::AlignTop, g.label2},
        {t.grade, subject, black, Qt::AlignRight | Qt::AlignTop, g.label3},
        {t.chapter, chapter, red, Qt::AlignCenter, g.label4},
        {t.schoolName, name, black, Qt::AlignLeft | Qt::AlignTop, g.label5},
        {t.teacherName, name, black, Qt::AlignRight | Qt::AlignTop, g.label6},
        {t.year, Year(), black, Qt::AlignHCenter | Qt::AlignTop, g.label7},
        {t.tickerText, ticker, black, Qt::AlignLeft | Qt::AlignTop, g.tickerRect},
    };
}

class TextWindow : public QRasterWindow {
public:
    explicit TextWindow(std::vector<PlacedText> texts) : texts_(std::move(texts)) {}

    double firstPaintAt = 0;
    double firstPaintCpu = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        for (const PlacedText& text : texts_) {
            painter.setFont(text.font);
            painter.setPen(text.colour);
            painter.drawText(text.box, int(text.alignment), text.text);
        }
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
    TextWindow window(LayOutTexts(screen, RussianTexts().title));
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

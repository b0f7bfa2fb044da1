// Whether the animation floor shows what the title screen shows: the title screen and
// TitleAnimationFloor follow equally seeded random generators, tick for tick, and after some of
// the ticks the title's frame strips and line band are rendered into an image beside the floor's
// own; the pixels that differ in the animated area are counted.
//
//   compare_title_animation [--ticks N] [--seed S]
//
// It prints "name: value" lines; a figure, never pass or fail.

#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TitleAnimationFloor.h"
#include "TitleFrameStrip.h"
#include "TitleTickerBand.h"
#include "Title_u.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

QImage RenderTitleAnimation(TForm0& title) {
    QImage image(title.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (QWidget* part : title.findChildren<TitleFrameStrip*>())
        part->render(&image, part->pos(), QRegion(), QWidget::DrawChildren);
    for (QWidget* part : title.findChildren<TitleTickerBand*>())
        part->render(&image, part->pos(), QRegion(), QWidget::DrawChildren);
    return image;
}

long DifferingPixels(const QImage& a, const QImage& b, const QRegion& area) {
    long count = 0;
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff))
                    ++count;
    return count;
}

} // namespace

int main(int argc, char* argv[]) {
    int ticks = 300;
    quint32 seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray arg = argv[i];
        if (arg == "--ticks")
            ticks = std::max(1, atoi(argv[i + 1]));
        else if (arg == "--seed")
            seed = quint32(strtoul(argv[i + 1], nullptr, 10));
    }
    QApplication app(argc, argv);
    RandomGenerator titleRandom;
    TForm0 title(RussianTexts(), titleRandom, OpenedFolder(QDir::currentPath()));
    title.Timer2->stop();
    titleRandom.Seed(seed); // the screen seeded it from the clock
    QImage scratch(title.size(), QImage::Format_RGB32);
    title.render(&scratch); // the title's first paint picks the frame's colour

    RandomGenerator floorRandom;
    floorRandom.Seed(seed);
    TitleAnimationFloor floor(floorRandom, RussianTexts().title.tickerText, title.size());
    QImage floorImage(title.size(), QImage::Format_RGB32);
    floor.PaintWhole(floorImage);

    std::printf("window: %dx%d\n", title.width(), title.height());
    const QRegion area = floor.FrameArea() + floor.Band();
    std::printf("compared_pixels_per_tick: %lld\n", [&] {
        long long n = 0;
        for (const QRect& r : area)
            n += qlonglong(r.width()) * r.height();
        return n;
    }());
    long worst = 0;
    for (int tick = 1; tick <= ticks; ++tick) {
        title.Timer2Timer();
        floor.Advance();
        floor.PaintTick(floorImage);
        if (tick == 1 || tick % 50 == 0 || tick == ticks) {
            const long differing = DifferingPixels(RenderTitleAnimation(title), floorImage, area);
            worst = std::max(worst, differing);
            std::printf("tick_%d_differing_pixels: %ld\n", tick, differing);
        }
    }
    std::printf("differing_pixels_worst: %ld\n", worst);
    // That the line was drawn at all: its text's pixels, unlike the band's colour.
    const QImage band = floorImage.copy(floor.Band());
    const QRgb base = floor.Animation().BaseColour().rgb() & 0xffffff;
    long text = 0;
    for (int y = 0; y < band.height(); ++y)
        for (int x = 0; x < band.width(); ++x)
            text += (band.pixel(x, y) & 0xffffff) != base;
    std::printf("line_text_pixels_last_tick: %ld\n", text);
    return 0;
}

// The same floor as floor_title_text, made as one QWidget instead of a QRasterWindow: whichever
// of the two reaches its first frame cheaper is the floor. It prints the same figures.
//
// With --pixels its first frame also shows what the title's own first frame shows besides the
// texts: the working folder's picture tiled under them and the shaded frame in a first colour,
// its rings written straight into the window's pixels; the text floor leaves both out.
//
// With --controls it makes, right after the first frame as the program makes its other three
// screens, one hidden window with one control of each Qt class those screens are built of, its
// texts laid out: what Qt Widgets' code for them and their style adds to the peak memory of any
// program that shows them, whatever its own objects.
//
//   floor_title_text_widget [--pixels | --controls]

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "FirstPaintClock.h"
#include "FolderPicture.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "TitleAnimation.h"
#include "TitleFrame.h"
#include "TitleLayout.h"
#include "TitleTextsFloor.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

class TextWidget : public QWidget {
public:
    TextWidget(std::vector<PlacedText> texts, bool allPixels)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), texts_(std::move(texts)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (!allPixels)
            return;
        // The folder it is started in, as the program takes it.
        const QImage tile =
            LoadFolderPicture(OpenedFolder(QDir::currentPath()), QStringLiteral("bor6.bmp"));
        if (!tile.isNull())
            picture_ = QPixmap::fromImage(tile);
        random_.SeedFromClock();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        animation_.emplace(random_, RussianTexts().title.tickerText,
                           LayOutTitle(screen, {}, 0).tickerWidth);
    }

    FirstPaintClock clock;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!animation_) {
            PaintTitleTexts(painter, size(), texts_);
        } else {
            if (picture_.isNull())
                painter.fillRect(rect(), Qt::white);
            else
                painter.drawTiledPixmap(rect(), picture_);
            PaintTexts(painter, texts_);
            painter.end();
            animation_->Repaint(width(), height());
            QPaintDevice* device = backingStore() ? backingStore()->paintDevice() : nullptr;
            if (device && device->devType() == QInternal::Image)
                PaintFrameRings(*static_cast<QImage*>(device), QPoint(0, 0), size(),
                                animation_->RingColours());
        }
        clock.Painted(this);
    }

private:
    std::vector<PlacedText> texts_;
    QPixmap picture_;
    RandomGenerator random_;
    std::optional<TitleAnimation> animation_;
};

// One control of each class the registration, the test and the results screens use, hidden as
// those screens are until their turn, each with a text to lay out.
std::unique_ptr<QWidget> MakeControls(QSize screen) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setGeometry(QRect(QPoint(0, 0), screen));
    auto* layout = new QVBoxLayout(window.get());
    const QString text = QStringLiteral("Тепловые явления 8");
    auto* list = new QListWidget;
    list->addItem(text);
    auto* names = new QListView;
    names->setModel(new QStringListModel({text}, names));
    auto* slider = new QSlider(Qt::Horizontal);
    auto* progress = new QProgressBar;
    progress->setValue(1);
    auto* tool = new QToolButton;
    tool->setText(text);
    auto* timer = new QTimer(window.get());
    timer->setInterval(1000);
    for (QWidget* control :
         std::initializer_list<QWidget*>{new QLabel(text), new QLineEdit(text), list, names,
                                         slider, progress, new QPushButton(text), tool,
                                         new QRadioButton(text), new QCheckBox(text)}) {
        layout->addWidget(control);
        control->ensurePolished();
    }
    layout->activate();
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    const double start = bench::WallMs();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool controls = mode == "--controls";
    const bool allPixels = mode == "--pixels";
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TextWidget window(LayOutTitleTexts(screen, RussianTexts().title), allPixels);
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    std::unique_ptr<QWidget> otherScreens;
    window.clock.WaitAndPrint(controls    ? "title-text-floor-widget-controls"
                              : allPixels ? "title-text-floor-widget-pixels"
                                          : "title-text-floor-widget",
                              window.size(), start, [&] {
                                  if (controls)
                                      otherScreens = MakeControls(screen);
                              });
    return 0;
}

// The same floor as floor_title_text, made as one QWidget instead of a QRasterWindow: whichever
// of the two reaches its first frame cheaper is the floor. It prints the same figures.
//
// With --controls it makes, right after the first frame as the program makes its other three
// screens, one hidden window with one control of each Qt class those screens are built of, its
// texts laid out: what Qt Widgets' code for them and their style adds to the peak memory of any
// program that shows them, whatever its own objects.
//
//   floor_title_text_widget [--controls]

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "FirstPaintClock.h"
#include "ScreenFonts.h"
#include "TitleTextsFloor.h"

#include <QApplication>
#include <QCheckBox>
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

// One control of each class the registration, the test and the results screens use, hidden as
// those screens are until their turn, each with a text to lay out.
std::unique_ptr<QWidget> MakeControls(QSize screen) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setGeometry(QRect(QPoint(0, 0), screen));
    auto* layout = new QVBoxLayout(window.get());
    const QString text = QStringLiteral("Тепловые "
                                        "явления 8");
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
    const bool controls = argc > 1 && QByteArray(argv[1]) == "--controls";
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    TextWidget window(LayOutTitleTexts(screen, RussianTexts().title));
    window.setGeometry(QRect(QPoint(0, 0), screen));
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    std::unique_ptr<QWidget> otherScreens;
    window.clock.WaitAndPrint(controls ? "title-text-floor-widget-controls"
                                       : "title-text-floor-widget",
                              window.size(), start, [&] {
                                  if (controls)
                                      otherScreens = MakeControls(screen);
                              });
    return 0;
}

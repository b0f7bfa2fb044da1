// The floor of Next: a window with the test screen's answer controls, of the same types and as
// many (nine check boxes, nine radio buttons, two number fields with their captions), the task
// text, the instruction line and Next, placed by the test screen's layout, and what else changes
// on the screen from one task to the next: the task number and score in the status strip (a
// progress bar, a slider, their fields and the attainable total) and the illustration, the
// default picture or a graph. Enter on Next swaps in the next of the tasks generated beforehand,
// the way the test screen's ShowTask does, and nothing more: no engine, no scoring, no file. The
// illustrations are drawn before the timing, one pixmap for each picture and graph, and swapped
// in only when the task shows another one. Timed as bench_next_task times the program: from the
// key press until the paint pass that shows the next task has been flushed.
//
//   floor_next [--tasks N] [--seed S] [--pictures FOLDER] [--controls-only]
//
// --controls-only swaps the answer controls and the texts alone, as a reference.
//
// The default pictures "1.Bmp" to "3.Bmp" are read from FOLDER (the current folder when not
// given), as bench_next_task reads them.
//
// Run it on a real X server or Xvfb (see run-all.sh); it prints "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "GeneratedTasks.h"
#include "GraphPictures.h"
#include "Illustration.h"
#include "OpenedFolder.h"
#include "PaintWatch.h"
#include "TestLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

// The illustration of a task: its default picture and, over it, the graph it shows (0 for none).
int PictureKey(const TestState& s) {
    return s.PictureNo * 10 + s.GraphShown;
}

// Every illustration the tasks show, drawn by the test screen's own canvas code.
QHash<int, QPixmap> DrawIllustrations(const std::vector<TestState>& tasks, const TestLayout& l,
                                      const QString& pictures) {
    QHash<int, QPixmap> drawn;
    const OpenedFolder folder(pictures);
    for (const TestState& s : tasks) {
        const int key = PictureKey(s);
        if (drawn.contains(key))
            continue;
        Illustration illustration(l.Image2.size(), l.graphPicture);
        illustration.LoadDefaultPicture(folder, QStringLiteral("%1.Bmp").arg(s.PictureNo));
        if (s.GraphShown != 0)
            illustration.ShowGraph(GraphPicture(s.GraphShown, RussianTexts()));
        drawn.insert(key, QPixmap::fromImage(illustration.canvas()));
    }
    return drawn;
}

class AnswerWindow : public QWidget {
public:
    explicit AnswerWindow(const QRect& screen)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          layout_(ComputeTestLayout(screen, {})) {
        setGeometry(layout_.window);
        taskText = new QLabel(this);
        taskText->setGeometry(layout_.Label10);
        taskText->setWordWrap(true);
        taskText->setTextFormat(Qt::PlainText);
        instruction = new QLabel(this);
        instruction->setGeometry(layout_.Label11);
        instruction->setWordWrap(true);
        instruction->setTextFormat(Qt::PlainText);
        for (int p = 1; p <= TestState::kMaxOptions; ++p) {
            checks[p] = new QCheckBox(this);
            checks[p]->setGeometry(layout_.rows[size_t(p - 1)]);
            radios[p] = new QRadioButton(this);
            radios[p]->setGeometry(layout_.rows[size_t(p - 1)]);
        }
        for (size_t i = 0; i < 2; ++i) {
            fields[i] = new QLineEdit(this);
            fields[i]->setGeometry(layout_.numEdits[i]);
            captions[i] = new QLabel(QStringLiteral("°"), this);
            captions[i]->setGeometry(layout_.numLabels[i]);
        }
        next = new QPushButton(QStringLiteral("Next"), this);
        next->setGeometry(layout_.Button1);
        next->installEventFilter(this);

        statusPanel = new QWidget(this);
        statusPanel->setGeometry(layout_.Panel1);
        taskBar = new QProgressBar(statusPanel);
        taskBar->setRange(1, 4);
        taskBar->setGeometry(layout_.ProgressBar1);
        taskNumber = new QLineEdit(statusPanel);
        taskNumber->setGeometry(layout_.Edit2);
        scoreBar = new QSlider(Qt::Horizontal, this);
        scoreBar->setRange(0, 30);
        scoreBar->setGeometry(layout_.TrackBar2);
        score = new QLineEdit(this);
        score->setGeometry(layout_.Edit4);
        attainable = new QLabel(this);
        attainable->setGeometry(layout_.Label7);

        picturePanel = new QWidget(this);
        picturePanel->setGeometry(layout_.Panel3);
        picturePanel->setAutoFillBackground(true);
        QPalette green = picturePanel->palette();
        green.setColor(QPalette::Window, Qt::green);
        picturePanel->setPalette(green);
        picture = new QLabel(picturePanel);
        picture->setGeometry(layout_.Image2);
        // Each illustration is the picture's own size and opaque: the panel under it is never
        // seen.
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    const TestLayout& layout() const { return layout_; }

    // Only the answer controls and the texts, as a reference: no status strip, no illustration.
    void KeepToAnswerControls() {
        statusPanel->hide();
        for (QWidget* w : {static_cast<QWidget*>(scoreBar), static_cast<QWidget*>(score),
                           static_cast<QWidget*>(attainable), picturePanel})
            w->hide();
        controlsOnly = true;
    }

    void Show(const TestState& s, const QHash<int, QPixmap>& illustrations) {
        if (!controlsOnly)
            ShowStatusAndIllustration(s, illustrations);
        for (int p = 1; p <= TestState::kMaxOptions; ++p) {
            checks[p]->setChecked(false);
            radios[p]->setAutoExclusive(false);
            radios[p]->setChecked(false);
            radios[p]->setAutoExclusive(true);
        }
        fields[0]->setText(QStringLiteral(" "));
        fields[1]->setText(QStringLiteral(" "));
        taskText->setText(s.TaskText);
        instruction->setText(s.InstructionText);
        const int kind = s.AnswerKind;
        const int count = std::clamp(s.OptionCount, 0, TestState::kMaxOptions);
        for (int p = 1; p <= TestState::kMaxOptions; ++p) {
            const bool shown = p <= count && (kind == 0 || kind == 1);
            if (shown)
                (kind == 0 ? static_cast<QAbstractButton*>(checks[p]) : radios[p])
                    ->setText(QString::number(p) + QStringLiteral(". ") +
                              s.OptionText[s.DisplayOrder[p]]);
            checks[p]->setVisible(shown && kind == 0);
            radios[p]->setVisible(shown && kind == 1);
        }
        fields[0]->setVisible(kind == 2 || kind == 3);
        captions[0]->setVisible(kind == 3);
        fields[1]->setVisible(kind == 3);
        captions[1]->setVisible(kind == 3);
        if ((kind == 0 || kind == 1) && count > 0)
            (kind == 0 ? static_cast<QWidget*>(checks[1]) : radios[1])
                ->setFocus(Qt::OtherFocusReason);
        else if (kind == 2 || kind == 3)
            fields[0]->setFocus(Qt::OtherFocusReason);
    }

    void ShowStatusAndIllustration(const TestState& s, const QHash<int, QPixmap>& illustrations) {
        // A progress bar paints itself at once when its value changes; held back, it is drawn
        // in the one pass with the rest.
        if (taskBar->value() != s.TaskNo) {
            taskBar->setUpdatesEnabled(false);
            taskBar->setValue(s.TaskNo);
            taskBar->setUpdatesEnabled(true);
            taskBar->update();
        }
        taskNumber->setText(QString::number(s.TaskNo));
        scoreBar->setValue(s.Score);
        score->setText(QString::number(s.Score));
        attainable->setText(QStringLiteral("(max %1)").arg(s.Attainable));
        if (PictureKey(s) != shownPicture) {
            shownPicture = PictureKey(s);
            picture->setPixmap(illustrations.value(shownPicture));
        }
    }

    // What a pupil would have entered: the first option, or a number.
    void Answer(const TestState& s) {
        if (s.AnswerKind == 0)
            checks[1]->setChecked(true);
        else if (s.AnswerKind == 1)
            radios[1]->setChecked(true);
        else
            fields[0]->setText(QStringLiteral("12"));
    }

    std::function<void()> nextPressed;
    QLabel* taskText;
    QLabel* instruction;
    std::array<QCheckBox*, TestState::kMaxOptions + 1> checks{};
    std::array<QRadioButton*, TestState::kMaxOptions + 1> radios{};
    std::array<QLineEdit*, 2> fields{};
    std::array<QLabel*, 2> captions{};
    QPushButton* next;
    QProgressBar* taskBar;
    QLineEdit* taskNumber;
    QSlider* scoreBar;
    QLineEdit* score;
    QLabel* attainable;
    QLabel* picture;
    QWidget* statusPanel;
    QWidget* picturePanel;
    int shownPicture = -1;
    bool controlsOnly = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == next && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            nextPressed();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    const TestLayout layout_;
};

} // namespace

int main(int argc, char* argv[]) {
    int tasks = 200;
    quint32 seed = 1;
    QString pictures = QStringLiteral(".");
    bool controlsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--controls-only") {
            controlsOnly = true;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const char* value = argv[++i];
        if (arg == "--tasks")
            tasks = std::max(1, atoi(value));
        else if (arg == "--seed")
            seed = quint32(strtoul(value, nullptr, 10));
        else if (arg == "--pictures")
            pictures = QString::fromLocal8Bit(value);
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::vector<TestState> generated = GenerateTasks(tasks + 1, seed, folder.path());
    if (generated.size() < size_t(tasks + 1)) {
        std::fprintf(stderr, "too few tasks generated\n");
        return 1;
    }

    AnswerWindow window(QGuiApplication::primaryScreen()->geometry());
    if (controlsOnly)
        window.KeepToAnswerControls();
    const QHash<int, QPixmap> illustrations =
        controlsOnly ? QHash<int, QPixmap>()
                     : DrawIllustrations(generated, window.layout(), pictures);
    size_t shownTask = 0;
    window.nextPressed = [&] { window.Show(generated[++shownTask], illustrations); };
    window.Show(generated[0], illustrations);
    window.show();
    bench::PaintWatch watch(&window, window.taskText);
    app.installEventFilter(&watch);
    bench::Settle(watch);

    std::vector<double> shownMs, loopMs, cpuMs;
    int withoutTaskText = 0;
    while (int(shownMs.size()) < tasks) {
        window.Answer(generated[shownTask]);
        window.next->setFocus(Qt::OtherFocusReason);
        bench::Settle(watch);
        watch.Reset();
        const double cpu0 = bench::CpuMs();
        const double t0 = bench::WallMs();
        QTest::keyPress(window.next, Qt::Key_Return);
        bench::Settle(watch);
        if (watch.lastPassEnd == 0) {
            std::fprintf(stderr, "the next task was never painted\n");
            return 1;
        }
        if (!watch.taskTextPainted)
            ++withoutTaskText;
        shownMs.push_back(watch.lastPassEnd - t0);
        loopMs.push_back(watch.lastLoopReturn - t0);
        cpuMs.push_back(watch.lastPassCpu - cpu0);
    }
    std::printf("window: next-floor%s %dx%d\n", controlsOnly ? "-controls-only" : "",
                window.width(), window.height());
    std::printf("tasks_measured: %zu\n", shownMs.size());
    std::printf("tasks_with_same_text: %d\n", withoutTaskText);
    std::printf("next_to_task_shown_ms_median: %.2f\n", bench::Percentile(shownMs, 0.5));
    std::printf("next_to_task_shown_ms_p90: %.2f\n", bench::Percentile(shownMs, 0.9));
    std::printf("next_to_task_shown_ms_max: %.2f\n", bench::Percentile(shownMs, 1.0));
    std::printf("next_to_loop_return_ms_median: %.2f\n", bench::Percentile(loopMs, 0.5));
    std::printf("next_to_loop_return_ms_p90: %.2f\n", bench::Percentile(loopMs, 0.9));
    std::printf("next_cpu_ms_median: %.2f\n", bench::Percentile(cpuMs, 0.5));
    return 0;
}

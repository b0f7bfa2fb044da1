// The floor of Next: a full-screen window with the test screen's answer controls, of the same
// types and as many (nine check boxes, nine radio buttons, two number fields with their
// captions), the task text, the instruction line and Next, placed by the test screen's layout.
// Enter on Next swaps in the next of the tasks generated beforehand, the way the test screen's
// ShowTask does, and nothing more: no engine, no scoring, no file. Timed as bench_next_task
// times the program: from the key press until the paint pass that shows the next task has been
// flushed.
//
//   floor_next [--tasks N] [--seed S]
//
// Run it on a real X server or Xvfb (see run-all.sh); it prints "name: value" lines.

#include "BenchMeasure.h"
#include "GeneratedTasks.h"
#include "PaintWatch.h"
#include "TestLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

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
    }

    void Show(const TestState& s) {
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
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray arg = argv[i];
        if (arg == "--tasks")
            tasks = std::max(1, atoi(argv[i + 1]));
        else if (arg == "--seed")
            seed = quint32(strtoul(argv[i + 1], nullptr, 10));
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::vector<TestState> generated = GenerateTasks(tasks + 1, seed, folder.path());
    if (generated.size() < size_t(tasks + 1)) {
        std::fprintf(stderr, "too few tasks generated\n");
        return 1;
    }

    AnswerWindow window(QGuiApplication::primaryScreen()->geometry());
    size_t shownTask = 0;
    window.nextPressed = [&] { window.Show(generated[++shownTask]); };
    window.Show(generated[0]);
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
    std::printf("window: next-floor %dx%d\n", window.width(), window.height());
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

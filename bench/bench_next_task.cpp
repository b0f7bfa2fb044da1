// How long the pupil waits between pressing Next and seeing the next task: the real test screen
// at the screen's size, Enter pressed on Next, timed until the paint pass that shows the next
// task has been flushed to the window. Every answer is right, so the follow-up chains run their
// whole length; a finished test is started again for the next pupil. As in the program, the
// checkpoint of the running test is written after each task is shown, posted behind the paint;
// its write time is printed too.
//
//   bench_next_task [--tasks N] [--seed S] [--pictures FOLDER]
//
// The default pictures "1.Bmp" to "3.Bmp" are copied from FOLDER (the current folder when not
// given) into a temporary working folder, where the results file is written too. Run it on a
// real X server or Xvfb (see run-all.sh); without a display it falls back to the offscreen
// platform. It prints "name: value" lines.

#include "BenchMeasure.h"
#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "PaintWatch.h"
#include "PostedCheckpointWriter.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Test_u.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::CpuMs;
using bench::PaintWatch;
using bench::Percentile;
using bench::Settle;
using bench::WallMs;

// Closes the test's notice boxes (the early end) with their only button.
void AnswerNoticesFromNowOn() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* button = box->buttons().value(0))
                button->click();
    });
    timer->start(5);
}

// Enters the right answer to the task on screen the way the snapshot reads it.
void EnterRightAnswer(TTest& test, const TestState& s) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (s.AnswerKind) {
    case 0:
    case 1: {
        int best = 1;
        for (int p = 1; p <= s.OptionCount; ++p)
            if (s.OptionPoints[s.DisplayOrder[p]] > s.OptionPoints[s.DisplayOrder[best]])
                best = p;
        for (int p = 1; p <= s.OptionCount; ++p) {
            const bool right = s.OptionPoints[s.DisplayOrder[p]] > 0;
            if (s.AnswerKind == 0)
                test.CheckBoxes[p]->setChecked(right);
            else if (p == best)
                test.RadioButtons[p]->setChecked(true);
        }
        break;
    }
    case 2:
        test.NumEdit1->setText(locale.toString(s.NumAnswer, 'g', 15));
        break;
    case 3: // whole units and sixtieths: all of it in the first field
        test.NumEdit1->setText(locale.toString(s.NumAnswer, 'g', 15));
        test.NumEdit2->setText(QStringLiteral("0"));
        break;
    }
}

bool CopyPictures(const QString& from, const QString& to) {
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("%1.Bmp").arg(i);
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int tasks = 200;
    quint32 seed = 1;
    QString pictures = QStringLiteral(".");
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray arg = argv[i];
        if (arg == "--tasks")
            tasks = std::max(1, atoi(argv[i + 1]));
        else if (arg == "--seed")
            seed = quint32(strtoul(argv[i + 1], nullptr, 10));
        else if (arg == "--pictures")
            pictures = QString::fromLocal8Bit(argv[i + 1]);
    }

    QApplication app(argc, argv);
    QTemporaryDir folder;
    const bool withPictures = CopyPictures(pictures, folder.path());
    // The program as it ships keeps the running test after every task shown.
    PostedCheckpointWriter checkpoints(folder.path(), RussianTexts().editionCode);
    EngineEnvironment environment{[] { return QDateTime::currentDateTime(); },
                                  [] { return QStringLiteral("BENCH"); }, folder.path()};
    environment.keepCheckpoint = [&checkpoints](const TestCheckpoint& c) { checkpoints.Keep(c); };

    TestState state;
    RandomGenerator random;
    random.Seed(seed);
    QStringList protocol;
    TTest test(RussianTexts(), QGuiApplication::primaryScreen()->geometry(), state, random,
               protocol, std::make_shared<const OpenedFolder>(folder.path()), environment);
    // The countdown would repaint the status strip in the middle of a measurement.
    test.Timer1->stop();
    PaintWatch watch(&test, test.Label10);
    app.installEventFilter(&watch);
    AnswerNoticesFromNowOn();

    std::vector<double> shownMs, loopMs, handledMs, cpuMs;
    int tests = 0;
    int wrong = 0;
    int withoutTaskText = 0;
    int ends = 0;
    int writesBeforeShown = 0; // checkpoints begun before the next task was shown
    while (int(shownMs.size()) < tasks) {
        if (!test.engine().IsRunning()) {
            // The next pupil: the finished test's screen goes away and comes back with a new test.
            protocol.clear();
            test.hide();
            test.HandOver(QStringLiteral("Тестов Тест (8а)"));
            ++tests;
            Settle(watch);
            if (!test.engine().IsRunning()) {
                std::fprintf(stderr, "the test did not start\n");
                return 1;
            }
        }
        EnterRightAnswer(test, state);
        test.Button1->setFocus(Qt::OtherFocusReason);
        Settle(watch);

        const int scoreBefore = state.Score;
        watch.Reset();
        const double cpu0 = CpuMs();
        const double t0 = WallMs();
        // Next acts on the press; the release goes nowhere.
        QTest::keyPress(test.Button1, Qt::Key_Return);
        const double handled = WallMs() - t0;
        if (state.Score <= scoreBefore)
            ++wrong;
        if (!test.engine().IsRunning()) {
            ++ends; // the press that ends a test shows no next task
            Settle(watch);
            continue;
        }
        Settle(watch);
        if (watch.lastPassEnd == 0) {
            std::fprintf(stderr, "the next task was never painted\n");
            return 1;
        }
        if (!watch.taskTextPainted)
            ++withoutTaskText;
        if (checkpoints.lastWriteStart > t0 && checkpoints.lastWriteStart < watch.lastPassEnd)
            ++writesBeforeShown;
        shownMs.push_back(watch.lastPassEnd - t0);
        loopMs.push_back(watch.lastLoopReturn - t0);
        handledMs.push_back(handled);
        cpuMs.push_back(watch.lastPassCpu - cpu0);
    }

    std::printf("window: %dx%d at %d,%d\n", test.width(), test.height(), test.x(), test.y());
    std::printf("default_pictures: %s\n", withPictures ? "yes" : "missing");
    std::printf("seed: %u\n", seed);
    std::printf("tests: %d\n", tests);
    std::printf("tasks_measured: %zu\n", shownMs.size());
    std::printf("presses_ending_a_test: %d\n", ends);
    std::printf("answers_not_right: %d\n", wrong);
    std::printf("tasks_with_same_text: %d\n", withoutTaskText);
    std::printf("next_handled_ms_median: %.2f\n", Percentile(handledMs, 0.5));
    std::printf("next_to_task_shown_ms_median: %.2f\n", Percentile(shownMs, 0.5));
    std::printf("next_to_task_shown_ms_p90: %.2f\n", Percentile(shownMs, 0.9));
    std::printf("next_to_task_shown_ms_max: %.2f\n", Percentile(shownMs, 1.0));
    std::printf("next_to_loop_return_ms_median: %.2f\n", Percentile(loopMs, 0.5));
    std::printf("next_to_loop_return_ms_p90: %.2f\n", Percentile(loopMs, 0.9));
    std::printf("next_cpu_ms_median: %.2f\n", Percentile(cpuMs, 0.5));
    std::printf("checkpoint_writes: %zu\n", checkpoints.writeMs.size());
    std::printf("checkpoint_writes_refused: %d\n", checkpoints.failures);
    std::printf("checkpoint_writes_before_task_shown: %d\n", writesBeforeShown);
    std::printf("checkpoint_write_ms_median: %.2f\n", Percentile(checkpoints.writeMs, 0.5));
    std::printf("checkpoint_write_ms_p90: %.2f\n", Percentile(checkpoints.writeMs, 0.9));
    return 0;
}

// The program as start-up builds it: one window, the title screen, with the registration, test
// and results screens laid over it inside it. The title screen alone is made before the first
// frame and the other three right after it; a key on the title screen is served at once all the
// same. Keys go in through the window, as the display server hands them over, so they reach
// whichever control has the keyboard.

#include "CheckpointFile.h"
#include "CheckpointIn.h"
#include "EditionTexts.h"
#include "ModalAnswerer.h"
#include "NamesList.h"
#include "PaintCounter.h"
#include "ResultsFileName.h"
#include "TermikoProgram.h"
#include "Test_u.h"
#include "ThisComputer.h"
#include "TitleFrameStrip.h"
#include "TitleTickerBand.h"
#include "Unit1.h"
#include "UntrustedFile.h"
#include "Windows1251.h"
#include "kto_u.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// A working folder with one class list. The program is given its path and never goes by the
// process's current folder, which stays elsewhere.
class ClassroomFolder {
public:
    ClassroomFolder() {
        QFile list(folder_.filePath(QStringLiteral("8a.kl")));
        if (list.open(QIODevice::WriteOnly))
            list.write(Windows1251::Encode(QStringLiteral("Иванов Иван\r\nПетрова Анна\r\n")));
    }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The program started and shown in a working folder, with its screens made.
class Started {
public:
    explicit Started(const QString& folder) : program(RussianTexts(), folder) {
        program.Start();
        if (QTest::qWaitForWindowActive(&program.Title()))
            program.MakeFollowingScreens();
    }

    template <typename Screen> Screen* Find() {
        return program.Title().template findChild<Screen*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // A key as the display server hands it to the window.
    void Press(Qt::Key key) { QTest::keyClick(program.Title().windowHandle(), key); }
    // The control that takes the keys the window is given.
    QWidget* Keyboard() { return program.Title().focusWidget(); }
    QString WindowTitle() { return program.Title().windowHandle()->title(); }

    // From the title screen: the first list, its second name, Next.
    void ChooseAPupil() {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down,
                            Qt::Key_Return, Qt::Key_Return})
            Press(key);
    }

    TermikoProgram program;
};

// The program started in a working folder of its own.
class Running : public ClassroomFolder, public Started {
public:
    Running() : Started(Path()) {}
};

// Read as the journal reads the folder, letting the program rename over the file meanwhile:
// Windows refuses to replace a file somebody holds open without that leave.
QByteArray FileBytes(const QString& path) {
    QByteArray bytes;
    UntrustedFile::read(path, {}, [&](QByteArrayView chunk) { bytes.append(chunk); });
    return bytes;
}

// Runs an action at every paint of the widget it watches.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void()> action) : action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

QString CheckpointPath(const QString& folder) {
    return CheckpointIn(folder, ThisComputer::Name());
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theHiddenScreensAreMadeAfterTheFirstFrame();
    void aKeyBeforeThemOpensTheRegistrationAtOnce();
    void shouldPlayAPupilInsideOneWindow();
    void shouldKeepTheKeyboardWithTheScreenInFront_data();
    void shouldKeepTheKeyboardWithTheScreenInFront();
    void shouldHideARegistrationLeftOpenBehindTheTitle();
    void shouldLeaveTheScreenInFrontAloneAtTicks();
    void shouldKeepEachScreensFocusFrameToItself();
    void shouldAskWhetherAStoppedTestGoesOn_data();
    void shouldAskWhetherAStoppedTestGoesOn();
    void shouldSetAsideWhatCannotGoOn();
    void shouldShowTheNextTaskWhileTheShareIsSlow();
    void shouldLeaveTheTestOfAComputerOfTheSameNameAlone();
};

// A checkpoint the working folder refused goes to the user's data folder: the tests' own.
void ProgramTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// The title screen is the only window; the other screens come as its hidden children.
void ProgramTest::theHiddenScreensAreMadeAfterTheFirstFrame() {
    QTemporaryDir folder;
    TermikoProgram program(RussianTexts(), folder.path());
    QVERIFY(!program.FollowingScreensMade());
    program.Start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.Title()));
    QTRY_VERIFY(program.FollowingScreensMade());
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&program.Title()});
    const QList<QWidget*> screens{program.Title().findChild<Tkto*>(),
                                  program.Title().findChild<TTest*>(),
                                  program.Title().findChild<TForm1*>()};
    for (QWidget* screen : screens) {
        QVERIFY(screen);
        QVERIFY(!screen->isWindow());
        QVERIFY(screen->isHidden());
    }
}

void ProgramTest::aKeyBeforeThemOpensTheRegistrationAtOnce() {
    QTemporaryDir folder;
    TermikoProgram program(RussianTexts(), folder.path());
    QTest::keyClick(&program.Title(), Qt::Key_Space);
    QVERIFY(program.FollowingScreensMade());
    auto* registration = program.Title().findChild<Tkto*>();
    QVERIFY(registration);
    QVERIFY(registration->isVisibleTo(&program.Title()));
}

// Title, registration, test, results and the title again, each screen in front in turn at its
// place inside the one window, with the keyboard and the window's title.
void ProgramTest::shouldPlayAPupilInsideOneWindow() {
    Running run;
    auto* registration = run.Find<Tkto>();
    auto* test = run.Find<TTest>();
    auto* results = run.Find<TForm1>();
    QVERIFY(registration && test && results);
    const QRect inset = run.program.Title().rect().adjusted(50, 50, -49, -49);

    run.Press(Qt::Key_Space);
    QVERIFY(registration->isVisible());
    QCOMPARE(registration->geometry(), inset);
    QCOMPARE(run.WindowTitle(), registration->windowTitle());
    QVERIFY(registration->isAncestorOf(run.Keyboard()));

    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return})
        run.Press(key);
    QVERIFY(registration->isHidden());
    QVERIFY(test->isVisible());
    QCOMPARE(run.WindowTitle(), test->windowTitle());
    QVERIFY(test->isAncestorOf(run.Keyboard()));
    QVERIFY(test->findChild<QLabel*>(QStringLiteral("Label13"))
                ->text()
                .endsWith(QStringLiteral("\nПетрова Анна (8a)")));

    ModalAnswerer answerer({QStringLiteral("Да")});
    run.Press(Qt::Key_Escape);
    QTRY_VERIFY(results->isVisible());
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(test->isHidden());
    QCOMPARE(results->geometry(), inset);
    QCOMPARE(run.WindowTitle(), results->windowTitle());
    QVERIFY(results->isAncestorOf(run.Keyboard()));

    results->Button1->setFocus(Qt::TabFocusReason);
    run.Press(Qt::Key_Return);
    QVERIFY(results->isHidden());
    QCOMPARE(run.WindowTitle(), run.program.Title().windowTitle());
    QCOMPARE(run.Keyboard(), &run.program.Title());
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&run.program.Title()});

    // The next pupil starts afresh.
    run.Press(Qt::Key_Space);
    QVERIFY(registration->isVisible());
}

void ProgramTest::shouldKeepTheKeyboardWithTheScreenInFront_data() {
    QTest::addColumn<bool>("resultsUp");
    QTest::newRow("a test runs") << false;
    QTest::newRow("its results are up") << true;
}

// A click on the title screen's margin, keys after it, and keys that a control lets through to
// the title screen neither open the registration nor ask whether to end the program: the screen
// in front keeps the keyboard.
void ProgramTest::shouldKeepTheKeyboardWithTheScreenInFront() {
    QFETCH(bool, resultsUp);
    Running run;
    run.ChooseAPupil();
    auto* test = run.Find<TTest>();
    QVERIFY(test->isVisible());
    if (resultsUp) {
        ModalAnswerer yes({QStringLiteral("Да")});
        run.Press(Qt::Key_Escape);
        QTRY_VERIFY(run.Find<TForm1>()->isVisible());
    }
    QWidget* front = resultsUp ? static_cast<QWidget*>(run.Find<TForm1>()) : test;

    ModalAnswerer answerer;
    QTest::mouseClick(&run.program.Title(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(front->isAncestorOf(run.Keyboard()));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_F5, Qt::Key_Escape})
        QTest::keyClick(&run.program.Title(), key);
    if (resultsUp) // Esc on the focus catcher is let through by the button
        run.Press(Qt::Key_Escape);
    QTest::qWait(50);
    QCOMPARE(answerer.texts, QStringList());
    QVERIFY(run.Find<Tkto>()->isHidden());
    QVERIFY(front->isVisible());
    QVERIFY(front->isAncestorOf(run.Keyboard()));
    QCOMPARE(run.WindowTitle(), front->windowTitle());
}

// Esc in the names list brings the title screen in front and leaves the registration open
// behind it: out of sight inside the window, not closed, and back at the next key.
void ProgramTest::shouldHideARegistrationLeftOpenBehindTheTitle() {
    Running run;
    auto* registration = run.Find<Tkto>();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return})
        run.Press(key);
    auto* names = registration->findChild<NamesList*>(QStringLiteral("ListBox1"));
    QCOMPARE(run.Keyboard(), names);
    QCOMPARE(names->count(), 2);

    run.Press(Qt::Key_Escape);
    QVERIFY(registration->isHidden());
    QCOMPARE(names->count(), 2); // hidden, not closed: closing would empty it
    QCOMPARE(run.Keyboard(), &run.program.Title());
    QCOMPARE(run.WindowTitle(), run.program.Title().windowTitle());

    run.Press(Qt::Key_A);
    QVERIFY(registration->isVisible());
    QVERIFY(registration->isAncestorOf(run.Keyboard()));
}

// The title screen animates around a screen in front of it and leaves that screen alone: each
// screen paints its own background, so the ticks paint the uncovered part of the frame, neither
// the screen over the rest of it nor the running line's band, which the screen covers whole.
void ProgramTest::shouldLeaveTheScreenInFrontAloneAtTicks() {
    Running run;
    TForm0& title = run.program.Title();
    title.Timer2->stop();
    run.Press(Qt::Key_Space);
    auto* registration = run.Find<Tkto>();
    QVERIFY(registration->isVisible());
    PaintCounter screenPaints, framePaints, bandPaints;
    registration->installEventFilter(&screenPaints);
    for (TitleFrameStrip* strip : title.findChildren<TitleFrameStrip*>())
        strip->installEventFilter(&framePaints);
    title.findChild<TitleTickerBand*>()->installEventFilter(&bandPaints);
    for (int tick = 0; tick < 20; ++tick) {
        title.Timer2Timer();
        QCoreApplication::processEvents();
    }
    QCOMPARE(screenPaints.paints, 0);
    QCOMPARE(bandPaints.paints, 0);
    QVERIFY(framePaints.paints >= 20);
}

// The style draws focus frames once keys have moved the focus. Each screen was a window of its
// own that kept that to itself: the test screen comes up without frames after a registration
// worked by keys, and the registration has them again when it comes back.
void ProgramTest::shouldKeepEachScreensFocusFrameToItself() {
    Running run;
    const auto framesShown = [&run] {
        return run.program.Title().testAttribute(Qt::WA_KeyboardFocusChange);
    };
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return})
        run.Press(key);
    QVERIFY(framesShown()); // Enter moved the focus to the names
    run.Press(Qt::Key_Escape);
    QVERIFY(!framesShown());
    run.Press(Qt::Key_Space);
    QVERIFY(framesShown());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return})
        run.Press(key);
    QVERIFY(run.Find<TTest>()->isVisible());
    QVERIFY(!framesShown());
}

void ProgramTest::shouldAskWhetherAStoppedTestGoesOn_data() {
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes: the same task comes back") << true;
    QTest::newRow("No: the test is recorded as stopped") << false;
}

// The program is stopped in the middle of a test, as a power cut stops it: nothing is saved on
// the way out. Started again in the same folder it asks about that pupil before anything else.
void ProgramTest::shouldAskWhetherAStoppedTestGoesOn() {
    QFETCH(bool, goOn);
    ClassroomFolder folder;
    QString taskText;
    {
        Started first(folder.Path());
        first.ChooseAPupil();
        auto* test = first.Find<TTest>();
        QVERIFY(test->isVisible());
        taskText = test->Label10->text();
        QTRY_VERIFY(QFile::exists(CheckpointPath(folder.Path())));
    }

    ModalAnswerer answerer({goOn ? QStringLiteral("Да") : QStringLiteral("Нет")});
    Started again(folder.Path());
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("Петрова Анна (8a)")));
    QVERIFY(answerer.texts.first().contains(QStringLiteral("Осталось времени: 10 мин 0 с")));
    auto* test = again.Find<TTest>();
    auto* results = again.Find<TForm1>();
    if (goOn) {
        QTRY_VERIFY(test->isVisible());
        QCOMPARE(test->Label10->text(), taskText);
        QVERIFY(test->isAncestorOf(again.Keyboard()));
        QVERIFY(test->Label13->text().endsWith(QStringLiteral("\nПетрова Анна (8a)")));
        return;
    }
    QTRY_VERIFY(results->isVisible());
    // Written by the files' thread, which the results screen does not wait for.
    QTRY_VERIFY(QFile::exists(QDir(folder.Path()).filePath(ResultsFileName(ThisComputer::Name()))));
    QCOMPARE(
        results->ListBox1->findItems(RussianTexts().engine.stoppedLine, Qt::MatchExactly).size(),
        1);
    results->Button1->setFocus(Qt::TabFocusReason);
    again.Press(Qt::Key_Return);
    QTRY_VERIFY(results->isHidden());
    QFile protocol(QDir(folder.Path()).filePath(QStringLiteral("Protokol")));
    QVERIFY(protocol.open(QIODevice::ReadOnly));
    QVERIFY(Windows1251::Decode(protocol.readAll()).contains(RussianTexts().engine.stoppedLine));
    // Recorded and saved, the stopped test is not offered again.
    QVERIFY(!QFile::exists(CheckpointPath(folder.Path())));
}

// A checkpoint that is not whole is set aside under another name, the teacher is told, and the
// lesson goes on as usual.
void ProgramTest::shouldSetAsideWhatCannotGoOn() {
    ClassroomFolder folder;
    // Left by a run that has ended: its lock file stands, and nobody holds the lock.
    const QString name =
        CheckpointNames::CheckpointName(ThisComputer::Name(), CheckpointNames::NewRun());
    QFile damaged(QDir(folder.Path()).filePath(name));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("termiko-checkpoint 2\nedition ru\n");
    damaged.close();
    QFile lock(QDir(folder.Path()).filePath(CheckpointNames::LockName(name)));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    ModalAnswerer answerer;
    Started again(folder.Path());
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().startsWith(
        QStringLiteral("Сохранённый незаконченный тест нельзя продолжить")));
    QVERIFY(!QFile::exists(CheckpointPath(folder.Path())));
    QCOMPARE(QDir(folder.Path()).entryList({name + QLatin1Char('*')}, QDir::Files).size(), 1);
    QVERIFY(answerer.texts.first().contains(
        QDir(folder.Path())
            .entryList({QStringLiteral("*.termiko-checkpoint*")}, QDir::Files)
            .first()));
    again.Press(Qt::Key_Space);
    QVERIFY(again.Find<Tkto>()->isVisible());
}

// The share may take seconds to say that a checkpoint is written: the pupil sees the next task at
// once all the same, and the checkpoint follows when the share is done.
void ProgramTest::shouldShowTheNextTaskWhileTheShareIsSlow() {
    Running run;
    run.ChooseAPupil();
    auto* test = run.Find<TTest>();
    QVERIFY(test->isVisible());
    QTRY_VERIFY(QFile::exists(CheckpointPath(run.Path())));
    run.program.Files().Run([](DataFileWriter&, CheckpointFile&) {});
    const QByteArray beforeNext = FileBytes(CheckpointPath(run.Path()));

    QSemaphore started;
    QSemaphore share;
    run.program.Files().Post([&](DataFileWriter&, CheckpointFile&) {
        started.release();
        share.acquire();
    });
    started.acquire();
    bool painted = false;
    PaintWatcher watcher([&] { painted = true; });
    test->Label10->installEventFilter(&watcher);
    const QString before = test->Label10->text();
    test->Button1Click();
    QTRY_VERIFY(painted);
    QVERIFY(test->Label10->text() != before);
    QCOMPARE(FileBytes(CheckpointPath(run.Path())), beforeNext);

    share.release();
    QTRY_VERIFY(FileBytes(CheckpointPath(run.Path())) != beforeNext);
}

// Two computers cloned from one disk image bear one name and share the classroom's folder: the
// next pupil on the second is never offered the test running on the first, which goes on and
// ends as usual.
void ProgramTest::shouldLeaveTheTestOfAComputerOfTheSameNameAlone() {
    ClassroomFolder folder;
    Started first(folder.Path());
    first.ChooseAPupil();
    first.program.Files().Run([](DataFileWriter&, CheckpointFile&) {});
    const QString running = CheckpointPath(folder.Path());
    QVERIFY(!running.isEmpty());

    ModalAnswerer answerer;
    Started second(folder.Path());
    second.Press(Qt::Key_Space);
    QTRY_VERIFY(second.Find<Tkto>()->isVisible());
    QCOMPARE(answerer.texts, QStringList());
    QVERIFY(QFile::exists(running));
    QVERIFY(first.Find<TTest>()->engine().IsRunning());
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"

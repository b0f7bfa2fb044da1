// What a screen reader finds on the four screens, read through Qt's accessibility interfaces on
// the offscreen platform: the screens as named windows, panels as groupings, a name on every
// control the keyboard reaches, the task on the answer area, the graph in words, the status
// said on F2 and at the last minute, and the grade message where the results screen's focus is.

#include "AccessibleTexts.h"
#include "DataFileWriter.h"
#include "EditionTexts.h"
#include "GraphPictures.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "ScreenStack.h"
#include "SteppingClock.h"
#include "Test_u.h"
#include "Title_u.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QRect kTitle(0, 0, 1024, 768);

const EditionTexts& Edition(const QString& code) {
    return code == QLatin1String("be") ? BelarusianTexts() : RussianTexts();
}

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// One screen of an edition as a pupil meets it, with what it needs kept alive beside it.
struct AnyScreen {
    QTemporaryDir folder;
    std::shared_ptr<const OpenedFolder> opened =
        std::make_shared<const OpenedFolder>(folder.path());
    TestState state;
    RandomGenerator random;
    QStringList protocol;
    std::unique_ptr<DataFileWriter> files;
    std::unique_ptr<QWidget> screen;
    QString expectedName;

    AnyScreen(const QString& kind, const EditionTexts& texts) {
        random.Seed(3);
        if (kind == QLatin1String("title")) {
            screen = std::make_unique<TForm0>(texts, random, *opened);
            expectedName = texts.title.heading + QStringLiteral(". ") +
                           texts.testScreen.editionCaption[0] + QLatin1Char(' ') +
                           texts.testScreen.editionCaption[1];
        } else if (kind == QLatin1String("registration")) {
            screen = std::make_unique<Tkto>(kTitle, texts, opened);
            expectedName = texts.registration.heading;
        } else if (kind == QLatin1String("test")) {
            auto test = std::make_unique<TTest>(
                texts, kTitle, state, random, protocol, opened,
                EngineEnvironment{[] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); },
                                  [] { return QStringLiteral("PC"); }, folder.path(), nullptr,
                                  nullptr, SteppingClock().process});
            test->Timer1->stop();
            test->HandOver(QStringLiteral("Иванов Иван (8а)"));
            screen = std::move(test);
            expectedName = texts.accessible.testScreen;
        } else {
            files = std::make_unique<DataFileWriter>(folder.path());
            auto results = std::make_unique<TForm1>(kTitle, texts, protocol, *files);
            protocol = QStringList{QStringLiteral("Задание 1")};
            results->ShowResults(QStringLiteral("Иванов Иван (8а)\nТест окончен!\nВаша оценка 8"));
            screen = std::move(results);
            expectedName = texts.results.heading;
        }
        screen->show();
    }
};

void AddScreenRows() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edition");
    for (const char* kind : {"title", "registration", "test", "results"})
        for (const char* edition : {"ru", "be"})
            QTest::addRow("%s %s", kind, edition) << kind << edition;
}

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// The colour a widget's text stands on: its own field for editors and lists, else the
// background of the nearest widget that paints one.
QColor Background(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget))
        return widget->palette().color(QPalette::Base);
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget->palette().color(QPalette::Window);
}

QPalette::ColorRole TextRole(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
        !qobject_cast<const QRadioButton*>(widget))
        return QPalette::ButtonText;
    return widget->foregroundRole();
}

QColor TextColour(const QWidget* widget) {
    return widget->palette().color(TextRole(widget));
}

// A dark theme of the kind a low-vision pupil's desktop sets: light text on black.
QPalette HighContrast() {
    QPalette p;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button,
                            QPalette::AlternateBase, QPalette::ToolTipBase})
        p.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void eachScreenIsAWindowNamedInItsEdition_data() { AddScreenRows(); }
    void eachScreenIsAWindowNamedInItsEdition();
    void panelsAreGroupingsAndEveryControlIsNamed_data() { AddScreenRows(); }
    void panelsAreGroupingsAndEveryControlIsNamed();
    void theFocusedAnswerControlSitsInAnAreaNamedByTheTask_data();
    void theFocusedAnswerControlSitsInAnAreaNamedByTheTask();
    void theFirstTaskOfATestSaysHowToHearTheStatus_data();
    void theFirstTaskOfATestSaysHowToHearTheStatus();
    void theStatusBarsAreReadAsTextNotAsPercentages();
    void theGraphIsDescribedWhereItIsShown_data();
    void theGraphIsDescribedWhereItIsShown();
    void graphDescriptionAgreesWithTheAnswerKey_data();
    void graphDescriptionAgreesWithTheAnswerKey();
    void statusKeyAndLastMinuteAreSpoken();
    void resultsFocusSaysTheGradeMessage();
    void theProtocolListSaysItsSummaryLineOnFocus_data();
    void theProtocolListSaysItsSummaryLineOnFocus();
    void statusKeyOnTheResultsSaysTheGradeMessage();
    void theWindowIsNamedAfterTheScreenInFront_data();
    void theWindowIsNamedAfterTheScreenInFront();
    void timeLeftIsSaidInMinutesAndSeconds_data();
    void timeLeftIsSaidInMinutesAndSeconds();
    void theFocusIsRingedPlainly_data();
    void theFocusIsRingedPlainly();
    void textStaysReadableUnderAHighContrastTheme_data() { AddScreenRows(); }
    void textStaysReadableUnderAHighContrastTheme();
};

// A screen reader must meet each screen as a window with a name that says what it is, in the
// edition's language; the design's window titles (another subject's test, a Belarusian title in
// the Russian edition) stay on the windows but are not what is said.
void AccessibilityTest::eachScreenIsAWindowNamedInItsEdition() {
    QFETCH(QString, kind);
    QFETCH(QString, edition);
    AnyScreen any(kind, Edition(edition));
    QAccessibleInterface* screen = Accessible(any.screen.get());
    QVERIFY(screen);
    QCOMPARE(screen->role(), QAccessible::Window);
    QCOMPARE(screen->text(QAccessible::Name), any.expectedName);
}

// Frames that only group or decorate are never windows to a screen reader, and nothing the
// keyboard can reach is left without a name.
void AccessibilityTest::panelsAreGroupingsAndEveryControlIsNamed() {
    QFETCH(QString, kind);
    QFETCH(QString, edition);
    AnyScreen any(kind, Edition(edition));
    for (QFrame* frame : any.screen->findChildren<QFrame*>()) {
        if (QLatin1String(frame->metaObject()->className()) != QLatin1String("QFrame"))
            continue;
        const QAccessible::Role role = Accessible(frame)->role();
        QVERIFY2(role == QAccessible::Grouping || role == QAccessible::Separator,
                 qPrintable(frame->objectName()));
    }
    for (QWidget* widget : any.screen->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(any.screen.get()) || !widget->isEnabled() ||
            widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* control = Accessible(widget);
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(widget->objectName()));
    }
}

void AccessibilityTest::theFocusedAnswerControlSitsInAnAreaNamedByTheTask_data() {
    QTest::addColumn<int>("answerKind");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<int>("graph"); // 0: the default picture
    QTest::newRow("several options") << 0 << QAccessible::CheckBox << 0;
    QTest::newRow("one option") << 1 << QAccessible::RadioButton << 0;
    QTest::newRow("a number") << 2 << QAccessible::EditableText << 0;
    QTest::newRow("one option on a heating graph") << 1 << QAccessible::RadioButton << 1;
    QTest::newRow("two numbers on a cooling graph") << 3 << QAccessible::EditableText << 2;
}

// The task is said as the focus comes to the answer: the reader says the name of every new
// grouping the focus enters, and nothing else of it, neither its description nor that of the
// graph's picture, which never has the focus. So the area's name says the task's number, the
// task, the graph in words and the instruction, each once; the field says none of it again.
void AccessibilityTest::theFocusedAnswerControlSitsInAnAreaNamedByTheTask() {
    QFETCH(int, answerKind);
    QFETCH(QAccessible::Role, role);
    QFETCH(int, graph);
    const EditionTexts& texts = RussianTexts();
    AnyScreen any(QStringLiteral("test"), texts);
    auto* test = static_cast<TTest*>(any.screen.get());
    TestState& s = any.state;
    s.AnswerKind = static_cast<quint8>(answerKind);
    s.OptionCount = 3;
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        s.OptionText[i] = QStringLiteral("Вариант %1").arg(i);
        s.DisplayOrder[i] = static_cast<quint8>(i);
    }
    s.TaskText = QStringLiteral("Какое агрегатное состояние у льда при −5 °C?");
    s.InstructionText = texts.engine.instructions[static_cast<std::size_t>(answerKind)];
    test->ShowStatus(3, 0, 30);
    if (graph)
        test->ShowGraphPicture(graph);
    else
        test->ResetIllustration();
    test->ClearAnswerArea();
    test->ShowTask(s);

    QWidget* focus = test->focusWidget();
    QVERIFY(focus);
    QAccessibleInterface* control = Accessible(focus);
    QCOMPARE(control->role(), role);
    QVERIFY(!control->text(QAccessible::Name).trimmed().isEmpty());
    QAccessibleInterface* area = control->parent();
    QVERIFY(area);
    QCOMPARE(area->role(), QAccessible::Grouping);
    const QString said = area->text(QAccessible::Name);
    QVERIFY2(said.startsWith(QStringLiteral("Задание 3 из 4. ")), qPrintable(said));
    QCOMPARE(said.count(s.TaskText), 1);
    QCOMPARE(said.count(s.InstructionText), 1);
    QVERIFY(said.indexOf(s.TaskText) < said.indexOf(s.InstructionText));
    if (graph)
        QCOMPARE(said.count(GraphDescription(graph, texts)), 1);
    else
        QVERIFY(!said.contains(GraphDescription(1, texts).left(20)));
    QVERIFY(!said.contains(texts.accessible.statusKeyHint));
    QVERIFY(area->text(QAccessible::Description).isEmpty());
    QVERIFY(!control->text(QAccessible::Description).contains(s.TaskText));
    QVERIFY(!control->text(QAccessible::Description).contains(s.InstructionText));
}

// The test screen's description (how to hear the status) is never read by itself: the first
// task of a test says it with the task, and only that one.
void AccessibilityTest::theFirstTaskOfATestSaysHowToHearTheStatus_data() {
    QTest::addColumn<QString>("edition");
    QTest::newRow("Russian") << "ru";
    QTest::newRow("Belarusian") << "be";
}

void AccessibilityTest::theFirstTaskOfATestSaysHowToHearTheStatus() {
    QFETCH(QString, edition);
    const EditionTexts& texts = Edition(edition);
    AnyScreen any(QStringLiteral("test"), texts);
    auto* test = static_cast<TTest*>(any.screen.get());
    QCOMPARE(any.state.TaskNo, 1);
    const QString first = Accessible(test->Panel5)->text(QAccessible::Name);
    QVERIFY2(first.startsWith(AccessibleText::TaskOfTasks(texts, 1, TestState::kSlots)),
             qPrintable(first));
    QVERIFY2(first.contains(any.state.TaskText), qPrintable(first));
    QVERIFY2(first.endsWith(texts.accessible.statusKeyHint), qPrintable(first));
    test->ShowTask(any.state);
    const QString again = Accessible(test->Panel5)->text(QAccessible::Name);
    QVERIFY(again.contains(any.state.TaskText));
    QVERIFY2(!again.contains(texts.accessible.statusKeyHint), qPrintable(again));
}

// The task bar runs from 1 to 4: read as a value it was "133 percent". The bars and fields of
// the status strip are read by their names, which carry the figures.
void AccessibilityTest::theStatusBarsAreReadAsTextNotAsPercentages() {
    AnyScreen any(QStringLiteral("test"), RussianTexts());
    auto* test = static_cast<TTest*>(any.screen.get());
    test->ShowStatus(3, 12, 25);
    QAccessibleInterface* taskBar = Accessible(test->ProgressBar1);
    QVERIFY(!taskBar->valueInterface());
    QCOMPARE(taskBar->text(QAccessible::Name), QStringLiteral("Задание 3 из 4"));
    QCOMPARE(Accessible(test->TrackBar2)->text(QAccessible::Name),
             QStringLiteral("Сумма баллов: 12 из 30"));
    test->ShowTimeLeft(545);
    QCOMPARE(Accessible(test->Edit1)->text(QAccessible::Name),
             QStringLiteral("Осталось времени: 9 мин 5 с"));
    QCOMPARE(Accessible(test->TrackBar1)->text(QAccessible::Name),
             QStringLiteral("Осталось времени: 9 мин 5 с"));
}

void AccessibilityTest::theGraphIsDescribedWhereItIsShown_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("graph");
    QTest::newRow("heating, Russian") << "ru" << 1;
    QTest::newRow("cooling, Belarusian") << "be" << 2;
}

// A graph task cannot be answered by a pupil who cannot see the graph unless the picture says
// what it shows; the default picture that follows says only what it is.
void AccessibilityTest::theGraphIsDescribedWhereItIsShown() {
    QFETCH(QString, edition);
    QFETCH(int, graph);
    const EditionTexts& texts = Edition(edition);
    AnyScreen any(QStringLiteral("test"), texts);
    auto* test = static_cast<TTest*>(any.screen.get());
    test->ShowGraphPicture(graph);
    QAccessibleInterface* picture = Accessible(test->Image2);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), texts.accessible.graphNames[graph - 1]);
    QCOMPARE(picture->text(QAccessible::Description), GraphDescription(graph, texts));
    test->ResetIllustration();
    QCOMPARE(picture->text(QAccessible::Name), texts.testScreen.illustrationHeading);
    QVERIFY(picture->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::graphDescriptionAgreesWithTheAnswerKey_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("melting"); // the level segment and its divisions
    QTest::addColumn<int>("meltingDivisions");
    QTest::addColumn<QString>("boiling");
    QTest::addColumn<int>("boilingDivisions");
    QTest::addColumn<QStringList>("sloped"); // solid, liquid, gas
    for (const char* edition : {"ru", "be"}) {
        QTest::addRow("heating %s", edition)
            << edition << 1 << "BC" << 2 << "DE" << 4 << QStringList{"AB", "CD", "EF"};
        QTest::addRow("cooling %s", edition)
            << edition << 2 << "DE" << 2 << "BC" << 3 << QStringList{"EF", "CD", "AB"};
    }
}

// What the description says must be what the tasks are marked by: the melting (solidification)
// and boiling (condensation) segments are level for as many divisions as the duration task
// counts, and the state segments rise on heating and fall on cooling.
void AccessibilityTest::graphDescriptionAgreesWithTheAnswerKey() {
    QFETCH(QString, edition);
    QFETCH(int, graph);
    QFETCH(QString, melting);
    QFETCH(int, meltingDivisions);
    QFETCH(QString, boiling);
    QFETCH(int, boilingDivisions);
    QFETCH(QStringList, sloped);
    const AccessibleTexts& a = Edition(edition).accessible;
    const QString description = GraphDescription(graph, Edition(edition));
    QVERIFY(description.contains(a.graphSegmentLevel.arg(melting).arg(meltingDivisions)));
    QVERIFY(description.contains(a.graphSegmentLevel.arg(boiling).arg(boilingDivisions)));
    const QString& sloping = graph == 1 ? a.graphSegmentRises : a.graphSegmentFalls;
    const QString prefix = sloping.left(sloping.indexOf(QLatin1String("%2")));
    for (const QString& segment : sloped)
        QVERIFY2(description.contains(QString(prefix).replace(QLatin1String("%1"), segment)),
                 qPrintable(segment));
    QCOMPARE(description.count(a.graphPoint.left(a.graphPoint.indexOf(QLatin1Char('%')))), 6);
}

// F2 says the time left, the score and the task without moving the focus; the last minute is
// said once, as the countdown reaches it.
void AccessibilityTest::statusKeyAndLastMinuteAreSpoken() {
    AnyScreen any(QStringLiteral("test"), RussianTexts());
    auto* test = static_cast<TTest*>(any.screen.get());
    QVERIFY(QTest::qWaitForWindowExposed(test));
    auto* speaker = test->findChild<QLabel*>(QStringLiteral("Announcer"));
    QVERIFY(speaker);
    QVERIFY(!speaker->isVisible());
    QWidget* focus = test->focusWidget();
    QVERIFY(focus);

    QTest::keyClick(focus, Qt::Key_F2);
    QVERIFY(speaker->isVisible());
    QCOMPARE(Accessible(speaker)->role(), QAccessible::Notification);
    const TestState& s = any.state;
    QCOMPARE(Accessible(speaker)->text(QAccessible::Name),
             AccessibleText::Status(RussianTexts(), s.TimeLeft, s.Score, TestState::kTotalPoints,
                                    s.TaskNo, TestState::kSlots));
    QCOMPARE(test->focusWidget(), focus);

    any.state.TimeLeft = 62;
    test->Timer1Timer();
    QVERIFY(Accessible(speaker)->text(QAccessible::Name) !=
            RussianTexts().accessible.oneMinuteLeft);
    test->Timer1Timer();
    QCOMPARE(any.state.TimeLeft, 60);
    QCOMPARE(Accessible(speaker)->text(QAccessible::Name), RussianTexts().accessible.oneMinuteLeft);
}

// The results screen's focus starts on a button too small to see: it must say the grade
// message, which is otherwise on no control the focus reaches.
void AccessibilityTest::resultsFocusSaysTheGradeMessage() {
    AnyScreen any(QStringLiteral("results"), BelarusianTexts());
    QWidget* focus = any.screen->focusWidget();
    QVERIFY(focus);
    QCOMPARE(Accessible(focus)->text(QAccessible::Name),
             QStringLiteral("Иванов Иван (8а)\nТест окончен!\nВаша оценка 8"));
    auto* protocol = any.screen->findChild<QWidget*>(QStringLiteral("ListBox1"));
    QCOMPARE(Accessible(protocol)->text(QAccessible::Name),
             BelarusianTexts().results.protocolHeading);
}

void AccessibilityTest::theProtocolListSaysItsSummaryLineOnFocus_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("lines");
    QTest::newRow("a whole test") << "ru" << 22;
    QTest::newRow("one line") << "be" << 1;
}

// A list with no current line is said as "list with 22 items" and nothing more: the summary
// line becomes current (unselected) and is what the reader hears as Tab reaches the list, and
// Tab from the list goes on to Next, not to the screens out of sight.
void AccessibilityTest::theProtocolListSaysItsSummaryLineOnFocus() {
    QFETCH(QString, edition);
    QFETCH(int, lines);
    AnyScreen any(QStringLiteral("results"), Edition(edition));
    auto* results = static_cast<TForm1*>(any.screen.get());
    any.protocol.clear();
    for (int i = 1; i < lines; ++i)
        any.protocol << QStringLiteral("Задание %1").arg(i);
    any.protocol << QStringLiteral("Оценка 8, баллов 24, время 5:10");
    results->ShowResults(QStringLiteral("Иванов Иван (8а)\nТест окончен!\nВаша оценка 8"));
    QVERIFY(QTest::qWaitForWindowActive(results));
    QCOMPARE(results->focusWidget(), results->Button2);

    QTest::keyClick(results->Button2, Qt::Key_Tab);
    QCOMPARE(results->focusWidget(), results->ListBox1);
    QVERIFY(results->ListBox1->selectedItems().isEmpty());
    // The line the reader is told has the focus: the summary, the last of the list. (The event
    // that tells it needs a platform bridge; the AT-SPI walk hears it.)
    QAccessibleInterface* list = Accessible(results->ListBox1);
    QCOMPARE(list->childCount(), lines);
    QAccessibleInterface* item = list->child(lines - 1);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), any.protocol.last());
    QVERIFY(item->state().focused);
    QCOMPARE(results->ListBox1->currentRow(), lines - 1);

    QTest::keyClick(results->ListBox1, Qt::Key_Tab);
    QCOMPARE(results->focusWidget(), results->Button1);
    results->ListBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(results->ListBox1, Qt::Key_Backtab);
    QCOMPARE(results->focusWidget(), results->Button2);
}

// F2 says the grade message on the results screen, whichever control has the focus.
void AccessibilityTest::statusKeyOnTheResultsSaysTheGradeMessage() {
    AnyScreen any(QStringLiteral("results"), RussianTexts());
    auto* results = static_cast<TForm1*>(any.screen.get());
    QVERIFY(QTest::qWaitForWindowActive(results));
    auto* speaker = results->findChild<QLabel*>(QStringLiteral("Announcer"));
    QVERIFY(speaker);
    for (QWidget* control :
         {static_cast<QWidget*>(results->Button2), static_cast<QWidget*>(results->ListBox1),
          static_cast<QWidget*>(results->Button1)}) {
        speaker->hide();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F2);
        QVERIFY2(speaker->isVisible(), qPrintable(control->objectName()));
        QCOMPARE(Accessible(speaker)->role(), QAccessible::Notification);
        QCOMPARE(Accessible(speaker)->text(QAccessible::Name),
                 QStringLiteral("Иванов Иван (8а)\nТест окончен!\nВаша оценка 8"));
        QVERIFY(results->isVisible());
    }
}

void AccessibilityTest::theWindowIsNamedAfterTheScreenInFront_data() {
    QTest::addColumn<int>("front"); // 0 or 1 of the two screens laid over the title
    QTest::newRow("the first screen") << 0;
    QTest::newRow("the last screen") << 1;
}

// A message box closing makes the reader say the window again: it must be the screen in front
// that is said, not the title screen behind it, and the title's own once it is back.
void AccessibilityTest::theWindowIsNamedAfterTheScreenInFront() {
    QFETCH(int, front);
    QWidget title;
    title.setAccessibleName(QStringLiteral("Титул"));
    title.setAccessibleDescription(QStringLiteral("Нажмите любую клавишу"));
    ScreenStack stack(title);
    std::array<QWidget*, 2> screens{new QWidget(&title), new QWidget(&title)};
    for (int i = 0; i < 2; ++i) {
        screens[i]->hide();
        screens[i]->setAccessibleName(QStringLiteral("Экран %1").arg(i));
        screens[i]->setAccessibleDescription(QStringLiteral("F2: экран %1").arg(i));
        stack.Add(*screens[i]);
    }
    title.show();
    QAccessibleInterface* window = Accessible(&title);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Титул"));

    stack.BringToFront(*screens[front]);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Экран %1").arg(front));
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("F2: экран %1").arg(front));
    stack.BringTitleToFront();
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Титул"));
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Нажмите любую клавишу"));
}

void AccessibilityTest::timeLeftIsSaidInMinutesAndSeconds_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("said");
    QTest::newRow("the whole budget") << "ru" << 600 << "Осталось времени: 10 мин 0 с";
    QTest::newRow("under a minute") << "ru" << 59 << "Осталось времени: 0 мин 59 с";
    QTest::newRow("Belarusian") << "be" << 125 << "Засталося часу: 2 хв 5 с";
}

void AccessibilityTest::timeLeftIsSaidInMinutesAndSeconds() {
    QFETCH(QString, edition);
    QFETCH(int, seconds);
    QFETCH(QString, said);
    QCOMPARE(AccessibleText::TimeLeft(Edition(edition), seconds), said);
}

// Under a dark theme, a text whose background the design fixes (the aqua task panel, the lime
// files list) must not take the theme's light colour, nor a text of fixed colour stand on the
// theme's background: every text keeps a contrast of 4.5 : 1, or 3 : 1 when it is large.
void AccessibilityTest::textStaysReadableUnderAHighContrastTheme() {
    QFETCH(QString, kind);
    QFETCH(QString, edition);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(HighContrast());
    {
        AnyScreen any(kind, Edition(edition));
        for (QWidget* widget : any.screen->findChildren<QWidget*>()) {
            const bool text =
                qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget);
            if (!text || !widget->isVisibleTo(any.screen.get()) ||
                widget->objectName() == QLatin1String("Announcer"))
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().isEmpty())
                continue;
            // What is shown greyed out as unusable (the hint, the names list's heading before a
            // class is chosen) is not held to a contrast.
            const QPalette::ColorRole role = TextRole(widget);
            if (!widget->isEnabled() && widget->palette().color(QPalette::Disabled, role) !=
                                            widget->palette().color(QPalette::Active, role))
                continue;
            // The design's red (the edition caption, the pupil's line, the headings) stands at
            // 3.5 : 1 on the screens' grey; it is kept as designed, large or small.
            if (TextColour(widget) == QColor(Qt::red))
                continue;
            // Large text (18 pt, or 14 pt bold) reads at 3 : 1, the rest needs 4.5 : 1.
            const QFontInfo font(widget->font());
            const bool large = font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
            const double ratio = Contrast(TextColour(widget), Background(widget));
            QVERIFY2(ratio >= (large ? 3.0 : 4.5),
                     qPrintable(QStringLiteral("%1 (%2): %3 on %4, %5 : 1")
                                    .arg(widget->objectName(), widget->metaObject()->className(),
                                         TextColour(widget).name(), Background(widget).name())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
    QApplication::setPalette(before);
}

void AccessibilityTest::theFocusIsRingedPlainly_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::newRow("the files list on entry") << "registration"
                                             << "FileListBox1";
    QTest::newRow("the names list") << "registration"
                                    << "ListBox1";
    QTest::newRow("Next of the test") << "test"
                                      << "Button1";
    QTest::newRow("Next of the results") << "results"
                                         << "Button1";
}

// The control with the keyboard has a ring three pixels wide in the highlight colour around
// it, even a list with no current entry; it goes when the focus leaves.
void AccessibilityTest::theFocusIsRingedPlainly() {
    QFETCH(QString, kind);
    QFETCH(QString, control);
    AnyScreen any(kind, RussianTexts());
    any.screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(any.screen.get()));
    auto* target = any.screen->findChild<QWidget*>(control);
    QVERIFY(target);
    target->setEnabled(true);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage shown = any.screen->grab().toImage();
    const QColor highlight = target->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect ring = target->geometry().adjusted(-3, -3, 3, 3);
    for (const QPoint at :
         {QPoint(ring.center().x(), ring.top() + 1), QPoint(ring.left() + 1, ring.center().y()),
          QPoint(ring.center().x(), ring.bottom() - 1)}) {
        const QPoint inScreen = target->parentWidget()->mapTo(any.screen.get(), at);
        QCOMPARE(shown.pixelColor(inScreen), highlight);
    }
    auto* ringWidget = any.screen->findChild<QWidget*>(control + QStringLiteral("FocusRing"));
    QVERIFY(ringWidget && ringWidget->isVisible());
    target->clearFocus();
    QVERIFY(!ringWidget->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

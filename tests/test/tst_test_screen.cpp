// The real test screen on the offscreen platform: its controls, the answer area's keys, the
// number fields, Enter and Esc, the countdown and the status strip, driven with key events.

#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "PaintCounter.h"
#include "ReplacedFolder.h"
#include "SteppingClock.h"
#include "Test_u.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

const QRect kTitle(0, 0, 800, 600);
const QString kPupil = QStringLiteral("Иванов Иван (8а)");

// One test screen with its own state, protocol and working folder. The real countdown timer
// is stopped: the tests tick it by hand, and every tick is a second of the countdown's clock.
struct Rig {
    explicit Rig(const EditionTexts& texts = RussianTexts(), quint32 seed = 1)
        : screen(texts, kTitle, state, random, protocol, folder, Environment(dir.path())) {
        random.Seed(seed);
        screen.Timer1->stop();
    }

    static EngineEnvironment Environment(const QString& folder) {
        EngineEnvironment e{[] { return QDateTime(QDate(2002, 5, 7), QTime(9, 5)); },
                            [] { return QStringLiteral("PC"); }, folder};
        e.countdownClock = SteppingClock().process;
        return e;
    }

    // Hands a pupil over and lets the activation start the test.
    void Start() {
        screen.HandOver(kPupil);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(state.TestStarted);
        screen.Timer1->stop();
    }

    // Puts a task of the given kind on screen, as the engine does after a generator.
    void Show(int kind, int optionCount = 3) {
        state.AnswerKind = kind;
        state.OptionCount = optionCount;
        for (int i = 1; i <= TestState::kMaxOptions; ++i) {
            state.OptionText[i] = QStringLiteral("Вариант %1").arg(i);
            state.DisplayOrder[i] = static_cast<quint8>(i);
        }
        state.TaskText = QStringLiteral("Задача");
        screen.ClearAnswerArea();
        screen.ShowTask(state);
    }

    template <typename T> T* Find(const QString& name) { return screen.findChild<T*>(name); }
    QCheckBox* CheckBox(int p) { return Find<QCheckBox>(QStringLiteral("CheckBox%1").arg(p)); }
    QRadioButton* Radio(int p) {
        return Find<QRadioButton>(QStringLiteral("RadioButton%1").arg(p));
    }
    QLineEdit* NumEdit(int i) { return Find<QLineEdit>(QStringLiteral("NumEdit%1").arg(i)); }
    QPushButton* Next() { return Find<QPushButton>(QStringLiteral("Button1")); }

    // Presses a key where the focus of the test screen is.
    void Press(Qt::Key key, const QString& text = QString()) {
        QWidget* target = screen.focusWidget();
        QVERIFY(target);
        if (text.isEmpty())
            QTest::keyClick(target, key);
        else
            QTest::keyClick(target, text.front().toLatin1());
    }

    int Headings() const {
        return static_cast<int>(
            protocol.filter(QRegularExpression(QStringLiteral("^Задание \\d+$"))).size());
    }

    QTemporaryDir dir;
    TestState state;
    RandomGenerator random;
    QStringList protocol;
    // The working folder as the program opens it at the start.
    std::shared_ptr<const OpenedFolder> folder = std::make_shared<const OpenedFolder>(dir.path());
    TTest screen;
};

// Answers the next message box from inside its own event loop: records its button texts and
// clicks the button with the given text.
void AnswerNextBox(const QString& buttonText, QStringList* buttonTexts) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return AnswerNextBox(buttonText, buttonTexts);
        for (QAbstractButton* button : box->buttons())
            *buttonTexts << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == buttonText)
                button->click();
    });
}

QList<bool> CheckedRadios(Rig& rig) {
    QList<bool> checked;
    for (int p = 1; p <= 9; ++p)
        checked << rig.Radio(p)->isChecked();
    return checked;
}

} // namespace

class TestScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The screen is created hidden and frameless, over the title screen, with the answer
    // controls in Panel5 in their order of creation, all hidden, and the status controls
    // disabled; the countdown timer runs from creation.
    void shouldCreateControlsAsDesigned() {
        TestState state;
        RandomGenerator random;
        QStringList protocol;
        QTemporaryDir dir;
        TTest screen(RussianTexts(), kTitle, state, random, protocol,
                     std::make_shared<const OpenedFolder>(dir.path()));
        QVERIFY(!screen.isVisible());
        QVERIFY(screen.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(screen.geometry(), kTitle);
        QVERIFY(screen.Timer1->isActive());
        QCOMPARE(screen.Timer1->interval(), 1000);
        QCOMPARE(state.OptionCount, 9);

        QStringList expected = {QStringLiteral("Label9")};
        for (const char* kind : {"CheckBox", "RadioButton"})
            for (int i = 1; i <= 9; ++i)
                expected << QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(i);
        expected << "NumEdit1"
                 << "NumEdit2"
                 << "NumLabel1"
                 << "NumLabel2";
        QStringList created;
        for (QObject* child : screen.findChild<QWidget*>("Panel5")->children())
            if (child->isWidgetType())
                created << child->objectName();
        QCOMPARE(created, expected);
        for (const QString& name : expected.mid(1))
            QVERIFY2(screen.findChild<QWidget*>(name)->isHidden(), qPrintable(name));
        QCOMPARE(screen.findChild<QLineEdit*>("NumEdit1")->maxLength(), 40);

        for (const char* name :
             {"SpeedButton1", "Panel1", "Edit1", "Edit4", "TrackBar1", "TrackBar2"})
            QVERIFY2(!screen.findChild<QWidget*>(name)->isEnabled(), name);
        QVERIFY(!screen.findChild<QWidget*>("Edit2")->isEnabled()); // inside Panel1
        QVERIFY(screen.findChild<QWidget*>("Button1")->isEnabled());
        QVERIFY(!screen.findChild<QLabel*>("Image2")->isHidden());
    }

    // Captions of both editions, with the budget and the total appended to theirs.
    void shouldShowEditionTexts_data() {
        QTest::addColumn<bool>("belarusian");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("label12");
        QTest::addColumn<QString>("button");
        QTest::newRow("Russian") << false << QStringLiteral("Запас времени:         c из 600")
                                 << QStringLiteral("Сумма  бaллов:           из 30")
                                 << QStringLiteral("Физика, 8 класс.\nТепловые явления\n"
                                                   "СШ №1 г. Лиды, Петрова Н. А.")
                                 << QStringLiteral("Дальше");
        QTest::newRow("Belarusian")
            << true << QStringLiteral("Запас часу:                 c з 600")
            << QStringLiteral("Сума  бaлаў:                  з 30")
            << QStringLiteral("Фізіка, 8 клас.\nЦеплавыя з'явы\nСШ №1 г. Ліды")
            << QStringLiteral("Далей");
    }
    void shouldShowEditionTexts() {
        QFETCH(bool, belarusian);
        QFETCH(QString, label3);
        QFETCH(QString, label6);
        QFETCH(QString, label12);
        QFETCH(QString, button);
        Rig rig(belarusian ? BelarusianTexts() : RussianTexts());
        QCOMPARE(rig.Find<QLabel>("Label3")->text(), label3);
        QCOMPARE(rig.Find<QLabel>("Label6")->text(), label6);
        QCOMPARE(rig.Find<QLabel>("Label12")->text(), label12);
        QCOMPARE(rig.Next()->text(), button);
        QCOMPARE(rig.Find<QLineEdit>("Edit1")->text(), QStringLiteral("600"));
        QCOMPARE(rig.Find<QLineEdit>("Edit3")->text(), QStringLiteral("4"));
        QCOMPARE(rig.Find<QLabel>("Label1")->text(), QStringLiteral("600"));
    }

    // The grade scale: eleven outlined cells in rows 1 to 12, transparent around them.
    void shouldDrawGradeScaleCells_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left of the scale") << QPoint(0, 6) << QColor(Qt::transparent);
        QTest::newRow("row 0 above the cells") << QPoint(50, 0) << QColor(Qt::transparent);
        QTest::newRow("row 13 below the cells") << QPoint(50, 13) << QColor(Qt::transparent);
        QTest::newRow("outline of grade 0") << QPoint(1, 1) << QColor(Qt::black);
        QTest::newRow("grade 0 grey") << QPoint(3, 6) << QColor(128, 128, 128);
        QTest::newRow("border of grades 0 and 1") << QPoint(7, 6) << QColor(Qt::black);
        QTest::newRow("grade 2 blue") << QPoint(30, 6) << QColor(Qt::blue);
        QTest::newRow("grade 4 aqua") << QPoint(80, 6) << QColor(Qt::cyan);
        QTest::newRow("grade 5 lime") << QPoint(100, 6) << QColor(Qt::green);
        QTest::newRow("grade 8 yellow") << QPoint(170, 6) << QColor(Qt::yellow);
        QTest::newRow("grade 10 red") << QPoint(220, 6) << QColor(Qt::red);
        QTest::newRow("right edge of grade 10") << QPoint(232, 6) << QColor(Qt::black);
        QTest::newRow("bottom edge") << QPoint(220, 12) << QColor(Qt::black);
    }
    void shouldDrawGradeScaleCells() {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        Rig rig;
        const QImage scale = rig.Find<QLabel>("Image1")->pixmap().toImage();
        QCOMPARE(scale.size(), QSize(233, 15));
        QCOMPARE(scale.pixelColor(pixel).rgba(), colour.rgba());
    }

    // A task with seven options shows positions 1 to 7 with their numbers; 8 and 9 stay
    // hidden and their digits do nothing.
    void shouldShowSevenOptionsAndIgnoreDigitsBeyond() {
        Rig rig;
        rig.Show(1, 7);
        for (int p = 1; p <= 7; ++p)
            QVERIFY(!rig.Radio(p)->isHidden());
        QVERIFY(rig.Radio(8)->isHidden());
        QVERIFY(rig.Radio(9)->isHidden());
        QCOMPARE(rig.Radio(2)->text(), QStringLiteral("2. Вариант 2"));
        QCOMPARE(rig.screen.focusWidget(), rig.Radio(1));

        rig.Press(Qt::Key_8, "8");
        rig.Press(Qt::Key_9, "9");
        QCOMPARE(CheckedRadios(rig), QList<bool>(9, false));
        QCOMPARE(rig.screen.focusWidget(), rig.Radio(1));
    }

    // The answer controls one task leaves up go when the next task is of another kind or has
    // fewer options, and what the next task needs comes up empty, whatever came before it.
    void shouldShowOnlyTheNextTasksControls_data() {
        QTest::addColumn<int>("kindBefore");
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("several, then one of fewer") << 0 << 6 << 1 << 3;
        QTest::newRow("one, then several of more") << 1 << 3 << 0 << 5;
        QTest::newRow("one, then one of fewer") << 1 << 7 << 1 << 4;
        QTest::newRow("two numbers, then one option") << 3 << 0 << 1 << 2;
        QTest::newRow("several, then one number") << 0 << 9 << 2 << 0;
        QTest::newRow("two numbers, then one number") << 3 << 0 << 2 << 0;
        QTest::newRow("one number, then two numbers") << 2 << 0 << 3 << 0;
    }
    void shouldShowOnlyTheNextTasksControls() {
        QFETCH(int, kindBefore);
        QFETCH(int, countBefore);
        QFETCH(int, kind);
        QFETCH(int, count);
        Rig rig;
        rig.Show(kindBefore, countBefore);
        // What the pupil left in the controls of the task before.
        for (int p = 1; p <= countBefore; ++p) {
            rig.CheckBox(p)->setChecked(true);
            rig.Radio(p)->setChecked(true);
        }
        rig.NumEdit(1)->setText(QStringLiteral("12"));
        rig.NumEdit(2)->setText(QStringLiteral("30"));

        rig.Show(kind, count);
        for (int p = 1; p <= TestState::kMaxOptions; ++p) {
            QCOMPARE(rig.CheckBox(p)->isHidden(), !(kind == 0 && p <= count));
            QCOMPARE(rig.Radio(p)->isHidden(), !(kind == 1 && p <= count));
            QVERIFY(!rig.CheckBox(p)->isChecked());
            QVERIFY(!rig.Radio(p)->isChecked());
        }
        QCOMPARE(rig.NumEdit(1)->isHidden(), kind < 2);
        QCOMPARE(rig.NumEdit(2)->isHidden(), kind != 3);
        QCOMPARE(rig.Find<QLabel>("NumLabel1")->isHidden(), kind != 3);
        QCOMPARE(rig.Find<QLabel>("NumLabel2")->isHidden(), kind != 3);
        QCOMPARE(rig.NumEdit(1)->text(), QStringLiteral(" "));
        QCOMPARE(rig.NumEdit(2)->text(), QStringLiteral(" "));
        QCOMPARE(rig.screen.focusWidget(),
                 kind == 0   ? static_cast<QWidget*>(rig.CheckBox(1))
                 : kind == 1 ? static_cast<QWidget*>(rig.Radio(1))
                             : static_cast<QWidget*>(rig.NumEdit(1)));
    }

    // Captions follow the shuffled display order: position p shows the option placed there.
    void shouldCaptionOptionsByDisplayOrder() {
        Rig rig;
        rig.state.AnswerKind = 1;
        rig.state.OptionCount = 3;
        rig.state.OptionText = {QString(), "Нагревание", "Охлаждение", "Нельзя сказать"};
        rig.state.DisplayOrder = {0, 3, 1, 2};
        rig.screen.ClearAnswerArea();
        rig.screen.ShowTask(rig.state);
        QCOMPARE(rig.Radio(1)->text(), QStringLiteral("1. Нельзя сказать"));
        QCOMPARE(rig.Radio(2)->text(), QStringLiteral("2. Нагревание"));
        QCOMPARE(rig.Radio(3)->text(), QStringLiteral("3. Охлаждение"));
    }

    // The digit of the chosen option takes the choice back; another digit moves it.
    void shouldUncheckChosenRadioOnItsDigit() {
        Rig rig;
        rig.Show(1, 4);
        rig.Press(Qt::Key_3, "3");
        QCOMPARE(CheckedRadios(rig),
                 QList<bool>({false, false, true, false, false, false, false, false, false}));
        QCOMPARE(rig.screen.focusWidget(), rig.Radio(3));
        rig.Press(Qt::Key_3, "3");
        QCOMPARE(CheckedRadios(rig), QList<bool>(9, false));
        rig.Press(Qt::Key_3, "3");
        rig.Press(Qt::Key_2, "2");
        QCOMPARE(CheckedRadios(rig),
                 QList<bool>({false, true, false, false, false, false, false, false, false}));
        // The next task comes up with none chosen.
        rig.Show(1, 4);
        QCOMPARE(CheckedRadios(rig), QList<bool>(9, false));
        QCOMPARE(rig.screen.focusWidget(), rig.Radio(1));
    }

    // On a check-box task a digit ticks or unticks that position and takes the focus there;
    // several can be ticked.
    void shouldToggleCheckBoxOnItsDigit() {
        Rig rig;
        rig.Show(0, 5);
        QCOMPARE(rig.screen.focusWidget(), rig.CheckBox(1));
        rig.Press(Qt::Key_2, "2");
        QVERIFY(rig.CheckBox(2)->isChecked());
        QCOMPARE(rig.screen.focusWidget(), rig.CheckBox(2));
        rig.Press(Qt::Key_4, "4");
        QVERIFY(rig.CheckBox(2)->isChecked());
        QVERIFY(rig.CheckBox(4)->isChecked());
        QCOMPARE(rig.screen.focusWidget(), rig.CheckBox(4));
        rig.Press(Qt::Key_2, "2");
        QVERIFY(!rig.CheckBox(2)->isChecked());
        QCOMPARE(rig.screen.focusWidget(), rig.CheckBox(2));
        QVERIFY(rig.Radio(2)->isHidden());
    }

    // Typing into a number field that came up with its blank selected: the filter judges the
    // text, the character goes where the caret is.
    void shouldFilterTypingIntoNumberField_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("first key replaces the blank") << "5"
                                                      << "5";
        QTest::newRow("minus replaces the blank, then 7") << "-7"
                                                          << "-7";
        QTest::newRow("minus after 7 refused") << "7-"
                                               << "7";
        QTest::newRow("exponent with minus") << "1e-5"
                                             << "1e-5";
        QTest::newRow("e replaces the blank; the conversion judges it") << "e1"
                                                                        << "e1";
        QTest::newRow("e refused once the blank is deleted") << "\be1"
                                                             << "1";
        QTest::newRow("second exponent letter refused") << "1eE5"
                                                        << "1e5";
        QTest::newRow("second full stop refused") << "1.5.,"
                                                  << "1.5";
        QTest::newRow("second comma let through") << "1,5,2"
                                                  << "1,5,2";
        QTest::newRow("letters and blanks refused") << "1 x2"
                                                    << "12";
    }
    void shouldFilterTypingIntoNumberField() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        Rig rig;
        rig.Show(2);
        QLineEdit* field = rig.NumEdit(1);
        QCOMPARE(rig.screen.focusWidget(), field);
        QCOMPARE(field->text(), QStringLiteral(" "));
        QCOMPARE(field->selectedText(), QStringLiteral(" "));
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), text);
    }

    // The filter looks at the text, not the caret: with the caret at the start of "7" a minus
    // is refused, and a digit goes in where the caret stands.
    void shouldFilterByTextNotCaret() {
        Rig rig;
        rig.Show(2);
        QLineEdit* field = rig.NumEdit(1);
        QTest::keyClicks(field, "7");
        field->setCursorPosition(0);
        QTest::keyClicks(field, "-1");
        QCOMPARE(field->text(), QStringLiteral("17"));
    }

    // Enter in the number field of a one-number task moves to Next; Enter there evaluates
    // the answer once.
    void shouldEvaluateOnceOnSecondEnter() {
        Rig rig;
        rig.Start();
        rig.Show(2);
        rig.protocol.clear();
        QTest::keyClicks(rig.NumEdit(1), "5");
        rig.Press(Qt::Key_Return);
        QCOMPARE(rig.screen.focusWidget(), rig.Next());
        QCOMPARE(rig.Headings(), 0);
        rig.Press(Qt::Key_Return);
        QCOMPARE(rig.Headings(), 1);
        QVERIFY(rig.protocol.contains(QStringLiteral("5")));
    }

    // With two numbers Enter goes from the first field to the second, its blank selected,
    // and from there to Next.
    void shouldMoveThroughBothFieldsOfTwoNumberTask() {
        Rig rig;
        rig.Show(3);
        QVERIFY(!rig.NumEdit(2)->isHidden());
        QVERIFY(!rig.Find<QLabel>("NumLabel1")->isHidden());
        QTest::keyClicks(rig.NumEdit(1), "2");
        rig.Press(Qt::Key_Return);
        QCOMPARE(rig.screen.focusWidget(), rig.NumEdit(2));
        QTest::keyClicks(rig.NumEdit(2), "30");
        QCOMPARE(rig.NumEdit(2)->text(), QStringLiteral("30"));
        rig.Press(Qt::Key_Enter);
        QCOMPARE(rig.screen.focusWidget(), rig.Next());
    }

    // Tab from Next passes over the disabled status controls back to the answers, and
    // Shift+Tab from the first answer goes back to Next.
    void shouldTabFromNextBackToAnswers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("first");
        QTest::newRow("options") << 1 << "RadioButton1";
        QTest::newRow("check boxes") << 0 << "CheckBox1";
        QTest::newRow("number") << 2 << "NumEdit1";
    }
    void shouldTabFromNextBackToAnswers() {
        QFETCH(int, kind);
        QFETCH(QString, first);
        Rig rig;
        rig.Show(kind, 3);
        rig.Next()->setFocus();
        rig.Press(Qt::Key_Tab);
        QCOMPARE(rig.screen.focusWidget()->objectName(), first);
        if (kind >= 2) // Tab into a number field selects its text, as the program's focus does
            QCOMPARE(rig.NumEdit(1)->selectedText(), QStringLiteral(" "));
        QTest::keyClick(rig.screen.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(rig.screen.focusWidget(), rig.Next());
    }

    // Enter on an option moves to Next and evaluates nothing.
    void shouldMoveFromOptionToNextOnEnter() {
        Rig rig;
        rig.Start();
        rig.Show(1, 3);
        rig.protocol.clear();
        rig.Press(Qt::Key_1, "1");
        rig.Press(Qt::Key_Return);
        QCOMPARE(rig.screen.focusWidget(), rig.Next());
        QCOMPARE(rig.Headings(), 0);
        QVERIFY(rig.Radio(1)->isChecked());
    }

    // Every focus move a key causes shows the focus frame, as a move by Tab does: the window
    // is marked as having had a keyboard focus change, which is what the style draws the
    // frame by.
    void shouldShowFocusFrameAfterKeyMoves_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused");
        const int enter = Qt::Key_Return;
        QTest::newRow("Enter on an option") << 1 << QList{enter} << "Button1";
        QTest::newRow("digit to its option") << 0 << QList{int(Qt::Key_2)} << "CheckBox2";
        QTest::newRow("Enter in a number field") << 2 << QList{enter} << "Button1";
        QTest::newRow("Enter to the second field") << 3 << QList{enter} << "NumEdit2";
        QTest::newRow("Shift+Tab from Next back into the field")
            << 2 << QList{enter, int(Qt::Key_Backtab)} << "NumEdit1";
    }
    void shouldShowFocusFrameAfterKeyMoves() {
        QFETCH(int, kind);
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        Rig rig;
        rig.Start();
        rig.Show(kind, 3);
        // Shift+Tab is tried from a Next focused by the program, without a frame yet.
        if (keys.last() == Qt::Key_Backtab) {
            rig.Next()->setFocus(Qt::OtherFocusReason);
            rig.screen.setAttribute(Qt::WA_KeyboardFocusChange, false);
            keys.removeFirst();
        }
        QVERIFY(!rig.screen.testAttribute(Qt::WA_KeyboardFocusChange));
        for (int key : keys) {
            if (key == Qt::Key_2)
                rig.Press(Qt::Key_2, "2");
            else if (key == Qt::Key_Backtab)
                QTest::keyClick(rig.screen.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                rig.Press(Qt::Key(key));
        }
        QCOMPARE(rig.screen.focusWidget()->objectName(), focused);
        QVERIFY(rig.screen.testAttribute(Qt::WA_KeyboardFocusChange));
    }

    // A number the conversion cannot read is reported, and the task stays for correcting.
    void shouldKeepTaskWhenNumberIsRejected_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("two decimal commas") << "1,5,2";
        QTest::newRow("lone minus") << "-";
    }
    void shouldKeepTaskWhenNumberIsRejected() {
        QFETCH(QString, keys);
        Rig rig;
        rig.Start();
        rig.Show(2);
        const TestState before = rig.state;
        QTest::keyClicks(rig.NumEdit(1), keys);
        QStringList buttons;
        AnswerNextBox(RussianTexts().engine.yes, &buttons);
        rig.Next()->click();
        QVERIFY(!buttons.isEmpty());
        QCOMPARE(rig.state.Score, before.Score);
        QCOMPARE(rig.state.TaskNo, before.TaskNo);
        QCOMPARE(rig.state.ChainPos, before.ChainPos);
        QCOMPARE(rig.NumEdit(1)->text(), keys);
        QVERIFY(!rig.NumEdit(1)->isHidden());
    }

    // Esc on any answer control or on Next asks whether to stop; No leaves score, task and
    // chain as they were. The box speaks the edition's language.
    void shouldKeepTestWhenStopIsDeclined_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onNext");
        QTest::newRow("check box") << 0 << false;
        QTest::newRow("radio button") << 1 << false;
        QTest::newRow("number field") << 2 << false;
        QTest::newRow("second number field's task") << 3 << false;
        QTest::newRow("next button") << 1 << true;
    }
    void shouldKeepTestWhenStopIsDeclined() {
        QFETCH(int, kind);
        QFETCH(bool, onNext);
        Rig rig;
        rig.Start();
        rig.Show(kind, 4);
        if (onNext)
            rig.Next()->setFocus();
        const TestState before = rig.state;
        const QStringList protocol = rig.protocol;
        QWidget* focus = rig.screen.focusWidget();

        QStringList buttons;
        AnswerNextBox(QStringLiteral("Нет"), &buttons);
        rig.Press(Qt::Key_Escape);
        QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
        QVERIFY(!buttons.contains("Yes") && !buttons.contains("No"));
        QCOMPARE(rig.state.Score, before.Score);
        QCOMPARE(rig.state.TaskNo, before.TaskNo);
        QCOMPARE(rig.state.ChainPos, before.ChainPos);
        QCOMPARE(rig.state.TaskText, before.TaskText);
        QCOMPARE(rig.state.Finished, 0);
        QCOMPARE(rig.protocol, protocol);
        QVERIFY(rig.screen.isEnabled());
        QCOMPARE(rig.screen.focusWidget(), focus);
    }

    // The question box runs its own event loop: the countdown timer goes on ticking while the
    // pupil thinks. The timer fires on every pass of the loop here instead of every second.
    void shouldKeepCountingDownWhileBoxIsOpen() {
        Rig rig;
        rig.Start();
        rig.Show(1, 3);
        const int before = rig.state.TimeLeft;
        int whileOpen = before;
        std::function<void(int)> waitForTick = [&](int passesLeft) {
            QTimer::singleShot(0, [&, passesLeft] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box && (rig.state.TimeLeft < before || passesLeft == 0)) {
                    whileOpen = rig.state.TimeLeft;
                    rig.screen.Timer1->stop();
                    for (QAbstractButton* button : box->buttons())
                        if (button->text() == QStringLiteral("Нет"))
                            button->click();
                    return;
                }
                if (passesLeft > 0)
                    waitForTick(passesLeft - 1);
            });
        };
        waitForTick(10000);
        rig.screen.Timer1->setInterval(0);
        rig.screen.Timer1->start();
        rig.Press(Qt::Key_Escape);
        QVERIFY(whileOpen < before);
        QCOMPARE(rig.state.Finished, 0);
    }

    // The time runs out while the stop question is open: the test ends behind the box, and the
    // box still takes the pupil's answer instead of going dead with the disabled screen.
    void shouldKeepQuestionAnswerableWhenTimeRunsOutBehindIt() {
        Rig rig;
        rig.Start();
        rig.state.TimeLeft = 0;
        QSignalSpy results(&rig.screen, &TTest::resultsReady);
        bool boxEnabledAfterEnd = false;
        std::function<void()> answerOnceEnded = [&] {
            QTimer::singleShot(5, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || results.isEmpty())
                    return answerOnceEnded();
                rig.screen.Timer1->stop();
                boxEnabledAfterEnd = box->isEnabled();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("Да"))
                        button->click();
            });
        };
        answerOnceEnded();
        rig.screen.Timer1->setInterval(0);
        rig.screen.Timer1->start();
        rig.Press(Qt::Key_Escape);
        QVERIFY(boxEnabledAfterEnd);
        QCOMPARE(results.size(), 1);
        QCOMPARE(rig.protocol.last(), QStringLiteral("Тест прерван по требованию..."));
    }

    // Yes ends the test: the protocol says so, the screen is disabled and the results go out.
    void shouldFinishWhenStopIsConfirmed() {
        Rig rig;
        rig.Start();
        QSignalSpy results(&rig.screen, &TTest::resultsReady);
        QStringList buttons;
        AnswerNextBox(QStringLiteral("Да"), &buttons);
        rig.Press(Qt::Key_Escape);
        QCOMPARE(results.size(), 1);
        QCOMPARE(rig.state.Finished, 1);
        QVERIFY(rig.protocol.contains(QStringLiteral("Тест прерван по требованию...")));
        QVERIFY(!rig.screen.isEnabled());
        QVERIFY(results.at(0).at(0).toString().startsWith(kPupil + QLatin1Char('\n')));
    }

    // The countdown: nothing before the first test; 600 ticks count down to 0 with the bar
    // filling up; the 601st ends the test; nothing after the end.
    void shouldCountDownAndEndOnTheTickAfterZero() {
        Rig rig;
        auto* edit1 = rig.Find<QLineEdit>("Edit1");
        auto* bar = rig.Find<QSlider>("TrackBar1");
        QSignalSpy results(&rig.screen, &TTest::resultsReady);
        for (int i = 0; i < 3; ++i)
            rig.screen.Timer1Timer();
        QCOMPARE(edit1->text(), QStringLiteral("600"));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(results.size(), 0);
        QCOMPARE(rig.state.TimeLeft, 0);

        rig.Start();
        QCOMPARE(edit1->text(), QStringLiteral("600"));
        QCOMPARE(bar->value(), 0);
        rig.screen.Timer1Timer();
        QCOMPARE(edit1->text(), QStringLiteral("599"));
        QCOMPARE(bar->value(), 1);
        for (int i = 1; i < 600; ++i)
            rig.screen.Timer1Timer();
        QCOMPARE(edit1->text(), QStringLiteral("0"));
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(results.size(), 0);
        QCOMPARE(rig.state.Finished, 0);

        rig.screen.Timer1Timer();
        QCOMPARE(results.size(), 1);
        QCOMPARE(rig.state.Finished, 1);
        QVERIFY(!rig.screen.isEnabled());
        QVERIFY(rig.protocol.last().contains(QStringLiteral("Время 600 секунд.")));

        const QStringList protocol = rig.protocol;
        for (int i = 0; i < 5; ++i)
            rig.screen.Timer1Timer();
        QCOMPARE(results.size(), 1);
        QCOMPARE(rig.protocol, protocol);
        QCOMPARE(edit1->text(), QStringLiteral("0"));
        QCOMPARE(rig.state.TimeLeft, 0);
    }

    // The status strip at the start and after every answer: task slot, score, attainable.
    void shouldShowStatusAtStart() {
        Rig rig;
        rig.Start();
        QCOMPARE(rig.Find<QLineEdit>("Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(rig.Find<QProgressBar>("ProgressBar1")->value(), 1);
        QCOMPARE(rig.Find<QLineEdit>("Edit4")->text(), QStringLiteral("0"));
        QCOMPARE(rig.Find<QLabel>("Label7")->text(), QStringLiteral("(max 30)"));
        QCOMPARE(rig.Find<QLabel>("Label13")->text(), QStringLiteral("Тест проходит\n") + kPupil);
    }

    // The task bar moving on to the next slot is painted in the paint pass with the rest of the
    // next task, not in a pass of its own in the middle of the change.
    void shouldPaintTaskBarWithTheRest() {
        Rig rig;
        rig.Start();
        auto* bar = rig.Find<QProgressBar>("ProgressBar1");
        PaintCounter barPaints;
        bar->installEventFilter(&barPaints);
        rig.screen.ShowStatus(2, 5, 27);
        QCOMPARE(barPaints.paints, 0);
        QCOMPARE(bar->value(), 2);
        QTRY_VERIFY(barPaints.paints > 0);
    }

    // A pupil who fails the first task of every slot ends on slot 4 of 4 with (max -7), when
    // the order of the topics does not end the test early first.
    void shouldShowLastSlotAndNegativeAttainableAtEnd() {
        quint32 seed = 1;
        for (;; ++seed) {
            Rig probe(RussianTexts(), seed);
            probe.Start();
            if (probe.state.TopicPlan[4] != 2) // topic 2 last ends the test early
                break;
        }
        Rig rig(RussianTexts(), seed);
        rig.Start();
        QSignalSpy results(&rig.screen, &TTest::resultsReady);
        for (int answered = 0; answered < 4 && results.isEmpty(); ++answered) {
            rig.Next()->setFocus();
            rig.Press(Qt::Key_Return);
        }
        QCOMPARE(results.size(), 1);
        QCOMPARE(rig.Find<QLineEdit>("Edit2")->text(), QStringLiteral("4"));
        QCOMPARE(rig.Find<QProgressBar>("ProgressBar1")->value(), 4);
        QCOMPARE(rig.Find<QLabel>("Label7")->text(), QStringLiteral("(max -7)"));
    }

    // The activation starts the test once per hand-over: not again when the screen is
    // activated after its own boxes, nor when it is shown again without a new pupil.
    void shouldStartOncePerHandOver() {
        Rig rig;
        rig.Start();
        rig.screen.Timer1Timer();
        const QStringList protocol = rig.protocol;
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&rig.screen, &activation);
        rig.screen.FormActivate();
        rig.screen.hide();
        rig.screen.show();
        QCOMPARE(rig.state.TimeLeft, 599);
        QCOMPARE(rig.protocol, protocol);

        // The next pupil starts a new test on a screen enabled again.
        rig.screen.close();
        QCOMPARE(rig.state.Finished, 1);
        rig.screen.HandOver(QStringLiteral("Петров Пётр (8б)"));
        QCOMPARE(rig.state.Finished, 0);
        QCOMPARE(rig.state.TimeLeft, 600);
        QVERIFY(rig.screen.isEnabled());
        QCOMPARE(rig.state.StudentName, QStringLiteral("Петров Пётр (8б)"));
    }

    // Closing the screen during a test ends the test; before any test it only hides.
    void shouldFinishTestOnCloseOnlyWhileRunning() {
        Rig idle;
        QSignalSpy idleResults(&idle.screen, &TTest::resultsReady);
        idle.screen.show();
        idle.screen.close();
        QVERIFY(!idle.screen.isVisible());
        QCOMPARE(idleResults.size(), 0);

        Rig running;
        running.Start();
        QSignalSpy results(&running.screen, &TTest::resultsReady);
        running.screen.close();
        QVERIFY(!running.screen.isVisible());
        QCOMPARE(results.size(), 1);
        QCOMPARE(running.state.Finished, 1);
    }

    // Before its first test the screen shows a plain white illustration, as a blank canvas
    // would, and the first default picture is drawn over white.
    void shouldShowWhiteIllustrationBeforeAnyTest() {
        Rig rig;
        QLabel* image = rig.Find<QLabel>("Image2");
        QImage before(image->size(), QImage::Format_RGB32);
        before.fill(Qt::black);
        image->render(&before);
        QImage white(image->size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(before, white);

        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(rig.dir.filePath(QStringLiteral("1.Bmp")), "BMP"));
        rig.screen.LoadDefaultPicture(QStringLiteral("1.Bmp"));
        QImage after(image->size(), QImage::Format_RGB32);
        image->render(&after);
        QImage expected = white;
        QPainter(&expected).drawImage(QPoint(5, 2), picture);
        QCOMPARE(after, expected);
    }

    // The default picture comes from the working folder; without it the illustration is
    // plain white.
    void shouldShowDefaultPictureFromWorkingFolder() {
        Rig rig;
        for (int n = 1; n <= 3; ++n) {
            QImage picture(10, 10, QImage::Format_RGB32);
            picture.fill(Qt::magenta);
            QVERIFY(picture.save(rig.dir.filePath(QStringLiteral("%1.Bmp").arg(n)), "BMP"));
        }
        rig.screen.LoadDefaultPicture(QStringLiteral("2.Bmp"));
        const QImage shown = rig.Find<QLabel>("Image2")->pixmap().toImage();
        QCOMPARE(shown.pixelColor(5, 2), QColor(Qt::magenta));
        QCOMPARE(shown.pixelColor(4, 2), QColor(Qt::white));

        rig.screen.LoadDefaultPicture(QStringLiteral("9.Bmp"));
        const QImage blank = rig.Find<QLabel>("Image2")->pixmap().toImage();
        QCOMPARE(blank.pixelColor(5, 2), QColor(Qt::white));
    }

    void shouldShowTheOpenedFoldersPictureWhereverItsPathLeads_data() {
        ReplacedFolder::AddPictureRows();
    }
    // The working folder renamed during the lesson, with a link or another folder under its old
    // name that holds pictures of its own: the test shows the default picture of the folder it
    // was given, or a white one when that folder has none.
    void shouldShowTheOpenedFoldersPictureWhereverItsPathLeads() {
        QFETCH(QString, kind);
        QFETCH(bool, pictureInFolder);
        if (!ReplacedFolder::CanMake(kind))
            QSKIP(ReplacedFolder::CannotMake(kind).constData());
        Rig rig;
        const auto Bitmap = [](QColor colour) {
            QImage picture(10, 10, QImage::Format_RGB32);
            picture.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "BMP");
            return bytes;
        };
        if (pictureInFolder) {
            QFile file(rig.dir.filePath(QStringLiteral("3.Bmp")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Bitmap(Qt::magenta));
        }
        ReplacedFolder replaced(rig.dir.path());
        QVERIFY(replaced.Replace(kind, {{QStringLiteral("3.Bmp"), Bitmap(Qt::green)}}));
        rig.screen.LoadDefaultPicture(QStringLiteral("3.Bmp"));
        const QImage shown = rig.Find<QLabel>("Image2")->pixmap().toImage();
        QCOMPARE(shown.pixelColor(5, 2), pictureInFolder ? QColor(Qt::magenta) : QColor(Qt::white));
    }
};

QTEST_MAIN(TestScreenTest)
#include "tst_test_screen.moc"

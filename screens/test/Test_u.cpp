#include "Test_u.h"

#include "AccessibleRoles.h"
#include "AccessibleTexts.h"
#include "Announcer.h"
#include "BevelPanel.h"
#include "DesignedColours.h"
#include "FitLabel.h"
#include "FocusRing.h"
#include "GapCaption.h"
#include "GradeScale.h"
#include "GraphPictures.h"
#include "MessageBoxes.h"
#include "NumberFieldFilter.h"
#include "ScreenFonts.h"
#include "ScreenWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

const QString kFontFamily = QStringLiteral("MS Sans Serif");
constexpr int kScreenFontPixels = 11;
constexpr int kCaptionFontPixels = 13;
constexpr int kNumberFieldLength = 40;

QFont PixelFont(int pixels, bool bold = false, bool underline = false) {
    QFont font = ScreenFont(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont PointFont(int points) {
    QFont font = ScreenFont(kFontFamily);
    font.setPointSize(points);
    return font;
}

QFont HeadingFont() {
    return PixelFont(kCaptionFontPixels, true, true);
}

TestLayout MakeLayout(const EditionTexts& texts, const QRect& titleGeometry) {
    // The first fonts of the screen are measured here.
    InstallFontSubstitutions();
    const QFontMetrics metrics(HeadingFont());
    const TestScreenTexts& t = texts.testScreen;
    return ComputeTestLayout(titleGeometry, {metrics.horizontalAdvance(t.taskTextHeading),
                                             metrics.horizontalAdvance(t.answerAreaHeading),
                                             metrics.horizontalAdvance(t.illustrationHeading)});
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A display-only control that is disabled keeps its enabled look.
void KeepEnabledLook(QWidget* widget) {
    QPalette palette = widget->palette();
    // The highlight is the task bar's filled part.
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Window, QPalette::Button,
          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    widget->setPalette(palette);
}

// A disabled number field of the status strip shows its digits in the system's grey text
// colour on its usual field, as on the platform the design comes from.
void GreyDigits(QLineEdit* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Base));
    field->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    SetColour(widget, QPalette::Window, colour);
}

template <typename T> T* Make(QWidget* parent, const char* name, const QRect& rect) {
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& text,
                  const QFont& font) {
    auto* label = Make<QLabel>(parent, name, rect);
    label->setText(text);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A caption with a number field over its gap; `field` is in the caption's parent.
QLabel* MakeGapCaption(QWidget* parent, const char* name, const QRect& rect, const QString& text,
                       const QFont& font, const QRect& field) {
    auto* label = new GapCaption(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setFont(font);
    label->ResumeAfterField(field.left() + field.width() - rect.left());
    return label;
}

QLineEdit* MakeStatusField(QWidget* parent, const char* name, const QRect& rect) {
    auto* edit = Make<QLineEdit>(parent, name, rect);
    edit->setFont(PixelFont(kScreenFontPixels, true));
    return edit;
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& rect, int bevel) {
    auto* panel = new BevelPanel(parent, bevel);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(rect);
    return panel;
}

// The hint button's picture: a lit bulb with yellow rays, in the 16-colour palette.
QPixmap LightBulb() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::yellow).darker(150));
    painter.drawLine(7, 0, 7, 1);
    painter.drawLine(1, 6, 2, 6);
    painter.drawLine(12, 6, 13, 6);
    painter.drawLine(2, 1, 3, 2);
    painter.drawLine(12, 1, 11, 2);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(4, 3, 7, 7);
    painter.fillRect(6, 10, 4, 2, Qt::yellow);
    painter.fillRect(6, 12, 4, 3, Qt::gray);
    painter.setPen(Qt::darkGray);
    painter.drawLine(6, 13, 9, 13);
    return QPixmap::fromImage(image);
}

// An option's caption: its screen position, a full stop and a blank, then its text. An
// ampersand in the text is shown as itself, not as a shortcut mark.
QString OptionCaption(int position, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QString::number(position) + QStringLiteral(". ") + shown;
}

// A focus move caused by a key: the style then draws the focus frame, as after Tab. (Qt counts
// a Tab reason only inside its own Tab handling.)
constexpr Qt::FocusReason kKeyFocus = Qt::ShortcutFocusReason;

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsEscape(const QKeyEvent* key) {
    return key->key() == Qt::Key_Escape;
}

} // namespace

TTest::TTest(const EditionTexts& texts, const QRect& titleGeometry, TestState& state,
             RandomGenerator& random, QStringList& protocol,
             std::shared_ptr<const OpenedFolder> folder, EngineEnvironment environment,
             QWidget* title)
    : QWidget(title, ScreenWindow::Flags(title)), texts_(texts), state_(state),
      layout_(MakeLayout(texts, titleGeometry)), folder_(std::move(folder)),
      illustration_(layout_.Image2.size(), layout_.graphPicture),
      generators_(TaskContext{state, random, texts, *this}),
      engine_(state, random, texts, *this, generators_, protocol, std::move(environment)) {
    setObjectName(QStringLiteral("Test"));
    FormCreate();
}

TTest::~TTest() = default;

void TTest::FormCreate() {
    KeepDesignedColours(this);
    setWindowTitle(texts_.testScreen.windowTitle);
    setGeometry(ScreenWindow::Place(layout_.window, parentWidget()));
    setFont(PixelFont(kScreenFontPixels));
    SetBackground(this, palette().color(QPalette::Button));

    CreateStatusStrip();
    CreatePanels();
    CreateAnswerControls();
    SetTabOrder();
    NameForScreenReaders();

    // No test runs until the first pupil is handed over; the countdown does nothing till then.
    state_.OptionCount = TestState::kMaxOptions;
    state_.Finished = 0;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TTest::Timer1Timer);
    Timer1->start();
}

void TTest::CreateStatusStrip() {
    const TestLayout& l = layout_;
    const TestScreenTexts& t = texts_.testScreen;
    const QFont screenFont = PixelFont(kScreenFontPixels);
    const QFont captionFont = PixelFont(kCaptionFontPixels, true);
    const QString budget = QString::number(TestState::kTimeBudget);

    // The time bar reads as time left: 600 at its left end, 0 at its right.
    Label1 = MakeLabel(this, "Label1", l.Label1, budget, screenFont);
    Label2 = MakeLabel(this, "Label2", l.Label2, QStringLiteral("0"), screenFont);
    Label3 = MakeGapCaption(this, "Label3", l.Label3, t.timeCaption + QLatin1Char(' ') + budget,
                            captionFont, l.Edit1);
    // The grade numbers stand each over its own cell of the scale below.
    Label5 = MakeLabel(this, "Label5", l.Label5, QString(), screenFont);
    std::array<int, 11> numberWidths{};
    for (int grade = 0; grade <= 10; ++grade)
        numberWidths[static_cast<std::size_t>(grade)] =
            QFontMetrics(screenFont).horizontalAdvance(QString::number(grade));
    const std::array<QRect, 11> numberBoxes = GradeNumberBoxes(l, numberWidths);
    for (int grade = 0; grade <= 10; ++grade) {
        auto* number = MakeLabel(Label5, "", numberBoxes[static_cast<std::size_t>(grade)],
                                 QString::number(grade), screenFont);
        number->setObjectName(QStringLiteral("Grade%1").arg(grade));
    }
    Label6 =
        MakeGapCaption(this, "Label6", l.Label6,
                       t.scoreCaption + QLatin1Char(' ') + QString::number(TestState::kTotalPoints),
                       captionFont, l.Edit4);
    Label7 =
        MakeLabel(this, "Label7", l.Label7, QString(), PixelFont(kScreenFontPixels, true, true));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetColour(Label7, QPalette::WindowText, Qt::black);

    Image1 = Make<QLabel>(this, "Image1", l.Image1);
    Image1->setPixmap(QPixmap::fromImage(DrawGradeScale()));

    SpeedButton1 = Make<QToolButton>(this, "SpeedButton1", l.SpeedButton1);
    SpeedButton1->setText(t.hintButton);
    SpeedButton1->setIcon(QIcon(LightBulb()));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    const QString caption3 =
        t.captionNamesTeacher
            ? texts_.title.schoolName + QStringLiteral(", ") + texts_.title.teacherName
            : texts_.title.schoolName;
    Label12 = MakeLabel(this, "Label12", l.Label12,
                        t.editionCaption[0] + QLatin1Char('\n') + t.editionCaption[1] +
                            QLatin1Char('\n') + caption3,
                        PixelFont(kScreenFontPixels, true));
    Label12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColour(Label12, QPalette::WindowText, Qt::red);

    Label13 = MakeLabel(this, "Label13", l.Label13, QString(), PointFont(l.pupilLinePoints));
    Label13->setAlignment(Qt::AlignCenter);
    SetColour(Label13, QPalette::WindowText, Qt::red);

    TrackBar1 = Make<QSlider>(this, "TrackBar1", l.TrackBar1);
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setTickPosition(QSlider::TicksAbove);
    TrackBar1->setRange(0, TestState::kTimeBudget);
    TrackBar1->setTickInterval(30);
    TrackBar1->setSingleStep(0);
    TrackBar1->setPageStep(1);

    Edit1 = MakeStatusField(this, "Edit1", l.Edit1);
    Edit1->setReadOnly(true);
    Edit1->setText(budget);
}

void TTest::CreatePanels() {
    const TestLayout& l = layout_;
    const TestScreenTexts& t = texts_.testScreen;
    const QFont captionFont = PixelFont(kCaptionFontPixels, true);

    Panel1 = MakePanel(this, "Panel1", l.Panel1, 2);
    SetBackground(Panel1, Qt::yellow);
    Label4 = MakeGapCaption(Panel1, "Label4", l.Label4, t.taskCaption, captionFont, l.Edit2);
    ProgressBar1 = Make<QProgressBar>(Panel1, "ProgressBar1", l.ProgressBar1);
    ProgressBar1->setRange(1, TestState::kSlots);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);
    Edit2 = MakeStatusField(Panel1, "Edit2", l.Edit2);
    Edit2->setText(QString::number(state_.TaskNo));
    Edit3 = MakeStatusField(Panel1, "Edit3", l.Edit3);
    Edit3->setText(QString::number(TestState::kSlots));

    Panel2 = MakePanel(this, "Panel2", l.Panel2, 4);
    SetBackground(Panel2, Qt::cyan);
    Label8 = MakeLabel(Panel2, "Label8", l.Label8, t.taskTextHeading, HeadingFont());
    SetColour(Label8, QPalette::WindowText, QColor(0, 0, 128));
    Label10 = MakeLabel(Panel2, "Label10", l.Label10, QString(), PointFont(l.taskTextPoints));
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Panel3 = MakePanel(this, "Panel3", l.Panel3, 4);
    SetBackground(Panel3, Qt::green);
    Image2 = Make<QLabel>(Panel3, "Image2", l.Image2);
    Label14 = MakeLabel(Panel3, "Label14", l.Label14, t.illustrationHeading, HeadingFont());
    SetColour(Label14, QPalette::WindowText, QColor(0, 0, 128));

    Panel4 = MakePanel(this, "Panel4", l.Panel4, 2);
    SetBackground(Panel4, Qt::cyan);
    Label11 = MakeLabel(Panel4, "Label11", l.Label11, QString(), PointFont(l.instructionPoints));
    Label11->setWordWrap(true);
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    TrackBar2 = Make<QSlider>(this, "TrackBar2", l.TrackBar2);
    TrackBar2->setOrientation(Qt::Horizontal);
    TrackBar2->setTickPosition(QSlider::NoTicks);
    TrackBar2->setRange(0, TestState::kTotalPoints);
    TrackBar2->setTickInterval(3);
    TrackBar2->setPageStep(0);

    Edit4 = MakeStatusField(this, "Edit4", l.Edit4);
    Edit4->setReadOnly(true);
    Edit4->setText(QString::number(state_.Score));

    Panel5 = MakePanel(this, "Panel5", l.Panel5, 2);
    Label9 = MakeLabel(Panel5, "Label9", l.Label9, t.answerAreaHeading, HeadingFont());
    SetColour(Label9, QPalette::WindowText, QColor(0, 0, 128));

    Button1 = Make<QPushButton>(this, "Button1", l.Button1);
    Button1->setText(t.nextButton);
    Button1->setFont(HeadingFont());
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TTest::Button1Click);
    Button1->installEventFilter(this);
    new FocusRing(Button1);

    // The status strip only shows; the pupil cannot move the bars or edit the numbers.
    Label7->setText(t.attainablePrefix + QString::number(state_.Attainable) + t.attainableSuffix);
    SpeedButton1->setEnabled(false);
    // Only the panel takes no input; what it shows keeps its look.
    Panel1->setEnabled(false);
    for (QWidget* child : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit2),
                           static_cast<QWidget*>(Edit3), static_cast<QWidget*>(ProgressBar1)})
        KeepEnabledLook(child);
    Edit1->setEnabled(false);
    Edit4->setEnabled(false);
    GreyDigits(Edit1);
    GreyDigits(Edit4);
    TrackBar2->setEnabled(false);
    TrackBar1->setEnabled(false);

    // Plain white until the first test draws its picture: no canvas is kept before that.
    SetBackground(Image2, Qt::white);
    Image2->show();
}

void TTest::CreateAnswerControls() {
    const TestLayout& l = layout_;
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        auto* box = Make<QCheckBox>(Panel5, "", l.rows[i - 1]);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        box->hide();
        box->installEventFilter(this);
        CheckBoxes[i] = box;
    }
    for (int i = 1; i <= TestState::kMaxOptions; ++i) {
        auto* button = Make<QRadioButton>(Panel5, "", l.rows[i - 1]);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        button->hide();
        button->installEventFilter(this);
        RadioButtons[i] = button;
    }
    QLineEdit** fields[2] = {&NumEdit1, &NumEdit2};
    for (int i = 0; i < 2; ++i) {
        auto* field = Make<QLineEdit>(Panel5, "", l.numEdits[i]);
        field->setObjectName(QStringLiteral("NumEdit%1").arg(i + 1));
        field->setMaxLength(kNumberFieldLength);
        field->setText(QStringLiteral(" "));
        field->hide();
        field->installEventFilter(this);
        *fields[i] = field;
    }
    // The captions end where their fields begin, whatever text a task gives them.
    QLabel** captions[2] = {&NumLabel1, &NumLabel2};
    for (int i = 0; i < 2; ++i) {
        auto* caption = Make<QLabel>(Panel5, "", l.numLabels[i]);
        caption->setObjectName(QStringLiteral("NumLabel%1").arg(i + 1));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setTextFormat(Qt::PlainText);
        caption->hide();
        *captions[i] = caption;
    }
}

void TTest::SetTabOrder() {
    QList<QWidget*> chain = {Edit2, Edit3, TrackBar2, TrackBar1, Edit1, Edit4};
    for (int i = 1; i <= TestState::kMaxOptions; ++i)
        chain << CheckBoxes[i];
    for (int i = 1; i <= TestState::kMaxOptions; ++i)
        chain << RadioButtons[i];
    chain << NumEdit1 << NumEdit2 << Button1;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The window keeps the design's title, which names another subject; a screen reader says what
// the screen is. The panels are groupings, and the answer area is named by the task, so the task
// is said as the focus comes to its first control.
void TTest::NameForScreenReaders() {
    const TestScreenTexts& t = texts_.testScreen;
    const AccessibleTexts& a = texts_.accessible;
    InstallAccessibleRoles();
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(a.testScreen);
    setAccessibleDescription(a.statusKeyHint);
    Panel2->setAccessibleName(t.taskTextHeading);
    Panel3->setAccessibleName(t.illustrationHeading);
    Panel4->setAccessibleName(t.answerAreaHeading);
    Panel5->setAccessibleName(t.answerAreaHeading);
    SetAccessibleRole(Image2, QAccessible::Graphic);
    Image2->setAccessibleName(t.illustrationHeading);
    SetAccessibleRole(Image1, QAccessible::Graphic);
    Image1->setAccessibleName(a.gradeScale);
    Label5->setAccessibleName(a.gradeScale);
    // The bars' values mean nothing as percentages: they are read as their names.
    for (QWidget* bar : {static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(TrackBar1),
                         static_cast<QWidget*>(TrackBar2)})
        SetAccessibleRole(bar, QAccessible::StaticText);
    Speaker = new Announcer(this);
    NameStatus();
}

// What the strip shows, in words: the reader hears the same figures the pupil sees.
void TTest::NameStatus() {
    const QString task =
        AccessibleText::TaskOfTasks(texts_, Edit2->text().toInt(), TestState::kSlots);
    const QString score =
        AccessibleText::ScoreOf(texts_, Edit4->text().toInt(), TestState::kTotalPoints);
    for (QWidget* widget : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(ProgressBar1),
                            static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)})
        widget->setAccessibleName(task);
    Edit4->setAccessibleName(score);
    TrackBar2->setAccessibleName(score);
    NameTimeLeft();
}

// Each tick of the countdown renames only the two controls that show the time.
void TTest::NameTimeLeft() {
    const QString time = AccessibleText::TimeLeft(texts_, Edit1->text().toInt());
    Edit1->setAccessibleName(time);
    TrackBar1->setAccessibleName(time);
}

void TTest::NameAnswerArea(const TestState& state) {
    // The graph's picture never has the focus: its description goes with the task.
    AccessibleText::TaskSaid said;
    said.taskNo = Edit2->text().toInt();
    said.tasks = TestState::kSlots;
    said.taskText = state.TaskText;
    said.graph = Image2->accessibleDescription();
    said.instruction = state.InstructionText;
    said.firstOfTest = std::exchange(firstTaskOfTest_, false);
    Panel5->setAccessibleName(AccessibleText::TaskAppears(texts_, said));
    Panel5->setAccessibleDescription(QString());
    // A field with a caption is named by it, one without by what it asks for; the task is said
    // with the area, once.
    const std::array<std::pair<QLineEdit*, QLabel*>, 2> fields{
        {{NumEdit1, NumLabel1}, {NumEdit2, NumLabel2}}};
    for (const auto& [field, caption] : fields) {
        field->setAccessibleName(state.AnswerKind == 3 && !caption->text().isEmpty()
                                     ? caption->text()
                                     : texts_.accessible.numberAnswer);
        field->setAccessibleDescription(QString());
    }
}

bool TTest::StatusKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_F2)
        return false;
    Speaker->Say(AccessibleText::Status(texts_, Edit1->text().toInt(), Edit4->text().toInt(),
                                        TestState::kTotalPoints, Edit2->text().toInt(),
                                        TestState::kSlots));
    return true;
}

void TTest::HandOver(const QString& pupilEntry) {
    Label13->setText(pupilEntry);
    startArmed_ = true;
    setEnabled(true);
    if (isVisible())
        FormActivate();
    else
        show();
}

void TTest::FormActivate() {
    if (!startArmed_)
        return;
    startArmed_ = false;
    firstTaskOfTest_ = true;
    engine_.StartTest(Label13->text());
}

void TTest::ContinueStopped(const TestCheckpoint& checkpoint) {
    startArmed_ = false;
    firstTaskOfTest_ = true;
    setEnabled(true);
    show();
    engine_.Resume(checkpoint);
}

void TTest::EndStopped(const TestCheckpoint& checkpoint) {
    startArmed_ = false;
    engine_.EndStopped(checkpoint);
}

void TTest::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormActivate();
}

bool TTest::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TTest::closeEvent(QCloseEvent* event) {
    // Closing the window during a test ends that test; otherwise it only hides.
    engine_.FinishTest();
    event->accept();
}

void TTest::Timer1Timer() {
    engine_.CountdownTick();
}

void TTest::Button1Click() {
    engine_.EvaluateAnswer(TakeSnapshot());
}

bool TTest::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (StatusKeyPress(key))
        return true;
    if (watched == Button1)
        return Button1KeyPress(key);
    if (watched == NumEdit1 || watched == NumEdit2)
        return InputKeyPress(static_cast<QLineEdit*>(watched), key);
    return CheckKeyPress(key);
}

bool TTest::InputKeyPress(QLineEdit* field, QKeyEvent* event) {
    if (IsEnter(event)) {
        if (field == NumEdit1 && state_.AnswerKind == 3)
            FocusNumberField(NumEdit2, kKeyFocus);
        else
            Button1->setFocus(kKeyFocus);
        return true;
    }
    if (IsEscape(event)) {
        engine_.ConfirmEarlyEnd();
        return true;
    }
    // Keys that type nothing (arrows, Delete, Home) keep their usual meaning, and Tab moves
    // on as everywhere on the screen.
    const QString typed = event->text();
    if (typed.size() != 1 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    return !AcceptNumberFieldChar(field->text(), typed.front());
}

bool TTest::CheckKeyPress(QKeyEvent* event) {
    if (IsEnter(event)) {
        Button1->setFocus(kKeyFocus);
        return true;
    }
    if (IsEscape(event)) {
        engine_.ConfirmEarlyEnd();
        return true;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed.front() < u'1' || typed.front() > u'9')
        return false;
    const int position = typed.front().digitValue();
    if (position <= state_.OptionCount)
        ToggleOption(position);
    return true;
}

bool TTest::Button1KeyPress(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Holding Enter down must not answer the tasks that follow.
        if (!event->isAutoRepeat())
            engine_.EvaluateAnswer(TakeSnapshot());
        return true;
    }
    if (IsEscape(event)) {
        engine_.ConfirmEarlyEnd();
        return true;
    }
    return false;
}

void TTest::ToggleOption(int position) {
    if (state_.AnswerKind == 0) {
        QCheckBox* box = CheckBoxes[position];
        box->setChecked(!box->isChecked());
        box->setFocus(kKeyFocus);
    } else if (state_.AnswerKind == 1) {
        QRadioButton* button = RadioButtons[position];
        if (button->isChecked())
            UncheckRadio(button);
        else
            button->setChecked(true); // the group unchecks the one chosen before
        button->setFocus(kKeyFocus);
    }
}

void TTest::UncheckRadio(QRadioButton* button) {
    // An exclusive radio button refuses to be unchecked; leaving none chosen is allowed here.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void TTest::FocusNumberField(QLineEdit* field, Qt::FocusReason reason) {
    // The blank a field starts with is selected, so the first key typed replaces it.
    field->setFocus(reason);
    field->selectAll();
}

AnswerSnapshot TTest::TakeSnapshot() const {
    AnswerSnapshot answer;
    for (int p = 1; p <= TestState::kMaxOptions; ++p) {
        answer.checked[p] = CheckBoxes[p]->isChecked();
        answer.chosen[p] = RadioButtons[p]->isChecked();
    }
    answer.numText1 = NumEdit1->text();
    answer.numText2 = NumEdit2->text();
    answer.numCaption1 = NumLabel1->text();
    answer.numCaption2 = NumLabel2->text();
    return answer;
}

void TTest::ShowPupilLabel(const QString& caption) {
    // The line's box reaches a few pixels under Next. A long name is fitted to what is in view,
    // never cut at both ends: centred on the whole box, one line keeps as clear of Next on the
    // right as of the box's left edge, and wrapped lines are centred on the part in view.
    const int underNext = std::max(0, Label13->x() + Label13->width() - Button1->x());
    const TextFit fit = FitLabel(Label13, caption, layout_.pupilLinePoints,
                                 QRect(0, 0, Label13->width() - 2 * underNext, Label13->height()));
    Label13->setContentsMargins(0, 0, fit.wrap ? underNext : 0, 0);
    Label13->setText(caption);
}

void TTest::ShowTimeLeft(int timeLeft) {
    TrackBar1->setValue(TestState::kTimeBudget - timeLeft);
    Edit1->setText(QString::number(timeLeft));
    NameTimeLeft();
    if (timeLeft == 60 && isEnabled() && isVisible())
        Speaker->Say(texts_.accessible.oneMinuteLeft);
}

// A progress bar paints itself at once when its value changes, a paint pass of its own in the
// middle of the change to the next task; held back, it is drawn in the pass with the rest.
void TTest::WithBarPaintedLater(const std::function<void()>& change) {
    ProgressBar1->setUpdatesEnabled(false);
    change();
    ProgressBar1->setUpdatesEnabled(true);
    ProgressBar1->update();
}

void TTest::ShowStatus(int taskNo, int score, int attainable) {
    const TestScreenTexts& t = texts_.testScreen;
    if (ProgressBar1->value() != taskNo)
        WithBarPaintedLater([&] { ProgressBar1->setValue(taskNo); });
    Edit2->setText(QString::number(taskNo));
    TrackBar2->setValue(score);
    Edit4->setText(QString::number(score));
    Label7->setText(t.attainablePrefix + QString::number(attainable) + t.attainableSuffix);
    NameStatus();
}

void TTest::ClearStatusBars() {
    // Below its minimum the task bar shows empty.
    WithBarPaintedLater([this] { ProgressBar1->reset(); });
    TrackBar2->setValue(0);
}

void TTest::ClearAnswerArea() {
    // The controls are emptied here and shown or hidden by the task that follows: a control that
    // comes up again in a window under the mouse asks the display where the pointer is, a round
    // trip each, so the ones the next task needs too stay up. The task's texts are replaced by
    // the next task's, and a text that stays the same is not painted again.
    for (int p = 1; p <= TestState::kMaxOptions; ++p) {
        CheckBoxes[p]->setChecked(false);
        UncheckRadio(RadioButtons[p]);
    }
    NumEdit1->setText(QStringLiteral(" "));
    NumEdit2->setText(QStringLiteral(" "));
}

void TTest::ShowTask(const TestState& state) {
    Label10->setText(state.TaskText);
    Label11->setText(state.InstructionText);
    const int kind = state.AnswerKind;
    const int count = std::clamp(state.OptionCount, 0, TestState::kMaxOptions);
    for (int p = 1; p <= TestState::kMaxOptions; ++p) {
        const bool shown = p <= count && (kind == 0 || kind == 1);
        if (shown) {
            const QString caption = OptionCaption(p, state.OptionText[state.DisplayOrder[p]]);
            (kind == 0 ? static_cast<QAbstractButton*>(CheckBoxes[p])
                       : static_cast<QAbstractButton*>(RadioButtons[p]))
                ->setText(caption);
        }
        CheckBoxes[p]->setVisible(shown && kind == 0);
        RadioButtons[p]->setVisible(shown && kind == 1);
    }
    NumEdit1->setVisible(kind == 2 || kind == 3);
    NumLabel1->setVisible(kind == 3);
    NumEdit2->setVisible(kind == 3);
    NumLabel2->setVisible(kind == 3);
    NameAnswerArea(state);

    if ((kind == 0 || kind == 1) && count > 0) {
        if (kind == 0) {
            CheckBoxes[1]->setFocus(Qt::OtherFocusReason);
        } else {
            RadioButtons[1]->setFocus(Qt::OtherFocusReason);
            UncheckRadio(RadioButtons[1]);
        }
    } else if (kind == 2 || kind == 3) {
        FocusNumberField(NumEdit1);
    }
}

// The hand-over has shown the screen; laid over the title screen it is in front already, and
// made alone it is the only window of its test.
void TTest::BringToFront() {}

void TTest::LoadDefaultPicture(const QString& fileName) {
    Image2->setAccessibleName(texts_.testScreen.illustrationHeading);
    Image2->setAccessibleDescription(QString());
    illustration_.LoadDefaultPicture(*folder_, fileName);
    ShowIllustration();
}

void TTest::ResetIllustration() {
    Image2->setAccessibleName(texts_.testScreen.illustrationHeading);
    Image2->setAccessibleDescription(QString());
    if (illustration_.Reset())
        ShowIllustration();
}

void TTest::ShowGraphPicture(int kind) {
    SetBackground(Panel3, Qt::green);
    auto picture = graphPictures_.constFind(kind);
    if (picture == graphPictures_.constEnd())
        picture = graphPictures_.insert(kind, GraphPicture(kind, texts_));
    Image2->setAccessibleName(texts_.accessible.graphNames[kind == 1 ? 0 : 1]);
    Image2->setAccessibleDescription(GraphDescription(kind, texts_));
    if (illustration_.ShowGraph(*picture))
        ShowIllustration();
}

void TTest::ShowIllustration() {
    // The canvas covers the whole picture: the white under it would never be seen.
    Image2->setAutoFillBackground(false);
    Image2->setPixmap(QPixmap::fromImage(illustration_.canvas()));
    Image2->show();
}

// The boxes of the test belong to the one window, never to this screen: the end of the test
// disables the screen, also while one of them is open (the time may run out behind it), and a
// box of a disabled screen would be disabled with it and could never be answered.
void TTest::ShowNotice(const QString& text) {
    MessageBoxes::Notice(ScreenWindow::BoxParent(this), texts_.engine, text);
}

bool TTest::AskYesNo(const QString& question) {
    return MessageBoxes::AskYesNo(ScreenWindow::BoxParent(this), texts_.engine, question);
}

void TTest::ReportInvalidNumber(const QString& text) {
    MessageBoxes::Notice(ScreenWindow::BoxParent(this), texts_.engine,
                         texts_.engine.invalidNumber.arg(text));
}

void TTest::ShowResults(const QString& gradeMessage) {
    gradeMessage_ = gradeMessage;
    setEnabled(false);
    emit resultsReady(gradeMessage);
}

#include "Unit1.h"

#include "AccessibleRoles.h"
#include "Announcer.h"
#include "DesignedColours.h"
#include "FitLabel.h"
#include "FocusRing.h"
#include "MessageBoxes.h"
#include "ProtocolListSync.h"
#include "ResultsLayout.h"
#include "ScreenFonts.h"
#include "ScreenWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QFont Font(const QString& family, int pixels, bool bold, bool italic = false,
           bool underline = false) {
    QFont font = ScreenFont(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QLabel* CenteredLabel(QWidget* parent, const QString& name, const QRect& box, const QFont& font,
                      const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The grade message starts with the pupil's name from the class list: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

TForm1::TForm1(const QRect& titleGeometry, const EditionTexts& texts, QStringList& protocol,
               DataFiles& files, QWidget* title)
    : QWidget(title, ScreenWindow::Flags(title)), texts_(texts), protocol_(protocol),
      protocolFile_(files, texts.results.separator) {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    KeepDesignedColours(this);
    setWindowTitle(texts.results.windowTitle);
    QFont headingFont = Font(QStringLiteral("Times New Roman"), ResultsHeadingPixels, true, true);
    const ResultsLayout layout = LayOutResults(titleGeometry, [&](int pixels) {
        headingFont.setPixelSize(pixels);
        return QFontMetrics(headingFont).horizontalAdvance(texts.results.heading);
    });
    headingFont.setPixelSize(layout.headingPixels);
    setGeometry(ScreenWindow::Place(layout.window, title));
    // Laid over the title screen, the screen paints its own background as its window did.
    setAutoFillBackground(true);

    QFont gradeFont = ScreenFont(QStringLiteral("Tahoma"));
    gradeFont.setPointSize(layout.gradeMessagePoints);
    gradeMessagePoints_ = layout.gradeMessagePoints;
    gradeFont.setBold(true);
    Label1 = CenteredLabel(this, QStringLiteral("Label1"), layout.gradeMessage, gradeFont, Qt::red);
    Label2 =
        CenteredLabel(this, QStringLiteral("Label2"), layout.heading, headingFont, Qt::darkBlue);
    Label2->setText(texts.results.heading);
    Label3 =
        CenteredLabel(this, QStringLiteral("Label3"), layout.protocolHeading,
                      Font(QStringLiteral("Times New Roman"), 19, true, false, true), Qt::darkBlue);
    Label3->setText(texts.results.protocolHeading);

    Button1 = new QPushButton(texts.results.nextButton, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(layout.next);
    Button1->setFont(Font(QStringLiteral("MS Sans Serif"), 16, true));
    Button1->setAutoDefault(false);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(layout.focusCatcher);
    Button2->setAutoDefault(false);
    Button2->setFlat(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(layout.protocolList);
    QFont listFont = Font(QStringLiteral("Courier New"), 13, false);
    listFont.setStyleHint(QFont::TypeWriter);
    listFont.setFixedPitch(true);
    ListBox1->setFont(listFont);
    ListBox1->setUniformItemSizes(true);

    // The focus starts on the tiny button that only catches it: it says the grade message, as a
    // reader hears nothing of a label the focus never reaches.
    InstallAccessibleRoles();
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(texts.results.heading);
    ListBox1->setAccessibleName(texts.results.protocolHeading);
    Speaker = new Announcer(this);
    // F2 says the grade message here, as it says the status on the test screen.
    Button2->installEventFilter(this);
    ListBox1->installEventFilter(this);

    new FocusRing(Button1);
    new FocusRing(ListBox1);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, ListBox1);
    // Lines the engine adds while the results are up show at once.
    new ProtocolListSync(protocol_, ListBox1, 16);
}

void TForm1::ShowResults(const QString& gradeMessage) {
    FitLabel(Label1, gradeMessage, gradeMessagePoints_, Label1->contentsRect());
    Label1->setText(gradeMessage);
    Button2->setAccessibleName(gradeMessage);
    gradeMessage_ = gradeMessage;
    protocolOpen_ = true;
    ListBox1->clear();
    ListBox1->addItems(protocol_);
    for (int i = 0; i < ListBox1->count(); ++i) {
        ListBox1->item(i)->setSizeHint(QSize(0, 16));
        ProtocolListSync::SetWholeLineTip(ListBox1, ListBox1->item(i));
    }
    show();
    // The summary (grade, points, time) is the protocol's last line: it shows without scrolling.
    ListBox1->scrollToBottom();
    MakeSummaryCurrent();
    FormActivate();
}

void TForm1::FormActivate() {
    emit activated();
    Button2->setFocus(Qt::OtherFocusReason);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible())
        Button2->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        Speaker->Say(gradeMessage_);
        return true;
    }
    if (watched == ListBox1 && event->type() == QEvent::FocusIn) {
        MakeSummaryCurrent();
        // The list tells the reader it has the focus after this event, and a reader that hears
        // of the list alone says only how many lines it has: the current line is told after.
        QTimer::singleShot(0, ListBox1, [this] { TellCurrentLine(); });
    }
    // Any character key on Next closes the screen, Enter and Esc included; the key is taken
    // here so that Enter does not also press the button a second time.
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty()) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The line becomes current without being selected: the list looks as it did, and a screen
// reader says the line as the list gets the keyboard.
void TForm1::MakeSummaryCurrent() {
    if (ListBox1->count() == 0 || ListBox1->currentIndex().isValid())
        return;
    ListBox1->selectionModel()->setCurrentIndex(ListBox1->model()->index(ListBox1->count() - 1, 0),
                                                QItemSelectionModel::NoUpdate);
}

void TForm1::TellCurrentLine() {
    const int row = ListBox1->currentRow();
    if (!ListBox1->hasFocus() || row < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(ListBox1, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

// Tab goes round this screen's own controls: laid over the other screens in one window, it
// would otherwise carry the focus on to controls out of sight, where nothing is said.
bool TForm1::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    if (!from || !isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    QWidget* candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != from);
    return false;
}

bool TForm1::SaveProtocol() {
    protocolOpen_ = false;
    bool saved = protocolFile_.Save(protocol_);
    // Nothing is lost on No either: the block stays with the writer and goes out in front of
    // the next one, or at the program's end.
    while (!saved) {
        const QString question =
            texts_.results.protocolNotSaved.arg(QDir::toNativeSeparators(protocolFile_.Path()));
        if (!MessageBoxes::AskYesNo(ScreenWindow::BoxParent(this), texts_.engine, question))
            break;
        saved = protocolFile_.Retry();
    }
    return saved;
}

void TForm1::SaveOpenProtocol() {
    if (protocolOpen_) {
        protocolOpen_ = false;
        protocolFile_.Hand(protocol_);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A key pressed while the protocol is on its way closes nothing a second time.
    if (saving_) {
        event->ignore();
        return;
    }
    // Closing again, or after the program's end saved the block, adds no empty block.
    if (protocolOpen_) {
        saving_ = true;
        SaveProtocol();
        saving_ = false;
    }
    ListBox1->clear();
    event->accept();
    emit closedToTitle();
}

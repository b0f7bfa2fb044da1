#include "kto_u.h"

#include "AccessibleRoles.h"
#include "ClassList.h"
#include "DesignedColours.h"
#include "FocusRing.h"
#include "FreedMemory.h"
#include "NameText.h"
#include "NamesList.h"
#include "NextButtonPicture.h"
#include "RegistrationLayout.h"
#include "ScreenFonts.h"
#include "ScreenWindow.h"
#include "Windows1251.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace {

const QColor Lime(0, 255, 0);
const QColor Aqua(0, 255, 255);
const QColor Navy(0, 0, 128);

enum class CharKey { None, Enter, Esc, Other };

// The keys that type a character: Enter, Esc and printable keys. Arrows, Tab and the like move
// the focus or the selection and are no character.
CharKey CharKeyOf(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CharKey::Enter;
    case Qt::Key_Escape:
        return CharKey::Esc;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return CharKey::None;
    default:
        return key->text().isEmpty() ? CharKey::None : CharKey::Other;
    }
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour,
               bool whenDisabledToo) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    if (whenDisabledToo)
        palette.setColor(QPalette::Disabled, role, colour);
    widget->setPalette(palette);
}

QFont Font(const QString& family) {
    QFont font = ScreenFont(family);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

Tkto::Tkto(const QRect& titleGeometry, const EditionTexts& texts,
           std::shared_ptr<const OpenedFolder> folder, QWidget* parent)
    : QWidget(parent, ScreenWindow::Flags(parent)), texts_(texts.registration),
      accessible_(texts.accessible), folder_(std::move(folder)) {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("kto"));
    // The title screen is the main window; closing this screen only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormCreate(titleGeometry);
}

void Tkto::FormCreate(const QRect& titleGeometry) {
    KeepDesignedColours(this);
    setWindowTitle(texts_.windowTitle);
    setAutoFillBackground(true);
    SetColour(this, QPalette::Window, palette().color(QPalette::Button), true);
    // The form's font, which the lists and the buttons take on: the design's, not the
    // machine's default.
    QFont formFont = Font(QStringLiteral("MS Sans Serif"));
    formFont.setPointSize(8);
    setFont(formFont);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label1 = new QLabel(texts_.heading, this);
    QFont headingFont = Font(QStringLiteral("Monotype Corsiva"));
    headingFont.setStyleHint(QFont::Serif);
    headingFont.setPixelSize(37);
    headingFont.setBold(true);
    headingFont.setItalic(true);
    headingFont.setUnderline(true);
    Label1->setFont(headingFont);
    Label1->setAlignment(Qt::AlignCenter);
    SetColour(Label1, QPalette::WindowText, Qt::red, true);

    QFont listHeadingFont = Font(QStringLiteral("MS Sans Serif"));
    listHeadingFont.setPixelSize(16);
    listHeadingFont.setBold(true);
    Label3 = new QLabel(texts_.fileListHeading, this);
    Label4 = new QLabel(texts_.namesListHeading, this);
    for (QLabel* label : {Label3, Label4}) {
        label->setFont(listHeadingFont);
        SetColour(label, QPalette::WindowText, Qt::black, false); // greyed when disabled
    }
    Bevel4 = new QFrame(this);
    Bevel4->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Label5 = new QLabel(this);
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = new QLabel(texts_.help, this);
    // File names and pupils' names come from the folder: every label shows its text as it is,
    // never as markup.
    for (QLabel* label : {Label1, Label3, Label4, Label5, Label6})
        label->setTextFormat(Qt::PlainText);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColour(Label6, QPalette::WindowText, Navy, true);

    FileListBox1 = new QListWidget(this);
    FileListBox1->setToolTip(texts_.fileListHint);
    SetColour(FileListBox1, QPalette::Base, Lime, true);
    ListBox1 = new NamesList(this);
    ListBox1->setToolTip(texts_.namesListHint);
    SetColour(ListBox1, QPalette::Base, Aqua, true);
    // Two columns: the entries run down the first column and on into the second.
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setUniformItemSizes(true);
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(FileListBox1),
                                    static_cast<QAbstractItemView*>(ListBox1)}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this,
            [this] { ListSelectionChanged(FileListBox1); });
    connect(ListBox1, &NamesList::itemSelectionChanged, this,
            [this] { ListSelectionChanged(ListBox1); });
    connect(FileListBox1, &QListWidget::doubleClicked, this, [this] { FileListBox1DblClick(); });
    connect(ListBox1, &NamesList::doubleClicked, this, [this] { ListBox1DblClick(); });

    BitBtn2 = new QPushButton(NextButtonPicture(), texts_.next, this);
    // The back arrow is the style's own picture, which it finds by asking every image plugin
    // about its files: made when the screen is first shown, it costs no memory while a class
    // never leaves the title screen.
    BitBtn1 = new QPushButton(texts_.back, this);
    for (QPushButton* button : {BitBtn2, BitBtn1}) {
        button->setIconSize(QSize(32, 32));
        button->setAutoDefault(true); // Enter on a focused button presses it
        button->installEventFilter(this);
    }
    connect(BitBtn2, &QPushButton::clicked, this, &Tkto::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tkto::BitBtn1Click);

    NameForScreenReaders();

    setTabOrder(FileListBox1, ListBox1);
    setTabOrder(ListBox1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Bevel4->setObjectName(QStringLiteral("Bevel4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6->setObjectName(QStringLiteral("Label6"));
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    for (QWidget* control : {static_cast<QWidget*>(FileListBox1), static_cast<QWidget*>(ListBox1),
                             static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn1)})
        new FocusRing(control);

    const RegistrationLayout l =
        LayOutRegistration(titleGeometry, Label3->sizeHint(), Label4->sizeHint());
    setGeometry(ScreenWindow::Place(l.window, parentWidget()));
    Label1->setGeometry(l.label1);
    Bevel1->setGeometry(l.bevel1);
    Label3->setGeometry(l.label3);
    FileListBox1->setGeometry(l.fileList);
    Bevel4->setGeometry(l.bevel4);
    ListBox1->setGeometry(l.namesList);
    Label4->setGeometry(l.label4);
    BitBtn1->setGeometry(l.backButton);
    BitBtn2->setGeometry(l.nextButton);
    Label6->setGeometry(l.help);
    Label5->setGeometry(l.status);

    QFont fileListFont = FileListBox1->font();
    fileListFont.setPointSize(l.fileListPointSize);
    FileListBox1->setFont(fileListFont);
    QFont namesFont = ListBox1->font();
    namesFont.setPointSize(l.namesListPointSize);
    ListBox1->setFont(namesFont);
    const int frames = 2 * ListBox1->frameWidth();
    ListBox1->setGridSize(
        QSize((l.namesList.width() - frames) / 2, QFontMetrics(namesFont).height() + 2));
    QFont helpFont = Font(QStringLiteral("MS Sans Serif"));
    helpFont.setPointSize(l.helpPointSize);
    Label6->setFont(helpFont);

    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    ListBox1->setEnabled(false);
}

bool Tkto::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !reportingError_)
        FormActivate();
    return QWidget::event(event);
}

void Tkto::showEvent(QShowEvent* event) {
    if (BitBtn1->icon().isNull())
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    if (!folderRead_)
        ReadFolder();
    QWidget::showEvent(event);
}

void Tkto::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Tkto::ReadFolder() {
    folderRead_ = true;
    const QSignalBlocker blocker(FileListBox1);
    FileListBox1->clear();
    for (const ClassList::ListedFile& file : ClassList::ListedFiles(*folder_)) {
        // The stored name opens the file; the shown one may not be its name in this system.
        auto* item = new QListWidgetItem(file.shown, FileListBox1);
        item->setData(Qt::UserRole, file.stored);
    }
}

// The lists are named by their headings, in the edition's language: the hints on them are in
// Belarusian in both editions, as designed, and would otherwise be what a reader says.
void Tkto::NameForScreenReaders() {
    const AccessibleTexts& a = accessible_;
    InstallAccessibleRoles();
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(texts_.heading);
    FileListBox1->setAccessibleName(texts_.fileListHeading);
    FileListBox1->setAccessibleDescription(a.fileListDescription);
    ListBox1->setAccessibleName(texts_.namesListHeading);
    ListBox1->setAccessibleDescription(a.namesListDescription);
    Label3->setBuddy(FileListBox1);
    Label4->setBuddy(ListBox1);
    Bevel1->setAccessibleName(texts_.heading);
    SetAccessibleRole(Bevel4, QAccessible::Separator);
}

void Tkto::FormActivate() {
    // A teacher may add, rename or remove a class list during the lesson: the list shows the
    // folder as it is each time the screen comes up.
    ReadFolder();
    EmptyNamesList();
    FileListBox1->setFocus();
    if (FileListBox1->count() > 0)
        ClearFileSelection();
}

void Tkto::FileListBox1Click() {
    BitBtn2->setEnabled(false);
    const QList<QListWidgetItem*> selected = FileListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    EmptyNamesList();
    FileListBox1->setAccessibleDescription(accessible_.fileListDescription);
    ListBox1->setEnabled(true);
    ClassList::Contents contents =
        ClassList::Read(*folder_, selected.first()->data(Qt::UserRole).toByteArray());
    if (contents.status == ClassList::ReadStatus::CannotOpen)
        return;
    if (contents.status == ClassList::ReadStatus::TooLarge) {
        Label5->setText(texts_.fileTooLarge.arg(NameText::OneLine(selected.first()->text())));
        FileListBox1->setAccessibleDescription(Label5->text());
        return;
    }
    Label4->setEnabled(true);
    ChosenFile = ClassList::FileText(selected.first()->text());
    ClassList::Entries offered = ClassList::Offered(std::move(contents.lines));
    QString status = texts_.fileReadPrefix + ChosenFile;
    if (offered.tooLong > 0)
        status += texts_.linesTooLong.arg(NameText::kMaxNameLength).arg(offered.tooLong);
    Label5->setText(status);
    ListBox1->setAccessibleDescription(status + QLatin1Char(' ') +
                                       accessible_.namesListDescription);
    {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->SetEntries(std::move(offered));
    }
    if (contents.status == ClassList::ReadStatus::ReadError) {
        reportingError_ = true;
        QMessageBox box(QMessageBox::Critical, texts_.windowTitle, contents.errorText,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        reportingError_ = false;
    }
}

void Tkto::FileListBox1DblClick(Qt::FocusReason reason) {
    BitBtn2->setEnabled(false);
    ListBox1->setEnabled(true);
    ListBox1->setFocus(reason);
    if (ListBox1->count() > 0) {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->setCurrentRow(0);
    }
}

void Tkto::FileListBox1KeyPress(QKeyEvent* key, bool& handled) {
    const CharKey charKey = CharKeyOf(key);
    if (charKey == CharKey::None)
        return;
    BitBtn2->setEnabled(false);
    if (charKey == CharKey::Enter) {
        handled = true;
        if (Label4->isEnabled())
            FileListBox1DblClick(Qt::ShortcutFocusReason); // a key: the focus frame shows
    } else if (charKey == CharKey::Esc) {
        handled = true;
        close();
    }
}

void Tkto::ListBox1Click() {
    BitBtn2->setEnabled(false);
    const QString selected = ListBox1->SelectedText();
    if (!selected.isEmpty())
        Label5->setText(ChosenFile + selected + QLatin1Char('.'));
}

void Tkto::ListBox1DblClick(Qt::FocusReason reason) {
    const QString selected = ListBox1->SelectedText();
    if (selected.isEmpty())
        return;
    QString status = texts_.choicePrefix + ChosenFile + selected + QLatin1Char('.');
    // A list saved as UTF-8 may hold letters the results file's code page has not: they are
    // written as "?", and the pupil or the teacher should know before the test.
    if (!Windows1251::Fits(ClassList::PupilEntry(selected, ChosenFile)))
        status += QLatin1Char(' ') + texts_.notInCodePage;
    Label5->setText(status);
    BitBtn2->setAccessibleDescription(status); // said as the focus comes to Next
    BitBtn2->setEnabled(true);
    BitBtn2->setFocus(reason);
}

void Tkto::ListBox1KeyPress(QKeyEvent* key, bool& handled) {
    switch (CharKeyOf(key)) {
    case CharKey::Enter:
        handled = true;
        ListBox1DblClick(Qt::ShortcutFocusReason); // a key: the focus frame shows
        break;
    case CharKey::Esc:
        handled = true;
        emit titleRequested();
        break;
    case CharKey::Other:
        ListBox1Click();
        break;
    case CharKey::None:
        break;
    }
}

void Tkto::BitBtn2Click() {
    const QString selected = ListBox1->SelectedText();
    if (selected.isEmpty())
        return;
    NameLine = ClassList::PupilEntry(selected, ChosenFile);
    ChosenFile = ClassList::ClassName(ChosenFile);
    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    FormActivate();
    close();
    emit pupilChosen(NameLine);
}

void Tkto::BitBtn2KeyPress(QKeyEvent* key, bool& handled) {
    if (CharKeyOf(key) == CharKey::Esc) {
        handled = true;
        close();
    }
}

void Tkto::BitBtn1Click() {
    close();
}

void Tkto::FormClose() {
    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    EmptyNamesList();
    ClearFileSelection();
    FileListBox1->setFocus();
    GiveBackFreedMemory(); // the pupil has left: whatever list was read is of no more use
}

bool Tkto::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FileListBox1->viewport())
        return ListMouseEvent(FileListBox1, event);
    if (watched == ListBox1->viewport())
        return ListMouseEvent(ListBox1, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    if (watched == FileListBox1)
        FileListBox1KeyPress(key, handled);
    else if (watched == ListBox1)
        ListBox1KeyPress(key, handled);
    else if (watched == BitBtn1 && CharKeyOf(key) != CharKey::Enter)
        ListBox1KeyPress(key, handled);
    else if (watched == BitBtn2)
        BitBtn2KeyPress(key, handled);
    return handled;
}

// A mouse click on an item is a Click, even on the item already selected. The selection that
// the press moves counts only once the button is released, so one click reads a file once.
bool Tkto::ListMouseEvent(QAbstractItemView* list, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressedList_ = list;
        selectionMovedByPress_ = false;
    } else if (event->type() == QEvent::MouseButtonRelease && pressedList_ == list) {
        pressedList_ = nullptr;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (selectionMovedByPress_ || list->indexAt(at).isValid()) {
            if (list == FileListBox1)
                FileListBox1Click();
            else
                ListBox1Click();
        }
    }
    return false;
}

void Tkto::ListSelectionChanged(QAbstractItemView* list) {
    if (pressedList_ == list) {
        selectionMovedByPress_ = true;
        return;
    }
    if (list == FileListBox1)
        FileListBox1Click();
    else
        ListBox1Click();
}

void Tkto::ClearFileSelection() {
    const QSignalBlocker blocker(FileListBox1);
    FileListBox1->clearSelection();
    FileListBox1->setCurrentRow(-1);
}

void Tkto::EmptyNamesList() {
    const QSignalBlocker blocker(ListBox1);
    ListBox1->Clear();
    ListBox1->setAccessibleDescription(accessible_.namesListDescription);
}

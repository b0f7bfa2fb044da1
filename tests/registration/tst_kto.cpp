// The registration screen driven by real key presses and mouse clicks: its states from no class
// list read to a chosen name, the hand-over of the pupil entry, and the way back to the title.

#include "EditionTexts.h"
#include "NamesList.h"
#include "OpenedFolder.h"
#include "ReplacedFolder.h"
#include "TestFileSystem.h"
#include "kto_u.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QRect TitleGeometry(0, 0, 800, 600);

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The controls of one screen, found by their names as a test of the names too.
struct Controls {
    explicit Controls(Tkto& kto)
        : files(kto.findChild<QListWidget*>(QStringLiteral("FileListBox1"))),
          names(kto.findChild<NamesList*>(QStringLiteral("ListBox1"))),
          label4(kto.findChild<QLabel*>(QStringLiteral("Label4"))),
          status(kto.findChild<QLabel*>(QStringLiteral("Label5"))),
          help(kto.findChild<QLabel*>(QStringLiteral("Label6"))),
          next(kto.findChild<QPushButton*>(QStringLiteral("BitBtn2"))),
          back(kto.findChild<QPushButton*>(QStringLiteral("BitBtn1"))) {}

    QListWidget* files;
    NamesList* names;
    QLabel* label4;
    QLabel* status;
    QLabel* help;
    QPushButton* next;
    QPushButton* back;

    QStringList Files() const {
        QStringList texts;
        for (int i = 0; i < files->count(); ++i)
            texts.append(files->item(i)->text());
        return texts;
    }
    QStringList Names() const {
        QStringList texts;
        for (int i = 0; i < names->count(); ++i)
            texts.append(names->text(i));
        return texts;
    }
    QString HighlightedName() const { return names->SelectedText(); }
    bool AnyFileSelected() const { return !files->selectedItems().isEmpty(); }
};

QPoint ItemCentre(QAbstractItemView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return list->visualRect(index).center();
}

void ClickItem(QAbstractItemView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, row));
}

// A double click as the window system delivers it: press, release, double click, release.
void DoubleClickItem(QAbstractItemView* list, int row) {
    const QPoint at = ItemCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

int RowOf(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

} // namespace

class KtoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typicalKeyboardPathHandsOverThePupilAndResets();
    void doubleClickOnAFileGoesToTheNamesListWithoutAClick();
    void enterMovesTheFocusWithItsFrame();
    void enterInTheFileListBeforeAnyClassListDoesNothing();
    void movingTheHighlightAfterAChoiceDisablesNext_data();
    void movingTheHighlightAfterAChoiceDisablesNext();
    void selectingAnotherFileReplacesTheNames();
    void clickingTheSameFileReadsItAgain();
    void closingResetsTheScreen_data();
    void closingResetsTheScreen();
    void escapeToTheTitleLeavesTheScreenOpen_data();
    void escapeToTheTitleLeavesTheScreenOpen();
    void characterKeyOnReturnShowsTheHighlightedEntry();
    void doubleClickOnANameAndNextByMouse();
    void tabSkipsDisabledControls();
    void badClassListsLeaveTheScreenUsable_data();
    void badClassListsLeaveTheScreenUsable();
    void aFolderWithoutClassLists();
    void namesAndFileNamesAreShownAsTextNotMarkup_data();
    void namesAndFileNamesAreShownAsTextNotMarkup();
    void theFileListShowsTheFolderAsItIsAtEachActivation();
    void theOpenedFolderIsReadWhereverItsPathLeadsLater_data();
    void theOpenedFolderIsReadWhereverItsPathLeadsLater();
    void aClassListNamedInWindows1251IsListedAndRead();
    void aNameTheFilesCannotHoldIsPointedOut_data();
    void aNameTheFilesCannotHoldIsPointedOut();
    void helpTextOfEachEdition_data();
    void helpTextOfEachEdition();
    void theBackButtonShowsTheStylesBackArrow();

private:
    // Shows the screen over a stand-in title screen and waits until it is the active window.
    void Open(Tkto& kto);
    // Brings the stand-in title screen to the front, then the registration screen again.
    void Reactivate(Tkto& kto);
    // The keyboard path up to a chosen name: file 8a.kl, second name.
    void ChooseSurnameName(Tkto& kto);

    std::unique_ptr<QTemporaryDir> folder_;
    std::shared_ptr<const OpenedFolder> opened_; // folder_, as the program opens it at the start
    std::unique_ptr<QWidget> title_;
};

void KtoTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    WriteFile(folder_->filePath(QStringLiteral("7b.kl")), "Alpha Al\r\nBeta Be\r\n");
    WriteFile(folder_->filePath(QStringLiteral("8a.kl")),
              "Ivanov Ivan\r\nSurname Name\r\nPushkin A. S.\r\n");
    opened_ = std::make_shared<const OpenedFolder>(folder_->path());
    QVERIFY(opened_->IsOpen());
    title_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    title_->setGeometry(TitleGeometry);
    title_->show();
}

void KtoTest::cleanup() {
    title_.reset();
    opened_.reset();
    folder_.reset();
}

void KtoTest::Open(Tkto& kto) {
    kto.show();
    kto.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&kto));
}

void KtoTest::Reactivate(Tkto& kto) {
    title_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(title_.get()));
    Open(kto);
}

void KtoTest::ChooseSurnameName(Tkto& kto) {
    Controls c(kto);
    QTest::keyClick(c.files, Qt::Key_Down);
    QTest::keyClick(c.files, Qt::Key_Down);
    QTest::keyClick(c.files, Qt::Key_Return);
    QTest::keyClick(c.names, Qt::Key_Down);
    QTest::keyClick(c.names, Qt::Key_Return);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 2. Surname Name."));
}

// Arrows in the file list read each file, Enter goes to the names, arrows highlight, Enter
// chooses, Enter presses Next: the test screen gets "Surname Name (8a)" and the screen closes,
// ready for the next pupil.
void KtoTest::typicalKeyboardPathHandsOverThePupilAndResets() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    Open(kto);
    Controls c(kto);
    QCOMPARE(c.files->count(), 2);
    QVERIFY(c.files->hasFocus());
    QVERIFY(!c.names->isEnabled());
    QVERIFY(!c.label4->isEnabled());

    QTest::keyClick(c.files, Qt::Key_Down);
    QCOMPARE(c.Names(), (QStringList{"1. Alpha Al", "2. Beta Be"}));
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 7b.kl, "));
    QVERIFY(c.label4->isEnabled());
    QVERIFY(c.names->isEnabled());

    QTest::keyClick(c.files, Qt::Key_Down);
    QCOMPARE(c.Names(), (QStringList{"1. Ivanov Ivan", "2. Surname Name", "3. Pushkin A. S."}));
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 8a.kl, "));

    QTest::keyClick(c.files, Qt::Key_Return);
    QVERIFY(c.names->hasFocus());
    QCOMPARE(c.HighlightedName(), QStringLiteral("1. Ivanov Ivan"));
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 8a.kl, "));

    QTest::keyClick(c.names, Qt::Key_Down);
    QCOMPARE(c.HighlightedName(), QStringLiteral("2. Surname Name"));
    QCOMPARE(c.status->text(), QStringLiteral("8a.kl, 2. Surname Name."));
    QVERIFY(!c.next->isEnabled());

    QTest::keyClick(c.names, Qt::Key_Return);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 2. Surname Name."));
    QVERIFY(c.next->isEnabled());
    QVERIFY(c.next->hasFocus());
    QCOMPARE(chosen.count(), 0);

    QTest::keyClick(c.next, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("Surname Name (8a)"));
    QVERIFY(!kto.isVisible());

    // The next pupil.
    Reactivate(kto);
    QVERIFY(!c.AnyFileSelected());
    QCOMPARE(c.names->count(), 0);
    QVERIFY(c.names->isEnabled());
    QVERIFY(!c.label4->isEnabled());
    QCOMPARE(c.status->text(), QString());
    QVERIFY(!c.next->isEnabled());
    QVERIFY(c.files->hasFocus());
    QTest::keyClick(c.files, Qt::Key_Down);
    QCOMPARE(c.Names(), (QStringList{"1. Alpha Al", "2. Beta Be"}));
}

// The double click's first click reads the file; the highlight the program puts on the first
// name is no click, so the status line still names the file and Next stays disabled.
void KtoTest::doubleClickOnAFileGoesToTheNamesListWithoutAClick() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    DoubleClickItem(c.files, 1);
    QCOMPARE(c.names->count(), 3);
    QVERIFY(c.names->hasFocus());
    QCOMPARE(c.HighlightedName(), QStringLiteral("1. Ivanov Ivan"));
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 8a.kl, "));
    QVERIFY(!c.next->isEnabled());
}

// Enter moves the focus on as Tab would, with the focus frame: to the names list, then to
// Next. The frame is what the style draws once the window has had a keyboard focus change.
void KtoTest::enterMovesTheFocusWithItsFrame() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    QTest::keyClick(c.files, Qt::Key_Down);
    kto.setAttribute(Qt::WA_KeyboardFocusChange, false);
    QTest::keyClick(c.files, Qt::Key_Return);
    QVERIFY(c.names->hasFocus());
    QVERIFY(kto.testAttribute(Qt::WA_KeyboardFocusChange));

    kto.setAttribute(Qt::WA_KeyboardFocusChange, false);
    QTest::keyClick(c.names, Qt::Key_Return);
    QVERIFY(c.next->hasFocus());
    QVERIFY(kto.testAttribute(Qt::WA_KeyboardFocusChange));
}

void KtoTest::enterInTheFileListBeforeAnyClassListDoesNothing() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    QTest::keyClick(c.files, Qt::Key_Return);
    QVERIFY(c.files->hasFocus());
    QVERIFY(!c.names->isEnabled());
    QVERIFY(!c.AnyFileSelected());
    QCOMPARE(c.status->text(), QString());
    QVERIFY(kto.isVisible());
}

void KtoTest::movingTheHighlightAfterAChoiceDisablesNext_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("arrow key") << "arrow";
    QTest::newRow("click on another name") << "click";
    QTest::newRow("character key") << "character";
}

// Any move of the highlight after a choice takes the choice back; choosing again gives it.
void KtoTest::movingTheHighlightAfterAChoiceDisablesNext() {
    QFETCH(QString, how);
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ChooseSurnameName(kto);
    QVERIFY(c.next->isEnabled());

    if (how == QLatin1String("arrow")) {
        QTest::keyClick(c.names, Qt::Key_Down);
    } else if (how == QLatin1String("click")) {
        ClickItem(c.names, 2);
    } else {
        c.names->setFocus();
        QTest::keyClick(c.names, Qt::Key_3);
    }
    QVERIFY(!c.next->isEnabled());
    QCOMPARE(c.status->text(), QStringLiteral("8a.kl, ") + c.HighlightedName() + ".");

    DoubleClickItem(c.names, 2);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 3. Pushkin A. S.."));
    QVERIFY(c.next->isEnabled());
    QVERIFY(c.next->hasFocus());
}

void KtoTest::selectingAnotherFileReplacesTheNames() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ChooseSurnameName(kto);
    ClickItem(c.files, 0);
    QVERIFY(!c.next->isEnabled());
    QCOMPARE(c.Names(), (QStringList{"1. Alpha Al", "2. Beta Be"}));
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 7b.kl, "));
}

// A click on the file already selected reads it again, numbering from 1.
void KtoTest::clickingTheSameFileReadsItAgain() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ClickItem(c.files, 1);
    QCOMPARE(c.names->count(), 3);
    WriteFile(folder_->filePath(QStringLiteral("8a.kl")), "New One\r\nNew Two\r\n");
    ClickItem(c.files, 1);
    QCOMPARE(c.Names(), (QStringList{"1. New One", "2. New Two"}));
}

void KtoTest::closingResetsTheScreen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return button clicked") << "return";
    QTest::newRow("Esc in the file list") << "escFiles";
    QTest::newRow("Esc on Next") << "escNext";
}

// Return, Esc in the file list and Esc on Next close the screen and reset it; the names list
// stays enabled.
void KtoTest::closingResetsTheScreen() {
    QFETCH(QString, how);
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    QSignalSpy toTitle(&kto, &Tkto::titleRequested);
    Open(kto);
    Controls c(kto);
    ChooseSurnameName(kto);

    if (how == QLatin1String("return")) {
        QTest::mouseClick(c.back, Qt::LeftButton);
    } else if (how == QLatin1String("escFiles")) {
        c.files->setFocus();
        QTest::keyClick(c.files, Qt::Key_Escape);
    } else {
        QVERIFY(c.next->hasFocus());
        QTest::keyClick(c.next, Qt::Key_Escape);
    }
    QVERIFY(!kto.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(toTitle.count(), 0);
    QVERIFY(!c.label4->isEnabled());
    QCOMPARE(c.status->text(), QString());
    QVERIFY(!c.next->isEnabled());
    QCOMPARE(c.names->count(), 0);
    QVERIFY(c.names->isEnabled());
    QVERIFY(!c.AnyFileSelected());
}

void KtoTest::escapeToTheTitleLeavesTheScreenOpen_data() {
    QTest::addColumn<bool>("onReturnButton");
    QTest::newRow("Esc in the names list") << false;
    QTest::newRow("Esc on the Return button") << true;
}

// Esc in the names list or on Return asks for the title screen and leaves this screen as it
// is; coming back empties the names and the file selection but keeps the status line, and a
// Next left enabled then does nothing.
void KtoTest::escapeToTheTitleLeavesTheScreenOpen() {
    QFETCH(bool, onReturnButton);
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    QSignalSpy toTitle(&kto, &Tkto::titleRequested);
    Open(kto);
    Controls c(kto);
    ChooseSurnameName(kto);
    QWidget* target = c.names;
    if (onReturnButton)
        target = c.back;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(toTitle.count(), 1);
    QVERIFY(kto.isVisible());
    QCOMPARE(c.names->count(), 3);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 2. Surname Name."));

    Reactivate(kto);
    QCOMPARE(c.names->count(), 0);
    QVERIFY(!c.AnyFileSelected());
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 2. Surname Name."));
    QVERIFY(c.next->isEnabled());
    QTest::mouseClick(c.next, Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(kto.isVisible());
}

// A character key on Return acts as a click in the names list.
void KtoTest::characterKeyOnReturnShowsTheHighlightedEntry() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ChooseSurnameName(kto);
    c.back->setFocus();
    QTest::keyClick(c.back, Qt::Key_A);
    QCOMPARE(c.status->text(), QStringLiteral("8a.kl, 2. Surname Name."));
    QVERIFY(!c.next->isEnabled());
    QVERIFY(kto.isVisible());
}

void KtoTest::doubleClickOnANameAndNextByMouse() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    Open(kto);
    Controls c(kto);
    ClickItem(c.files, 1);
    DoubleClickItem(c.names, 2);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: 8a.kl, 3. Pushkin A. S.."));
    QTest::mouseClick(c.next, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("Pushkin A. S. (8a)"));
}

// Tab goes file list, names list, Next, Return, passing over what is disabled.
void KtoTest::tabSkipsDisabledControls() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    QTest::keyClick(c.files, Qt::Key_Tab);
    QVERIFY(c.back->hasFocus());
    c.files->setFocus();
    QTest::keyClick(c.files, Qt::Key_Down);
    QTest::keyClick(c.files, Qt::Key_Tab);
    QVERIFY(c.names->hasFocus());
    QTest::keyClick(c.names, Qt::Key_Tab);
    QVERIFY(c.back->hasFocus());
    QTest::keyClick(c.back, Qt::Key_Backtab);
    QVERIFY(c.names->hasFocus());
}

// A list copied from an old Windows archive, its name the Windows-1251 bytes of "9в.kl": the
// pupil finds it under that name, its names come up, and the class is "9в".
void KtoTest::aClassListNamedInWindows1251IsListedAndRead() {
    const QByteArray storedName("9\xE2.kl");
    if (!TestFileSystem::CanStoreName(storedName))
        QSKIP("Windows keeps names as UTF-16: a name of bytes that are no UTF-8 cannot be made");
    QVERIFY(TestFileSystem::WriteStoredName(folder_->path(), storedName,
                                            "\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED\r\n"));
    // QTemporaryDir cannot remove a name that is no text in this system's encoding.
    const auto remove =
        qScopeGuard([&] { TestFileSystem::RemoveStoredName(folder_->path(), storedName); });
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    const int row = RowOf(c.files, QStringLiteral("9в.kl"));
    QVERIFY(row >= 0);
    ClickItem(c.files, row);
    QCOMPARE(c.Names(), QStringList{QStringLiteral("1. Иванов Иван")});
    QCOMPARE(c.status->text(), QStringLiteral("Выбран файл: 9в.kl, "));
}

void KtoTest::badClassListsLeaveTheScreenUsable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("names");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("status");
    const QString read = QStringLiteral("Выбран файл: bad.kl, ");
    const QString notRead = QStringLiteral("Выбран файл: 7b.kl, ");

    QTest::newRow("empty file") << "empty" << 0 << true << read;
    QTest::newRow("binary garbage") << "garbage" << -1 << true << read;
    QTest::newRow("undefined byte of Windows-1251") << "undefined" << 2 << true << read;
    QTest::newRow("100 000 names") << "big" << 100000 << true << read;
    // A name longer than any pupil's would freeze every screen that shows it and swell the files.
    QTest::newRow("one enormous name just under the size cap")
        << "enormous" << 0 << true
        << read + QStringLiteral("строки длиннее 200 знаков не показаны: 1.");
    QTest::newRow("a line over the name cap among names")
        << "overlong" << 2 << true
        << read + QStringLiteral("строки длиннее 200 знаков не показаны: 1.");
    QTest::newRow("over the size cap")
        << "huge" << 0 << true
        << QStringLiteral("Файл \"bad.kl\" слишком велик для списка класса.");
    QTest::newRow("removed after the folder was read") << "removed" << 0 << false << notRead;
    QTest::newRow("replaced by a folder after the folder was read")
        << "folder" << 0 << false << notRead;
    // Neither may make the screen wait for a writer or read until memory runs out.
    QTest::newRow("replaced by a FIFO after the folder was read")
        << "fifo" << 0 << false << notRead;
    QTest::newRow("replaced by a link to /dev/zero after the folder was read")
        << "zero" << 0 << false << notRead;
}

// A class list that is empty, garbage, odd or huge, or that cannot be opened, shows no message,
// breaks nothing, and another class list can be read and a name chosen afterwards.
void KtoTest::badClassListsLeaveTheScreenUsable() {
    QFETCH(QString, kind);
    QFETCH(int, names);
    QFETCH(bool, opened);
    QFETCH(QString, status);
    if (kind == QLatin1String("fifo") && !TestFileSystem::CanMakeFifos())
        QSKIP(TestFileSystem::NoFifosHere);
    if (kind == QLatin1String("zero") &&
        (TestFileSystem::EndlessDevice().isEmpty() || !TestFileSystem::CanMakeSymbolicLinks()))
        QSKIP("Windows has no device in a folder, and under Wine or without developer mode no "
              "symbolic link that shows as one");
    const QString path = folder_->filePath(QStringLiteral("bad.kl"));
    QByteArray bytes;
    if (kind == QLatin1String("garbage")) {
        QRandomGenerator random(26);
        bytes.resize(20000);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
    } else if (kind == QLatin1String("undefined")) {
        bytes = "A\x98z\r\n\x98\r\n";
    } else if (kind == QLatin1String("big")) {
        for (int i = 1; i <= 100000; ++i)
            bytes += "Pupil " + QByteArray::number(i) + "\r\n";
    } else if (kind == QLatin1String("enormous")) {
        bytes = QByteArray(7900000, 'x');
    } else if (kind == QLatin1String("overlong")) {
        bytes = "Ann\r\n" + QByteArray(201, 'x') + "\r\nBob\r\n";
    } else if (kind == QLatin1String("huge")) {
        bytes = QByteArray("PupilNo\r\n").repeated(1024 * 1024);
    }
    WriteFile(path, bytes);

    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    Open(kto);
    Controls c(kto);
    const int bad = RowOf(c.files, QStringLiteral("bad.kl"));
    QVERIFY(bad >= 0);
    ClickItem(c.files, RowOf(c.files, QStringLiteral("7b.kl")));
    if (!opened)
        QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("bad.kl")));
    if (kind == QLatin1String("fifo"))
        QVERIFY(TestFileSystem::MakeFifo(path));
    if (kind == QLatin1String("zero"))
        QVERIFY(TestFileSystem::MakeSymbolicLink(TestFileSystem::EndlessDevice(), path));

    ClickItem(c.files, bad);
    QVERIFY(c.names->isEnabled());
    QVERIFY(!c.next->isEnabled());
    if (names >= 0)
        QCOMPARE(c.names->count(), names);
    QCOMPARE(c.status->text(), status);
    QVERIFY(c.label4->isEnabled());
    if (kind == QLatin1String("undefined"))
        QCOMPARE(c.names->text(1), QStringLiteral("2. ") + QChar(0x98));
    if (kind == QLatin1String("big"))
        QCOMPARE(c.names->text(99999), QStringLiteral("100000. Pupil 100000"));
    if (kind == QLatin1String("overlong"))
        QCOMPARE(c.names->text(1), QStringLiteral("3. Bob"));

    // Enter, Enter in the names list chooses and presses Next only when there is a name.
    QTest::keyClick(c.files, Qt::Key_Return);
    QTest::keyClick(c.names, Qt::Key_Return);
    QCOMPARE(c.next->isEnabled(), c.names->count() > 0);

    ClickItem(c.files, RowOf(c.files, QStringLiteral("8a.kl")));
    DoubleClickItem(c.names, 1);
    QTest::keyClick(c.next, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().first().toString(), QStringLiteral("Surname Name (8a)"));
}

void KtoTest::namesAndFileNamesAreShownAsTextNotMarkup_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("className");
    QTest::newRow("a tag in the file name") << "<i>9<i>.kl"
                                            << "<i>9<i>";
    // Windows allows no "<" or ">" in a file name, an entity it allows.
    QTest::newRow("an entity in the file name") << "&lt;i&gt;9.kl"
                                                << "&lt;i&gt;9";
}

// Class lists are typed by anyone: a tag in a name or a file name is shown as typed and handed
// over as typed. As rich text, an image tag would make the label read the file it names.
void KtoTest::namesAndFileNamesAreShownAsTextNotMarkup() {
    QFETCH(QString, fileName);
    QFETCH(QString, className);
    if (!TestFileSystem::CanStoreName(fileName.toUtf8()))
        QSKIP("Windows allows no \"<\" or \">\" in a file name");
    const QString name = QStringLiteral("<img src=\"/dev/zero\"><b>Иван</b>");
    WriteFile(folder_->filePath(fileName),
              QByteArray("<img src=\"/dev/zero\"><b>\xC8\xE2\xE0\xED</b>\r\n"));
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    QSignalSpy chosen(&kto, &Tkto::pupilChosen);
    Open(kto);
    Controls c(kto);
    ClickItem(c.files, RowOf(c.files, fileName));
    DoubleClickItem(c.names, 0);
    QCOMPARE(c.status->text(), QStringLiteral("Сделан выбор: ") + fileName +
                                   QStringLiteral(", 1. ") + name + QLatin1Char('.'));
    for (const QLabel* label : kto.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QTest::keyClick(c.next, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().first().toString(), name + QStringLiteral(" (") + className + u')');
}

// A class list added, renamed or removed during the lesson shows up the next time the screen
// comes up, with no file selected, as at every opening.
void KtoTest::theFileListShowsTheFolderAsItIsAtEachActivation() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    QCOMPARE(c.files->count(), 2);
    ClickItem(c.files, RowOf(c.files, QStringLiteral("8a.kl")));
    WriteFile(folder_->filePath(QStringLiteral("9c.kl")), "Gamma Ga\r\n");
    QVERIFY(QFile::rename(folder_->filePath(QStringLiteral("7b.kl")),
                          folder_->filePath(QStringLiteral("7v.kl"))));
    Reactivate(kto);
    QCOMPARE(c.Files(), (QStringList{"7v.kl", "8a.kl", "9c.kl"}));
    QVERIFY(!c.AnyFileSelected());
    QCOMPARE(c.names->count(), 0);
}

void KtoTest::theOpenedFolderIsReadWhereverItsPathLeadsLater_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("linkInside");
    for (const QString& kind : ReplacedFolder::Kinds()) {
        QTest::addRow("%s", qPrintable(kind)) << kind << false;
        QTest::addRow("%s, a list linked to another of the folder", qPrintable(kind))
            << kind << true;
    }
}

// A teacher may rename the working folder during the lesson and put a link or another folder
// under its old name: the screen goes on listing and reading the folder it was given, a list
// linked to another one there included, and never shows what lies under the path now.
void KtoTest::theOpenedFolderIsReadWhereverItsPathLeadsLater() {
    QFETCH(QString, kind);
    QFETCH(bool, linkInside);
    if (!ReplacedFolder::CanMake(kind))
        QSKIP(ReplacedFolder::CannotMake(kind).constData());
    if (linkInside && !TestFileSystem::CanMakeSymbolicLinks())
        QSKIP(TestFileSystem::NoSymbolicLinksHere);
    if (linkInside)
        QVERIFY(TestFileSystem::MakeSymbolicLink(QStringLiteral("8a.kl"),
                                                 folder_->filePath(QStringLiteral("8b.kl"))));
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ReplacedFolder replaced(folder_->path());
    QVERIFY(replaced.Replace(kind, {{QStringLiteral("8a.kl"), "Mallory Ma\r\n"},
                                    {QStringLiteral("8b.kl"), "Mallory Ma\r\n"},
                                    {QStringLiteral("9z.kl"), "Eve Ev\r\n"}}));
    Reactivate(kto);
    QStringList lists{"7b.kl", "8a.kl"};
    if (linkInside)
        lists << QStringLiteral("8b.kl");
    QCOMPARE(c.Files(), lists);
    for (const QString& list : lists.mid(1)) {
        ClickItem(c.files, RowOf(c.files, list));
        QCOMPARE(c.Names(), (QStringList{"1. Ivanov Ivan", "2. Surname Name", "3. Pushkin A. S."}));
    }
}

void KtoTest::aNameTheFilesCannotHoldIsPointedOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pointedOut");
    QTest::newRow("Belarusian, which Windows-1251 holds") << QStringLiteral("Ўладзімір") << false;
    QTest::newRow("Hungarian, which it does not") << QStringLiteral("Kovács Ödön") << true;
}

// A list saved as UTF-8 may hold letters the results file cannot: the choice says they will be
// written as "?", before the test starts.
void KtoTest::aNameTheFilesCannotHoldIsPointedOut() {
    QFETCH(QString, name);
    QFETCH(bool, pointedOut);
    WriteFile(folder_->filePath(QStringLiteral("9u.kl")), name.toUtf8() + "\n");
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    ClickItem(c.files, RowOf(c.files, QStringLiteral("9u.kl")));
    DoubleClickItem(c.names, 0);
    const QString choice = QStringLiteral("Сделан выбор: 9u.kl, 1. ") + name + QLatin1Char('.');
    QCOMPARE(c.status->text(),
             pointedOut ? choice + QLatin1Char(' ') + RussianTexts().registration.notInCodePage
                        : choice);
}

// With no class lists the pupil can only go back.
void KtoTest::aFolderWithoutClassLists() {
    QTemporaryDir empty;
    Tkto kto(TitleGeometry, RussianTexts(), std::make_shared<const OpenedFolder>(empty.path()));
    Open(kto);
    Controls c(kto);
    QCOMPARE(c.files->count(), 0);
    QTest::keyClick(c.files, Qt::Key_Down);
    QTest::keyClick(c.files, Qt::Key_Return);
    QCOMPARE(c.names->count(), 0);
    QVERIFY(!c.next->isEnabled());
    QTest::keyClick(c.files, Qt::Key_Escape);
    QVERIFY(!kto.isVisible());
}

// The back arrow is the style's own picture, put on the button when the screen is first shown,
// so the screen never shows the button without it.
void KtoTest::theBackButtonShowsTheStylesBackArrow() {
    Tkto kto(TitleGeometry, RussianTexts(), opened_);
    Open(kto);
    Controls c(kto);
    const QSize side = c.back->iconSize();
    QCOMPARE(c.back->icon().pixmap(side).toImage(),
             kto.style()->standardIcon(QStyle::SP_ArrowBack).pixmap(side).toImage());
    QVERIFY(!c.back->icon().pixmap(side).isNull());
    kto.hide();
    Open(kto);
    QCOMPARE(c.back->icon().pixmap(side).toImage(),
             kto.style()->standardIcon(QStyle::SP_ArrowBack).pixmap(side).toImage());
}

void KtoTest::helpTextOfEachEdition_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("ending");
    QTest::newRow("Russian") << true << QStringLiteral(" \"Enter.\"");
    QTest::newRow("Belarusian") << false << QStringLiteral(" \"Enter\".");
}

// The help text writes Shіft with the Cyrillic і and keeps its edition's odd blanks and ending.
void KtoTest::helpTextOfEachEdition() {
    QFETCH(bool, russian);
    QFETCH(QString, ending);
    Tkto kto(TitleGeometry, russian ? RussianTexts() : BelarusianTexts(), opened_);
    Controls c(kto);
    const QString help = c.help->text();
    QVERIFY(help.contains(QStringLiteral("(") +
                          (russian ? QStringLiteral("аккорд") : QStringLiteral("акорд")) +
                          QStringLiteral(" Sh\u0456ft+Tab).")));
    QVERIFY(!help.contains(QStringLiteral("Shift")));
    QVERIFY(help.endsWith(ending));
    QCOMPARE(help.contains(QStringLiteral("используйте  мышь")), russian);
    QCOMPARE(help.contains(QStringLiteral("  ")), russian);
    QCOMPARE(c.next->text(), russian ? QStringLiteral("&Дальше") : QStringLiteral("&Далей"));
    QVERIFY(c.label4->isEnabled() == false);
}

QTEST_MAIN(KtoTest)
#include "tst_kto.moc"

#pragma once

// The registration screen. The pupil selects the class list file of his or her class, which is
// read into the names list, then his or her own name, and confirms with Next. The screen keeps
// no pupil data beyond the visit: Next hands the pupil entry on through pupilChosen() and resets
// the screen for the next pupil.
//
// Input reaches the handlers this way: a mouse click on a list item, or a selection moved by the
// keyboard, is that list's Click; a selection made by the program is not. Character keys (Enter,
// Esc and printable keys) in the lists and on the buttons go to the KeyPress handlers through
// the event filter. Enter on a focused button presses the button.

#include "EditionTexts.h"
#include "OpenedFolder.h"

#include <QString>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class NamesList;
class QAbstractItemView;
class QListWidget;
class QPushButton;
class QKeyEvent;

class Tkto : public QWidget {
    Q_OBJECT

public:
    // Created hidden, placed once from the title screen's geometry; laid over `title` inside it,
    // or a window of its own without one. The class lists are those of the working folder as it
    // was opened at the start, wherever its path leads later.
    Tkto(const QRect& titleGeometry, const EditionTexts& texts,
         std::shared_ptr<const OpenedFolder> folder, QWidget* title = nullptr);

signals:
    // Next: the pupil entry, "Surname Name (8a)", goes to the test screen, which starts the test.
    // The screen has already closed itself.
    void pupilChosen(const QString& pupilEntry);
    // Esc in the names list or on Return: the title screen comes to the front, this screen stays
    // open behind it as it is.
    void titleRequested();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const QRect& titleGeometry);
    void NameForScreenReaders();
    void FormActivate();
    void FileListBox1Click();
    // `reason` tells a move by a key (which shows the focus frame) from one by the mouse.
    void FileListBox1DblClick(Qt::FocusReason reason = Qt::OtherFocusReason);
    void FileListBox1KeyPress(QKeyEvent* key, bool& handled);
    void ListBox1Click();
    void ListBox1DblClick(Qt::FocusReason reason = Qt::OtherFocusReason);
    void ListBox1KeyPress(QKeyEvent* key, bool& handled);
    void BitBtn2Click();
    void BitBtn2KeyPress(QKeyEvent* key, bool& handled);
    void BitBtn1Click();
    void FormClose();

    void ReadFolder();
    bool ListMouseEvent(QAbstractItemView* list, QEvent* event);
    void ListSelectionChanged(QAbstractItemView* list);
    void ClearFileSelection();
    void EmptyNamesList();

    const RegistrationTexts& texts_;
    const AccessibleTexts& accessible_;

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Bevel4;
    QLabel* Label5;
    QLabel* Label6;
    QListWidget* FileListBox1;
    NamesList* ListBox1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

    const std::shared_ptr<const OpenedFolder> folder_; // listed again at each activation
    bool folderRead_ = false;
    QString ChosenFile;                        // "8a.kl, ", cut to the class name on Next
    QString NameLine;                          // the pupil entry handed on by Next
    QAbstractItemView* pressedList_ = nullptr; // a list under a held mouse button
    bool selectionMovedByPress_ = false;
    bool reportingError_ = false; // a message box of ours is open: its closing is no activation
};

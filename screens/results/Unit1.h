#pragma once

// The results screen: the grade message and the protocol of the test just finished. Next saves
// the protocol as one block to "Protokol", empties the list and brings the title screen back.
// The screen comes up with the focus on a 1 x 1 button without action, so a key typed ahead
// does not close it at once.

#include "EditionTexts.h"
#include "ProtocolFile.h"

#include <QWidget>

class Announcer;
class DataFiles;
class QLabel;
class QListWidget;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Laid over `title` inside it, or a window of its own without one.
    TForm1(const QRect& titleGeometry, const EditionTexts& texts, QStringList& protocol,
           DataFiles& files, QWidget* title = nullptr);

    // The end of a test: the grade message and the protocol list, then the screen in front.
    void ShowResults(const QString& gradeMessage);
    // The program is ending while the results are up: the protocol goes to the writer as if
    // Next had been pressed, without a question, so the block is not lost.
    void SaveOpenProtocol();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* Button2;
    QListWidget* ListBox1;
    Announcer* Speaker; // says the grade message on F2, shows nothing

signals:
    // The screen became active: the finished test's screen goes out of sight.
    void activated();
    // The protocol is saved (or kept for later) and the title screen is to come back.
    void closedToTitle();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void FormActivate();
    // Saves the protocol, asking whether to try again while it cannot be written; false when
    // it is left with the writer.
    bool SaveProtocol();
    // The protocol's last line, the summary, is where the list's focus starts.
    void MakeSummaryCurrent();
    // Tells the screen reader that the list's current line has the focus.
    void TellCurrentLine();

    const EditionTexts& texts_;
    QStringList& protocol_;
    ProtocolFile protocolFile_;
    // The results of a finished test are up and their protocol is not yet handed over.
    bool protocolOpen_ = false;
    // Next was pressed and the protocol is on its way to the file: the screen waits for it.
    bool saving_ = false;
    int gradeMessagePoints_ = 12; // the designed size, from which a long name steps down
    QString gradeMessage_;
};

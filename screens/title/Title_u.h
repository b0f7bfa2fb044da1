#pragma once

// The title screen: the program's main window, full screen, with the headings over a tiled
// background, a shaded frame whose colour drifts slowly and a running line telling the pupil to
// press any key (which asks for the registration screen) or Esc (which, confirmed, ends the
// program). The colour and the line live in TitleAnimation; this window only shows them and
// forwards keys.

#include "TitleAnimation.h"

#include <QPixmap>
#include <QWidget>
#include <array>

struct EditionTexts;
class OpenedFolder;
class RandomGenerator;
class QFrame;
class QLabel;
class QTimer;
class TitleFrameStrip;
class TitleTickerBand;

class TForm0 : public QWidget {
    Q_OBJECT
public:
    // Creating the screen seeds `random` from the clock: the program's only seeding. The
    // background picture comes from the working folder, read once, here.
    TForm0(const EditionTexts& texts, RandomGenerator& random, const OpenedFolder& folder,
           QWidget* parent = nullptr);

    // The animation tick, every 99 ms: the colour drifts and the line moves on by a character.
    void Timer2Timer();
    // A key, by its Windows virtual-key code.
    void FormKeyDown(int key);
    void FormActivate();

    const TitleAnimation& Animation() const { return animation_; }
    bool HasBackgroundPicture() const { return !BackgroundPicture.isNull(); }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QFrame *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel5;
    QTimer* Timer2;

signals:
    // Any key but Esc, the control keys and the Windows and menu keys: show the registration
    // screen.
    void registrationRequested();
    // The screen was closed; the program ends with it.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();
    void NameForScreenReaders();
    void LoadBackgroundPicture(const OpenedFolder& folder);

    const EditionTexts& texts_;
    TitleAnimation animation_;
    QPixmap BackgroundPicture;
    std::array<TitleFrameStrip*, 4> frameStrips_{};
    TitleTickerBand* tickerBand_ = nullptr;
};

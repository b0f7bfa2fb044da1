// The title screen as the pupil meets it: full screen, drawn over its background (or a plain
// one when the picture is unusable), animated by its ticks, opening the registration on a key
// and ending on a confirmed Esc.

#include "EditionTexts.h"
#include "OpenedFolder.h"
#include "PaintCounter.h"
#include "RandomGenerator.h"
#include "ReplacedFolder.h"
#include "TitleFrameStrip.h"
#include "TitleTickerBand.h"
#include "Title_u.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// Waits for the next modal box, notes its buttons and answers it with a key.
class BoxAnswerer : public QObject {
public:
    // Construct it before the key press that opens the box: the box runs its own event loop inside
    // that call, and the timer started here fires in that loop to answer it. Without it the test
    // would hang in the open box.
    explicit BoxAnswerer(Qt::Key answer) : answer_(answer) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            // A null pointer, or a modal widget that is not a message box, leaves the timer
            // running for another look 10 ms later.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the answer, so that no later tick notes the buttons twice or answers
            // a second box.
            poll_.stop();
            // Text and buttons are copied now, because the key click below may end the box, and
            // the test checks them after it has gone.
            text = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, answer_);
        });
        poll_.start(10);
    }
    // Stays empty as long as no box has been met, which shouldCloseWithoutQuestion uses as its
    // proof that nothing was asked.
    QString text;
    QStringList buttons;

private:
    Qt::Key answer_;
    QTimer poll_;
};

// Returns void because the QVERIFY and QCOMPARE macros leave by a plain return. That return ends
// this helper, not the test calling it, though the test is still recorded as failed. The file
// closes on return, so the bytes are on disk before a form looks for them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TileBitmap(int blue = 90) {
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y, qRgb(10 * x, 10 * y, blue));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "BMP");
    return bytes;
}

// What the screen last put out, as the platform holds it.
QImage Shown(QWidget& window) {
    // Reads what is already on the screen and causes no paint. QWidget::grab() would draw the
    // window again, which picks a new base colour and would upset the paint counts. RGB32 makes
    // the pixels opaque, so they compare directly with qRgb values.
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TitleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(workDir_.isValid());
        QVERIFY(workFolder_.IsOpen());
        QFile::remove(InWorkDir("bor6.bmp"));
    }

    void shouldCoverWholeScreenAndPlaceControls() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(form.geometry(), QRect(QPoint(0, 0), screen));
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.windowTitle(), QStringLiteral("Тытульная застаўка"));
        QCOMPARE(form.Bevel1->geometry(),
                 QRect(140, 140, screen.width() - 280, screen.height() - 280));
        QCOMPARE(form.Label1->text(), QStringLiteral("Компьютерный контроль знаний"));
        QCOMPARE(form.Label5->text(), QStringLiteral("СШ №1 г. Лиды"));
        QCOMPARE(form.Label6->text(), QStringLiteral("Петрова Н. А."));
        QCOMPARE(form.Label4->size(), QSize(673, 217));
        // The year stands centred between the school and the teacher, on their line.
        QCOMPARE(form.Label7->y(), form.Label5->y());
        QCOMPARE(form.Label6->geometry().right() + 1, form.Bevel1->geometry().right() + 1 - 30);
        QCOMPARE(form.Timer2->interval(), 99);
        QVERIFY(form.Timer2->isActive());
    }

    // Creating the screen seeds the program's generator from the clock.
    void shouldSeedGeneratorOnCreation() {
        RandomGenerator fixed;
        fixed.Seed(1);
        QList<int> unseeded;
        for (int i = 0; i < 8; ++i)
            unseeded << fixed.Random(1000000);

        RandomGenerator random;
        random.Seed(1);
        TForm0 form(RussianTexts(), random, workFolder_);
        QList<int> drawn;
        for (int i = 0; i < 8; ++i)
            drawn << random.Random(1000000);
        QVERIFY(drawn != unseeded);
    }

    void shouldTileBackgroundPicture() {
        WriteFile(InWorkDir("bor6.bmp"), TileBitmap());
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        QVERIFY(form.HasBackgroundPicture());
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Spots between the frame and the bevels, where only the background shows.
        QCOMPARE(shown.pixel(100, 100), qRgb(10 * (100 % 16), 10 * (100 % 16), 90));
        QCOMPARE(shown.pixel(61, 117), qRgb(10 * (61 % 16), 10 * (117 % 16), 90));
    }

    void shouldTileTheOpenedFoldersPictureWhereverItsPathLeads_data() {
        ReplacedFolder::AddPictureRows();
    }
    // The working folder renamed after the program opened it, with a link or another folder
    // under its old name that holds a picture of its own: the title tiles the picture of the
    // folder it was given, or none when that folder has none.
    void shouldTileTheOpenedFoldersPictureWhereverItsPathLeads() {
        QFETCH(QString, kind);
        QFETCH(bool, pictureInFolder);
        if (!ReplacedFolder::CanMake(kind))
            QSKIP(ReplacedFolder::CannotMake(kind).constData());
        if (pictureInFolder)
            WriteFile(InWorkDir("bor6.bmp"), TileBitmap());
        ReplacedFolder replaced(workDir_.path());
        QVERIFY(replaced.Replace(kind, {{QStringLiteral("bor6.bmp"), TileBitmap(200)}}));
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        QCOMPARE(form.HasBackgroundPicture(), pictureInFolder);
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(100, 100), pictureInFolder ? qRgb(10 * (100 % 16), 10 * (100 % 16), 90)
                                                        : form.palette().window().color().rgb());
    }

    // An unusable picture leaves a plain background; the rest of the creation takes place.
    void shouldOpenWithPlainBackground_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        QTest::newRow("truncated") << true << TileBitmap().left(300);
        QTest::newRow("not a picture") << true << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n");
    }
    void shouldOpenWithPlainBackground() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        if (exists)
            WriteFile(InWorkDir("bor6.bmp"), bytes);

        RandomGenerator random;
        TForm0 form(BelarusianTexts(), random, workFolder_);
        QVERIFY(!form.HasBackgroundPicture());
        QVERIFY(form.Timer2->isActive());
        QCOMPARE(form.Label7->text(), QStringLiteral("2009 г."));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Timer2Timer();
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(100, 100), form.palette().window().color().rgb());
        QCOMPARE(shown.pixel(25, 300), form.Animation().BaseColour().rgb());
    }

    // A tick repaints the frame and the running line's band in the drifted colour and leaves
    // the background alone.
    void shouldRepaintOnlyFrameAndBandAtTick() {
        WriteFile(InWorkDir("bor6.bmp"), TileBitmap());
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.Timer2->stop();
        PaintCounter windowPaints;
        form.installEventFilter(&windowPaints);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(windowPaints.paints > 0);
        QCoreApplication::processEvents();
        const int paintsBeforeTicks = windowPaints.paints;

        for (int i = 0; i < 5; ++i) {
            form.Timer2Timer();
            QCoreApplication::processEvents();
        }
        QCOMPARE(windowPaints.paints, paintsBeforeTicks);

        const TitleAnimation& a = form.Animation();
        const QImage shown = Shown(form);
        const int w = form.width(), h = form.height();
        QCOMPARE(shown.pixel(0, h / 2), a.RingColour(0));
        QCOMPARE(shown.pixel(25, h / 2), a.BaseColour().rgb());
        QCOMPARE(shown.pixel(w / 2, 26), a.BaseColour().rgb());
        QCOMPARE(shown.pixel(51, h / 2), a.RingColour(51));
        QCOMPARE(shown.pixel(w - 1, h / 2), a.RingColour(1));
        QCOMPARE(shown.pixel(w / 2, h - 26), a.BaseColour().rgb());
        QCOMPARE(shown.pixel(10, 30), a.RingColour(10));
        QCOMPARE(shown.pixel(w - 10, 30), a.RingColour(10));
        QCOMPARE(shown.pixel(w - 5, h - 20), a.RingColour(5));
        QCOMPARE(shown.pixel(51, 51), a.RingColour(51));
        QCOMPARE(shown.pixel(60, 51), a.RingColour(51));
        QCOMPARE(shown.pixel(100, 100), qRgb(10 * (100 % 16), 10 * (100 % 16), 90));
        // The band: the line starts with blanks on the base colour.
        auto* band = form.findChild<TitleTickerBand*>();
        QVERIFY(band && band->isVisible());
        QCOMPARE(band->geometry().topLeft(), QPoint(140, (140 + (h - 280) + (h - 90)) / 2 - 4));
        QCOMPARE(shown.pixel(band->geometry().topLeft()), a.BaseColour().rgb());
        QCOMPARE(shown.pixel(band->geometry().bottomRight()), a.BaseColour().rgb());
    }

    // Every repaint of the window picks a new base colour.
    void shouldPickNewColourAtRepaint() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        const QColor before = form.Animation().BaseColour();
        form.repaint();
        QCoreApplication::processEvents();
        const QColor after = form.Animation().BaseColour();
        QVERIFY(after != before);
        QCOMPARE(Shown(form).pixel(25, form.height() / 2), after.rgb());
    }

    // The first frame draws each side of the frame once, in the colour its repaint picked: no
    // second pass repaints the frame right after the first one.
    void shouldDrawFrameOnceInFirstFrame() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.Timer2->stop();
        const QList<TitleFrameStrip*> strips = form.findChildren<TitleFrameStrip*>();
        QCOMPARE(strips.size(), 4);
        std::array<PaintCounter, 4> stripPaints;
        for (int i = 0; i < 4; ++i)
            strips[i]->installEventFilter(&stripPaints[i]);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(std::all_of(stripPaints.begin(), stripPaints.end(),
                                [](const PaintCounter& c) { return c.paints > 0; }));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        for (const PaintCounter& paints : stripPaints)
            QCOMPARE(paints.paints, 1);
        const QImage shown = Shown(form);
        const QColor base = form.Animation().BaseColour();
        QCOMPARE(shown.pixel(25, form.height() / 2), base.rgb());
        QCOMPARE(shown.pixel(form.width() - 26, form.height() / 2), base.rgb());
        QCOMPARE(shown.pixel(form.width() / 2, 26), base.rgb());
        QCOMPARE(shown.pixel(form.width() / 2, form.height() - 26), base.rgb());
    }

    void shouldAskForRegistrationOnKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("letter") << int(Qt::Key_K) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << true;
        QTest::newRow("arrow") << int(Qt::Key_Right) << true;
        QTest::newRow("function key") << int(Qt::Key_F5) << true;
        QTest::newRow("Cyrillic letter") << 0x0416 << true;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << false;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << false;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << false;
        QTest::newRow("left Windows key") << int(Qt::Key_Super_L) << false;
        QTest::newRow("right Windows key") << int(Qt::Key_Super_R) << false;
        QTest::newRow("menu key") << int(Qt::Key_Menu) << false;
    }
    void shouldAskForRegistrationOnKey() {
        QFETCH(int, key);
        QFETCH(bool, opens);
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.show();
        QSignalSpy registration(&form, &TForm0::registrationRequested);
        // Sent as the platform sends it: a press with its character, if it has one.
        const QString text = key < Qt::Key_Escape ? QString(QChar(key)) : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&form, &press);
        QApplication::sendEvent(&form, &release);
        QCOMPARE(registration.count(), opens ? 1 : 0);
        QVERIFY(form.isVisible());
    }

    void shouldIgnoreMouse() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.show();
        QSignalSpy registration(&form, &TForm0::registrationRequested);
        QSignalSpy closed(&form, &TForm0::closed);
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(400, 250));
        QCOMPARE(registration.count(), 0);
        QCOMPARE(closed.count(), 0);
        QVERIFY(form.isVisible());
    }

    // Esc asks the edition's question with the edition's own buttons: Enter takes the default
    // Yes and ends the screen, Esc takes No and leaves everything as it was.
    void shouldAskBeforeEnding_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("ru, Enter is Yes") << "ru" << int(Qt::Key_Return) << true;
        QTest::newRow("ru, Esc is No") << "ru" << int(Qt::Key_Escape) << false;
        QTest::newRow("be, Enter is Yes") << "be" << int(Qt::Key_Return) << true;
        QTest::newRow("be, Esc is No") << "be" << int(Qt::Key_Escape) << false;
    }
    void shouldAskBeforeEnding() {
        QFETCH(QString, edition);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        const EditionTexts& texts =
            edition == QLatin1String("be") ? BelarusianTexts() : RussianTexts();
        RandomGenerator random;
        TForm0 form(texts, random, workFolder_);
        form.show();
        QSignalSpy closed(&form, &TForm0::closed);
        QSignalSpy registration(&form, &TForm0::registrationRequested);

        BoxAnswerer answerer{Qt::Key(answer)};
        QTest::keyClick(&form, Qt::Key_Escape);

        QCOMPARE(answerer.text, texts.title.exitQuestion);
        QCOMPARE(answerer.buttons.size(), 2);
        QVERIFY(answerer.buttons.contains(texts.engine.yes));
        QVERIFY(answerer.buttons.contains(texts.engine.no));
        QVERIFY(!answerer.buttons.contains(QStringLiteral("&Yes")));
        QVERIFY(!answerer.buttons.contains(QStringLiteral("&No")));
        QCOMPARE(closed.count(), ends ? 1 : 0);
        QCOMPARE(form.isVisible(), !ends);
        QCOMPARE(registration.count(), 0);
        QVERIFY(form.Timer2->isActive() || ends);
    }

    // The platform's close command ends the screen without a question.
    void shouldCloseWithoutQuestion() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.show();
        QSignalSpy closed(&form, &TForm0::closed);
        BoxAnswerer guard{Qt::Key_Escape}; // answers a box, should one wrongly appear
        QVERIFY(form.close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(guard.text.isEmpty());
        QVERIFY(!form.HasBackgroundPicture());
    }

    // The screen enables itself whenever it becomes the active window.
    void shouldEnableItselfWhenActivated() {
        RandomGenerator random;
        TForm0 form(RussianTexts(), random, workFolder_);
        form.setEnabled(false);
        form.show();
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        QTRY_VERIFY(form.isEnabled());
    }

private:
    QString InWorkDir(const char* name) const { return workDir_.filePath(QLatin1String(name)); }

    QTemporaryDir workDir_;
    // The working folder as the program opens it at the start, once for all the screens.
    const OpenedFolder workFolder_{workDir_.path()};
};

// Widgets need a QApplication, which this macro creates; the GUILESS variant used for the pure
// layout tests would not do.
QTEST_MAIN(TitleScreenTest)
#include "tst_title_screen.moc"

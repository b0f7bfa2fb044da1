// The results screen: its layout, the focus that keeps a typed-ahead key from closing it, and
// the protocol saved as one block per test to "Protokol", also when the file cannot be written.

#include "Cp1251.h"
#include "DataFileWriter.h"
#include "ModalAnswerer.h"
#include "ResultsLayout.h"
#include "TextFit.h"
#include "Unit1.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSeparator(42, QLatin1Char('-'));

// A heading as wide as 22 pixels a pixel of font size: 594 pixels at the designed 27.
int HeadingWidthAt(int pixels) {
    return 22 * pixels;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ResultsRig {
    QTemporaryDir folder;
    QStringList protocol;
    DataFileWriter files{folder.path()};
    TForm1 screen{QRect(0, 0, 1024, 768), RussianTexts(), protocol, files};
    QString ProtokolPath() const { return folder.filePath(QStringLiteral("Protokol")); }

    void FinishTest(const QStringList& lines) {
        protocol = lines;
        screen.ShowResults(QStringLiteral("Иванов Иван (8a)\nТест окончен!\nВаша оценка 8"));
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
    }
};

} // namespace

class ResultsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void layoutFollowsTheTitleScreen_data();
    void layoutFollowsTheTitleScreen();
    void headingsStayInsideANarrowWindow_data();
    void headingsStayInsideANarrowWindow();
    void showsGradeMessageAndProtocol();
    void keyTypedAheadDoesNotClose_data();
    void keyTypedAheadDoesNotClose();
    void letterOnNextSavesOneBlockAndReturnsToTitle();
    void laterPupilsAddTheirBlocksBelow();
    void protocolThatCannotBeWrittenIsKeptNotLost();
    void retryAddsNoSecondBlankLine();
    void namesAreShownAsTextNotMarkup();
    void theProgramsEndSavesTheOpenProtocolOnce();
    void gradeMessageStepsDownThenWraps_data();
    void gradeMessageStepsDownThenWraps();
    void aLongNameIsShownWhole_data();
    void aLongNameIsShownWhole();
    void theSummaryShowsAndLongLinesCanBeReadWhole();
};

void ResultsScreenTest::layoutFollowsTheTitleScreen_data() {
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("heading");
    QTest::addColumn<QRect>("gradeMessage");
    QTest::addColumn<QRect>("protocolHeading");
    QTest::addColumn<QRect>("list");
    QTest::addColumn<QRect>("next");
    QTest::addColumn<int>("points");
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(50, 50, 701, 501)
                               << QRect(38, 20, 625, 41) << QRect(34, 81, 633, 105)
                               << QRect(42, 186, 617, 25) << QRect(20, 221, 661, 210)
                               << QRect(584, 440, 97, 41) << 12;
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(50, 50, 925, 669)
                                << QRect(150, 20, 625, 41) << QRect(146, 81, 633, 105)
                                << QRect(154, 186, 617, 25) << QRect(20, 221, 885, 378)
                                << QRect(808, 608, 97, 41) << 14;
}

void ResultsScreenTest::layoutFollowsTheTitleScreen() {
    QFETCH(QRect, title);
    QFETCH(QRect, window);
    QFETCH(QRect, heading);
    QFETCH(QRect, gradeMessage);
    QFETCH(QRect, protocolHeading);
    QFETCH(QRect, list);
    QFETCH(QRect, next);
    QFETCH(int, points);
    const ResultsLayout l = LayOutResults(title);
    QCOMPARE(l.window, window);
    QCOMPARE(l.heading, heading);
    QCOMPARE(l.gradeMessage, gradeMessage);
    QCOMPARE(l.protocolHeading, protocolHeading);
    QCOMPARE(l.protocolList, list);
    QCOMPARE(l.next, next);
    QCOMPARE(l.focusCatcher, QRect(520, 336, 1, 1));
    QCOMPARE(l.gradeMessagePoints, points);
}

// The three headings keep their designed boxes and the heading its 27 pixels where the window
// has room for them; on a narrower one (1024 x 768 scaled by 1.5) their boxes narrow to the
// protocol list's width, and the heading's font steps down to the largest size that fits.
void ResultsScreenTest::headingsStayInsideANarrowWindow_data() {
    QTest::addColumn<QRect>("title");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("pixels");
    QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << 625 << 27;
    QTest::newRow("1024 x 768 at 1.25") << QRect(0, 0, 819, 614) << 625 << 27;
    QTest::newRow("1024 x 768 at 1.5") << QRect(0, 0, 683, 512) << 544 << 24;
}

void ResultsScreenTest::headingsStayInsideANarrowWindow() {
    QFETCH(QRect, title);
    QFETCH(int, boxWidth);
    QFETCH(int, pixels);
    const ResultsLayout l = LayOutResults(title, HeadingWidthAt);
    QCOMPARE(l.heading.width(), boxWidth);
    QCOMPARE(l.headingPixels, pixels);
    const QRect inside(QPoint(0, 0), l.window.size());
    for (const QRect& box : {l.heading, l.gradeMessage, l.protocolHeading})
        QVERIFY(inside.contains(box));
    QCOMPARE(l.gradeMessage.left() + l.gradeMessage.width() / 2, l.window.width() / 2);
    QVERIFY(HeadingWidthAt(l.headingPixels) <= l.heading.width());
}

void ResultsScreenTest::showsGradeMessageAndProtocol() {
    ResultsRig rig;
    QSignalSpy activated(&rig.screen, &TForm1::activated);
    rig.FinishTest({QStringLiteral("Иванов Иван (8a)"), QStringLiteral("Задание 1")});
    QCOMPARE(rig.screen.Label1->text(),
             QStringLiteral("Иванов Иван (8a)\nТест окончен!\nВаша оценка 8"));
    QCOMPARE(rig.screen.Label2->text(),
             QStringLiteral("Результаты работы с тестирующей программой"));
    QCOMPARE(rig.screen.Label3->text(), QStringLiteral("Протокол работы в текущей сесии"));
    QCOMPARE(rig.screen.Button1->text(), QStringLiteral("Дальше"));
    QCOMPARE(rig.screen.ListBox1->count(), 2);
    QCOMPARE(rig.screen.ListBox1->item(1)->text(), QStringLiteral("Задание 1"));
    QVERIFY(rig.screen.ListBox1->font().fixedPitch());
    QVERIFY(activated.count() >= 1);
}

void ResultsScreenTest::keyTypedAheadDoesNotClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void ResultsScreenTest::keyTypedAheadDoesNotClose() {
    QFETCH(int, key);
    ResultsRig rig;
    rig.FinishTest({QStringLiteral("line")});
    QTRY_VERIFY(rig.screen.Button2->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(rig.screen.isVisible());
    QVERIFY(!QFile::exists(rig.ProtokolPath()));
}

void ResultsScreenTest::letterOnNextSavesOneBlockAndReturnsToTitle() {
    ResultsRig rig;
    QSignalSpy toTitle(&rig.screen, &TForm1::closedToTitle);
    rig.FinishTest({QStringLiteral("Иванов Иван (8a)"), QStringLiteral("Балл: 1 из 1")});
    rig.screen.Button1->setFocus();
    QTest::keyClick(rig.screen.Button1, Qt::Key_D);
    QVERIFY(!rig.screen.isVisible());
    QCOMPARE(toTitle.count(), 1);
    QVERIFY(rig.protocol.isEmpty());
    QCOMPARE(rig.screen.ListBox1->count(), 0);
    QCOMPARE(FileBytes(rig.ProtokolPath()),
             Cp1251Lines({kSeparator, QStringLiteral("Иванов Иван (8a)"),
                          QStringLiteral("Балл: 1 из 1"), QStringLiteral(" ")}));
}

void ResultsScreenTest::laterPupilsAddTheirBlocksBelow() {
    ResultsRig rig;
    rig.FinishTest({QStringLiteral("первый")});
    QTest::mouseClick(rig.screen.Button1, Qt::LeftButton);
    rig.FinishTest({QStringLiteral("другі"), QStringLiteral("ещё")});
    rig.screen.Button1->setFocus();
    QTest::keyClick(rig.screen.Button1, Qt::Key_Return);
    QCOMPARE(FileBytes(rig.ProtokolPath()),
             Cp1251Lines({kSeparator, QStringLiteral("первый"), QStringLiteral(" "), kSeparator,
                          QStringLiteral("другі"), QStringLiteral("ещё"), QStringLiteral(" ")}));
}

void ResultsScreenTest::protocolThatCannotBeWrittenIsKeptNotLost() {
    ResultsRig rig;
    // A folder where the file should be stops root as well as anyone else.
    QVERIFY(QDir(rig.folder.path()).mkdir(QStringLiteral("Protokol")));
    ModalAnswerer answerer({QStringLiteral("Нет")});
    QSignalSpy toTitle(&rig.screen, &TForm1::closedToTitle);
    rig.FinishTest({QStringLiteral("первый")});
    QTest::mouseClick(rig.screen.Button1, Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("Protokol")));
    QCOMPARE(answerer.buttons.first(), QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    // The way back to the title screen stays open.
    QCOMPARE(toTitle.count(), 1);
    QVERIFY(!rig.screen.isVisible());

    // Once the file can be written again, the kept block goes out in front of the next one.
    QVERIFY(QDir(rig.folder.path()).rmdir(QStringLiteral("Protokol")));
    rig.FinishTest({QStringLiteral("второй")});
    QTest::mouseClick(rig.screen.Button1, Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(FileBytes(rig.ProtokolPath()),
             Cp1251Lines({kSeparator, QStringLiteral("первый"), QStringLiteral(" "), kSeparator,
                          QStringLiteral("второй"), QStringLiteral(" ")}));
}

void ResultsScreenTest::retryAddsNoSecondBlankLine() {
    ResultsRig rig;
    QVERIFY(QDir(rig.folder.path()).mkdir(QStringLiteral("Protokol")));
    ModalAnswerer answerer({QStringLiteral("Да"), QStringLiteral("Да")});
    int boxes = 0;
    // The teacher frees the file while the second question is open; Yes then saves.
    answerer.beforeAnswer = [&] {
        if (++boxes == 2)
            QDir(rig.folder.path()).rmdir(QStringLiteral("Protokol"));
    };
    rig.FinishTest({QStringLiteral("первый")});
    QTest::mouseClick(rig.screen.Button1, Qt::LeftButton);
    QCOMPARE(boxes, 2);
    QCOMPARE(FileBytes(rig.ProtokolPath()),
             Cp1251Lines({kSeparator, QStringLiteral("первый"), QStringLiteral(" ")}));
    QVERIFY(!rig.screen.isVisible());
}

// A pupil's name comes from a class list anyone can edit: markup in it is shown as typed.
// As rich text, an image tag would make the label read any file it names.
void ResultsScreenTest::namesAreShownAsTextNotMarkup() {
    ResultsRig rig;
    const QString name = QStringLiteral("<img src=\"/dev/zero\"><b>Иван</b> (8a)");
    rig.protocol = QStringList{name};
    rig.screen.ShowResults(name + QStringLiteral("\nТест окончен!\nВаша оценка 8"));
    QVERIFY(QTest::qWaitForWindowExposed(&rig.screen));
    QVERIFY(rig.screen.Label1->text().startsWith(name));
    for (const QLabel* label : rig.screen.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(rig.screen.ListBox1->item(0)->text(), name);
}

// The lesson ends (a signal, the session's end) while the results are up: the protocol is saved
// as if Next had been pressed, and a later close adds nothing.
void ResultsScreenTest::theProgramsEndSavesTheOpenProtocolOnce() {
    ResultsRig rig;
    rig.FinishTest({QStringLiteral("первый")});
    rig.screen.SaveOpenProtocol();
    rig.screen.SaveOpenProtocol();
    rig.screen.close();
    QCOMPARE(FileBytes(rig.ProtokolPath()),
             Cp1251Lines({kSeparator, QStringLiteral("первый"), QStringLiteral(" ")}));
    QVERIFY(!rig.files.HasKept());
}

void ResultsScreenTest::gradeMessageStepsDownThenWraps_data() {
    QTest::addColumn<int>("widthAtOnePoint");  // the widest line's width at 1 pt
    QTest::addColumn<int>("heightAtOnePoint"); // the wrapped message's height at 1 pt
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("fits at the designed size") << 40 << 0 << 14 << false;
    QTest::newRow("fits one point smaller") << 48 << 0 << 13 << false;
    QTest::newRow("fits at three quarters") << 57 << 0 << 11 << false;
    QTest::newRow("too wide even then: wraps") << 120 << 9 << 11 << true;
    QTest::newRow("wrapped and too tall: smaller") << 120 << 12 << 8 << true;
    QTest::newRow("never fits: the smallest size") << 1000 << 100 << 6 << true;
}

// A long name first makes the message smaller, down to three quarters of its size, and only
// then wraps it; a short one keeps the designed size.
void ResultsScreenTest::gradeMessageStepsDownThenWraps() {
    QFETCH(int, widthAtOnePoint);
    QFETCH(int, heightAtOnePoint);
    QFETCH(int, points);
    QFETCH(bool, wrap);
    const TextFit fit = FitText(
        14, QSize(633, 105), [&](int size) { return size * widthAtOnePoint; },
        [&](int size) { return size * heightAtOnePoint; });
    QCOMPARE(fit.points, points);
    QCOMPARE(fit.wrap, wrap);
}

void ResultsScreenTest::aLongNameIsShownWhole_data() {
    QTest::addColumn<QSize>("titleSize");
    QTest::addColumn<int>("nameLength");
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
        for (const int length : {60, 200})
            QTest::addRow("%dx%d, %d letters", size.width(), size.height(), length)
                << size << length;
}

// The grade message starts with the pupil's name: however long, no part of it is cut.
void ResultsScreenTest::aLongNameIsShownWhole() {
    QFETCH(QSize, titleSize);
    QFETCH(int, nameLength);
    QTemporaryDir folder;
    QStringList protocol{QStringLiteral("Задание 1")};
    DataFileWriter files{folder.path()};
    TForm1 screen{QRect(QPoint(), titleSize), RussianTexts(), protocol, files};
    QString name;
    while (name.size() < nameLength)
        name += QStringLiteral("Константинопольская ");
    name.truncate(nameLength);
    const QString message = name + QStringLiteral(" (8a)\nТест окончен!\nВаша оценка 8");
    screen.ShowResults(message);
    auto* label = screen.findChild<QLabel*>(QStringLiteral("Label1"));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, message);
    QVERIFY2(label->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                            .arg(label->font().pointSize())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(label->width())
                            .arg(label->height())));
}

// After a test of many tasks the summary, the protocol's last line, is in view without
// scrolling, and a line too long for the list can be read whole in its tip, as text.
void ResultsScreenTest::theSummaryShowsAndLongLinesCanBeReadWhole() {
    ResultsRig rig;
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Задание %1").arg(i);
    const QString longLine = QStringLiteral("<b>") + QString(300, QLatin1Char('x'));
    lines << longLine << QStringLiteral("Оценка 8, баллов 20, время 300 с");
    rig.FinishTest(lines);
    auto* list = rig.screen.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QListWidgetItem* summary = list->item(list->count() - 1);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(summary)));
    const QString tip = list->item(list->count() - 2)->toolTip();
    QVERIFY(tip.contains(longLine.toHtmlEscaped()));
    QVERIFY(list->item(0)->toolTip().isEmpty());
}

QTEST_MAIN(ResultsScreenTest)
#include "tst_results_screen.moc"

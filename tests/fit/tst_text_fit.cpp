// Every fixed-size text of the screens in its box, measured with the fonts the screens really
// get, at the design's two screen sizes and the common classroom monitors, in both editions.
// The design's faces are missing on Linux; these checks are what chose their stand-ins.

#include "DataFileWriter.h"
#include "EditionTexts.h"
#include "GraphPictures.h"
#include "OpenedFolder.h"
#include "RandomGenerator.h"
#include "TestState.h"
#include "Test_u.h"
#include "TitleLayout.h"
#include "Title_u.h"
#include "Unit1.h"
#include "kto_u.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// The last four are what a pupil's large text makes of the common monitors: 1366 x 768 and
// 1920 x 1080 scaled by 1.25 and 1.5 leave the program these screens in its own pixels.
const QList<QSize> kScreens = {{800, 600},  {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080},
                               {1093, 614}, {911, 512},  {1536, 864},  {1280, 720}};
// 1024 x 768 scaled by 1.25 and 1.5: narrower and shorter than the design's smallest screen.
// What must never happen there is checked there too: texts covered, cut or run into each other.
const QList<QSize> kSmallMonitorLargeText = {{819, 614}, {683, 512}};
// A long name from a class list, as the registration hands it over.
const QString kLongEntry = QStringLiteral("Крестовоздвиженская Александра-Валентина (10а)");

const EditionTexts& Edition(const QString& code) {
    return code == QLatin1String("ru") ? RussianTexts() : BelarusianTexts();
}

// The size a label's text takes in its own font, wrapped at the label's width when it wraps.
QSize TextSize(const QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    return metrics.boundingRect(QRect(0, 0, label->width(), 100000), flags, text).size();
}

// The columns of a label that carry ink (dark pixels), in its parent's coordinates.
QList<int> InkColumns(QLabel* label) {
    const QImage image = label->grab().toImage();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && qGray(c.rgb()) < 96) {
                columns << label->x() + x;
                break;
            }
        }
    return columns;
}

// Where a label's letters are, in the coordinates of `screen`: the box of the pixels that stand
// out from the label's background, its most frequent colour.
QRect InkRect(QLabel* label, QWidget* screen) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y), background) > 120)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(label->mapTo(screen, QPoint(0, 0)));
}

// The box of a picture's drawing: every pixel darker than the light grey of a grid, except the
// rows and columns in `skipped` (lines drawn on the canvas before the picture).
QRect DrawingRect(const QImage& image, const std::function<bool(int x, int y)>& skipped) {
    QRect drawing;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!skipped(x, y) && qGray(image.pixel(x, y)) < 160)
                drawing |= QRect(x, y, 1, 1);
    return drawing;
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct TestRig {
    TestRig(const EditionTexts& texts, QSize screen)
        : screen(texts, QRect(QPoint(0, 0), screen), state, random, protocol, folder,
                 {[] { return QDateTime(); }, [] { return QStringLiteral("PC"); }, dir.path()}) {}
    QTemporaryDir dir;
    TestState state;
    RandomGenerator random;
    QStringList protocol;
    std::shared_ptr<const OpenedFolder> folder = std::make_shared<const OpenedFolder>(dir.path());
    TTest screen;
};

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private:
    // A working folder without class lists or pictures: the texts fit whatever a folder holds.
    QTemporaryDir workDir_;
    std::shared_ptr<const OpenedFolder> workFolder_ =
        std::make_shared<const OpenedFolder>(workDir_.path());

    // One row for every screen size, edition and text.
    static void Rows(const QStringList& texts) {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("text");
        for (const QSize& size : kScreens)
            for (const char* edition : {"ru", "be"})
                for (const QString& text : texts)
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), edition,
                                  qPrintable(text))
                        << size << QString::fromLatin1(edition) << text;
    }

    // Every screen size with both editions; `kinds` adds a column of graph kinds.
    static void SizesAndEditions(bool kinds = false) {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("kind");
        for (const QSize& size : kScreens + kSmallMonitorLargeText)
            for (const char* edition : {"ru", "be"})
                for (const int kind : kinds ? QList{1, 2} : QList{0})
                    QTest::addRow("%dx%d %s%s", size.width(), size.height(), edition,
                                  kind ? qPrintable(QStringLiteral(" G%1").arg(kind)) : "")
                        << size << QString::fromLatin1(edition) << kind;
    }

private slots:
    // The design families are drawn in the faces chosen for them, not in a fallback that
    // depends on what else a machine has installed.
    void designFamiliesHaveTheirFaces_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("face");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans Narrow";
        QTest::newRow("Monotype Corsiva") << "Monotype Corsiva"
                                          << "Liberation Sans Narrow";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void designFamiliesHaveTheirFaces() {
        QFETCH(QString, design);
        QFETCH(QString, face);
        RandomGenerator random;
        TForm0 title(RussianTexts(), random, *workFolder_); // the first screen maps the families
        QCOMPARE(QFontInfo(QFont(design)).family(), face);
    }

    // The instruction line shows each of the four instructions whole, wrapped in its box.
    void instructionFitsItsLine_data() { Rows({"0", "1", "2", "3"}); }
    void instructionFitsItsLine() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        TestRig rig(Edition(edition), screen);
        QLabel* line = rig.screen.Label11;
        const QSize need = TextSize(line, Edition(edition).engine.instructions[text.toInt()]);
        QVERIFY2(need.width() <= line->width() && need.height() <= line->height(),
                 qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(line->width())
                                .arg(line->height())));
    }

    // Single labels of the test screen: the edition caption above the instruction panel that
    // covers its lower part, the pupil line with a long entry, the attainable score.
    void testScreenLabelsFit_data() { Rows({"Label12", "Label13", "Label7"}); }
    void testScreenLabelsFit() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        TestRig rig(Edition(edition), screen);
        TTest& s = rig.screen;
        if (text == QLatin1String("Label13"))
            s.ShowPupilLabel(Edition(edition).engine.pupilLabelHeading + QLatin1Char('\n') +
                             kLongEntry);
        if (text == QLatin1String("Label7"))
            s.ShowStatus(4, 30, 30);
        auto* label = s.findChild<QLabel*>(text);
        QSize box = label->size();
        if (label == s.Label12) // the instruction panel covers the rest
            box.setHeight(s.Panel4->y() - label->y());
        const QSize need = TextSize(label, label->text());
        QVERIFY2(need.width() <= box.width() && need.height() <= box.height(),
                 qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(box.width())
                                .arg(box.height())));
    }

    // However long the pupil's name, the pupil line stays clear of Next, and shows all of it
    // within the line's height. Only the longest name a class list may hold (200 letters) on the
    // smallest screen would need less than 6 points: there its last line is cut, still clear of
    // Next.
    void pupilLineOfAnyLengthClearsNext_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("nameLength");
        for (const QSize& size : kScreens)
            for (const int length : {60, 120, 200})
                QTest::addRow("%dx%d, %d letters", size.width(), size.height(), length)
                    << size << length;
    }
    void pupilLineOfAnyLengthClearsNext() {
        QFETCH(QSize, screen);
        QFETCH(int, nameLength);
        TestRig rig(RussianTexts(), screen);
        TTest& s = rig.screen;
        QString name;
        while (name.size() < nameLength)
            name += QStringLiteral("Константинопольская ");
        name.truncate(nameLength);
        s.ShowPupilLabel(RussianTexts().engine.pupilLabelHeading + QLatin1Char('\n') + name +
                         QStringLiteral(" (8a)"));
        QLabel* label = s.Label13;
        const int flags = Qt::AlignCenter | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(label->contentsRect(), flags, label->text())
                               .translated(label->pos());
        const QRect visible(label->pos(), QPoint(s.Button1->x() - 1, label->geometry().bottom()));
        QVERIFY(need.right() < s.Button1->x());
        if (nameLength == 200 && screen == QSize(800, 600))
            return;
        QVERIFY2(visible.contains(need), qPrintable(QStringLiteral("needs %1,%2 %3 x %4 in %5 x %6")
                                                        .arg(need.x())
                                                        .arg(need.y())
                                                        .arg(need.width())
                                                        .arg(need.height())
                                                        .arg(visible.width())
                                                        .arg(visible.height())));
    }

    // The captions around the number fields of the status strip: no letter lies under a
    // field, and none runs out of the caption's box.
    void captionsClearTheirFields_data() { Rows({"Label3", "Label4", "Label6"}); }
    void captionsClearTheirFields() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        TestRig rig(Edition(edition), screen);
        TTest& s = rig.screen;
        auto* label = s.findChild<QLabel*>(text);
        const QList<QLineEdit*> fields = text == QLatin1String("Label3")   ? QList{s.Edit1}
                                         : text == QLatin1String("Label4") ? QList{s.Edit2, s.Edit3}
                                                                           : QList{s.Edit4};
        const QList<int> ink = InkColumns(label);
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.last() < label->x() + label->width());
        for (QLineEdit* field : fields)
            for (int x : ink)
                QVERIFY2(x < field->x() || x >= field->x() + field->width(),
                         qPrintable(QStringLiteral("ink at %1 under %2 (%3 to %4)")
                                        .arg(x)
                                        .arg(field->objectName())
                                        .arg(field->x())
                                        .arg(field->x() + field->width() - 1)));
        // The words on both sides of the gap show.
        QVERIFY(ink.first() < fields.first()->x());
        QVERIFY(ink.last() >= fields.first()->x() + fields.first()->width());
    }

    // Buttons of the test and registration screens show their caption and picture whole.
    void buttonsFit_data() { Rows({"Button1", "SpeedButton1", "BitBtn1", "BitBtn2"}); }
    void buttonsFit() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        TestRig rig(Edition(edition), screen);
        Tkto kto(QRect(QPoint(0, 0), screen), Edition(edition), workFolder_);
        QAbstractButton* button = text.startsWith(QLatin1String("BitBtn"))
                                      ? kto.findChild<QAbstractButton*>(text)
                                      : rig.screen.findChild<QAbstractButton*>(text);
        QVERIFY(button);
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QStringLiteral("needs %1 of %2")
                                .arg(button->sizeHint().width())
                                .arg(button->width())));
    }

    // The registration screen: its heading, the help text between the buttons, and the names
    // list's heading over the names list.
    void registrationTextsFit_data() { Rows({"Label1", "Label6", "Label4"}); }
    void registrationTextsFit() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        Tkto kto(QRect(QPoint(0, 0), screen), Edition(edition), workFolder_);
        auto* label = kto.findChild<QLabel*>(text);
        QVERIFY(label);
        const bool overList = text == QLatin1String("Label4"); // sized to its text
        auto* list = kto.findChild<QWidget*>(QStringLiteral("ListBox1"));
        QRect box = label->geometry();
        if (overList)
            box = QRect(list->x(), label->y(), list->width(), label->height());
        QRect need(label->pos(), TextSize(label, label->text()));
        if (overList)
            need.moveLeft(label->x() + (label->width() - need.width()) / 2);
        else
            need.moveLeft(box.left() + (box.width() - need.width()) / 2);
        QVERIFY2(box.contains(need) ||
                     (need.width() <= box.width() && need.height() <= box.height()),
                 qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(box.width())
                                .arg(box.height())));
    }

    // The results screen: the grade message for a long name at the highest grade, the two
    // headings and Next, each in its fixed box.
    void resultsTextsFit_data() { Rows({"Label1", "Label2", "Label3", "Button1"}); }
    void resultsTextsFit() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        const EditionTexts& texts = Edition(edition);
        QTemporaryDir dir;
        DataFileWriter files(dir.path());
        QStringList protocol;
        TForm1 results(QRect(QPoint(0, 0), screen), texts, protocol, files);
        results.Label1->setText(kLongEntry + QLatin1Char('\n') + texts.engine.gradeMessageFinished +
                                QLatin1Char('\n') + texts.engine.gradeMessageGrade +
                                QStringLiteral("10"));
        if (text == QLatin1String("Button1")) {
            QVERIFY(results.Button1->sizeHint().width() <= results.Button1->width());
            return;
        }
        auto* label = results.findChild<QLabel*>(text);
        const QSize need = TextSize(label, label->text());
        QVERIFY2(need.width() <= label->width() && need.height() <= label->height(),
                 qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                                .arg(need.width())
                                .arg(need.height())
                                .arg(label->width())
                                .arg(label->height())));
    }

    // The title screen: the heading and the chapter in their fixed boxes; the subject and
    // the grade, and the school, the year and the teacher, side by side without touching
    // and inside the inner frame.
    void titleTextsFit_data() { Rows({"heading", "chapter", "top row", "bottom row"}); }
    void titleTextsFit() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(QString, text);
        RandomGenerator random;
        TForm0 title(Edition(edition), random, *workFolder_);
        const auto size = [](QLabel* l) { return TextSize(l, l->text()); };
        if (text == QLatin1String("heading") || text == QLatin1String("chapter")) {
            QLabel* label = text == QLatin1String("heading") ? title.Label1 : title.Label4;
            const QSize box = text == QLatin1String("heading") ? TitleHeadingBox : TitleChapterBox;
            const QSize need = size(label);
            QVERIFY2(
                need.width() <= box.width() && need.height() <= box.height(),
                qPrintable(QStringLiteral("needs %1 x %2").arg(need.width()).arg(need.height())));
            return;
        }
        const TitleLabelSizes sizes{size(title.Label2), size(title.Label3), size(title.Label5),
                                    size(title.Label6), size(title.Label7)};
        const TitleGeometry g = LayOutTitle(screen, sizes, 17);
        const QList<QRect> row = text == QLatin1String("top row")
                                     ? QList{g.label2, g.label3}
                                     : QList{g.label5, g.label7, g.label6};
        for (qsizetype i = 0; i < row.size(); ++i) {
            QVERIFY(row[i].left() > g.bevel1.left() && row[i].right() < g.bevel1.right());
            if (i > 0)
                QVERIFY2(row[i - 1].right() < row[i].left(),
                         qPrintable(QStringLiteral("%1 runs into %2")
                                        .arg(row[i - 1].right())
                                        .arg(row[i].left())));
        }
    }

    // The title screen: the heading and the chapter's two lines stay clear of the rows of
    // subject and grade above and of school, year and teacher below, and all of them, the
    // chapter too, inside the inner frame.
    void titleRowsClearHeadingAndChapter_data() { SizesAndEditions(); }
    void titleRowsClearHeadingAndChapter() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        RandomGenerator random;
        TForm0 title(Edition(edition), random, *workFolder_);
        const auto size = [](QLabel* l) { return TextSize(l, l->text()); };
        QFont chapterFont = title.Label4->font();
        const TitleLabelSizes sizes{size(title.Label2), size(title.Label3), size(title.Label5),
                                    size(title.Label6), size(title.Label7)};
        const TitleGeometry g = LayOutTitle(screen, sizes, 17, [&](int points) {
            chapterFont.setPointSize(points);
            return QFontMetrics(chapterFont).size(0, title.Label4->text());
        });
        chapterFont.setPointSize(g.chapterPoints);
        const QRect chapter =
            QFontMetrics(chapterFont).boundingRect(g.label4, Qt::AlignCenter, title.Label4->text());
        const QRect heading = QFontMetrics(title.Label1->font())
                                  .boundingRect(g.label1, Qt::AlignCenter, title.Label1->text());
        const QRect inner = g.bevel1.adjusted(1, 1, -1, -1);
        const QList<QPair<QString, QRect>> rows = {{"subject", g.label2},
                                                   {"grade", g.label3},
                                                   {"school", g.label5},
                                                   {"year", g.label7},
                                                   {"teacher", g.label6}};
        QVERIFY2(inner.contains(chapter),
                 qPrintable("chapter " + Describe(chapter) + " out of " + Describe(inner)));
        for (const auto& [name, row] : rows) {
            QVERIFY2(inner.contains(row), qPrintable(name + " out of the frame"));
            QVERIFY2(!row.intersects(chapter), qPrintable(name + " " + Describe(row) +
                                                          " under chapter " + Describe(chapter)));
            QVERIFY2(!row.intersects(heading), qPrintable(name + " under the heading"));
        }
        QVERIFY(!heading.intersects(chapter));
    }

    // The test screen: no panel, button, bar or picture lies over the letters of a caption
    // (the attainable score, the scale's numbers, the headings, the edition caption over the
    // instruction panel), and every caption is inside the window.
    void testScreenCaptionsUncovered_data() { SizesAndEditions(); }
    void testScreenCaptionsUncovered() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        TestRig rig(Edition(edition), screen);
        TTest& s = rig.screen;
        s.ShowStatus(4, 30, 30);
        s.ShowPupilLabel(Edition(edition).engine.pupilLabelHeading + QLatin1Char('\n') +
                         kLongEntry);
        const QList<QLabel*> captions = {s.Label1, s.Label2,  s.Label3,  s.Label4,
                                         s.Label5, s.Label6,  s.Label7,  s.Label8,
                                         s.Label9, s.Label12, s.Label13, s.Label14};
        const QList<QWidget*> covers = {s.Panel1,    s.Panel2,  s.Panel3,       s.Panel4,
                                        s.Panel5,    s.Button1, s.SpeedButton1, s.TrackBar1,
                                        s.TrackBar2, s.Image1,  s.Image2,       s.ProgressBar1};
        for (QLabel* caption : captions) {
            const QRect ink = InkRect(caption, &s);
            QVERIFY2(!ink.isEmpty(), qPrintable(caption->objectName()));
            QVERIFY2(s.rect().contains(ink),
                     qPrintable(caption->objectName() + " cut at " + Describe(ink)));
            for (QWidget* cover : covers) {
                if (cover->isAncestorOf(caption))
                    continue;
                const QRect over(cover->mapTo(&s, QPoint(0, 0)), cover->size());
                QVERIFY2(!over.intersects(ink),
                         qPrintable(cover->objectName() + " " + Describe(over) + " covers " +
                                    caption->objectName() + " " + Describe(ink)));
            }
        }
    }

    // The illustration shows the whole graph: the picture's drawing keeps its shape (scaled
    // alike both ways, if at all), ends above the illustration's bottom edge instead of being
    // cut there, and the illustration itself lies inside its panel and the window.
    void illustrationShowsWholeGraph_data() { SizesAndEditions(true); }
    void illustrationShowsWholeGraph() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        QFETCH(int, kind);
        TestRig rig(Edition(edition), screen);
        TTest& s = rig.screen;
        s.ShowGraphPicture(kind);
        const QImage canvas = s.Image2->pixmap().toImage();
        const QImage picture = GraphPicture(kind, Edition(edition));
        // The line around the whitened area: the canvas's top row and left column, row 249.
        const QRect drawn =
            DrawingRect(canvas, [](int x, int y) { return x == 0 || y == 0 || y == 249; });
        const QRect own = DrawingRect(picture, [](int, int) { return false; });
        const QString figures = "drawn " + Describe(drawn) + " of " + Describe(own) + " in " +
                                QStringLiteral("%1 x %2").arg(canvas.width()).arg(canvas.height());
        QVERIFY2(drawn.bottom() < canvas.height() - 1, qPrintable("cut: " + figures));
        QVERIFY2(drawn.right() < canvas.width() - 1, qPrintable("cut: " + figures));
        // Both ways the same scale, to within two pixels.
        QVERIFY2(std::abs(drawn.width() * own.height() - drawn.height() * own.width()) <=
                     2 * std::max(own.width(), own.height()),
                 qPrintable("shape: " + figures));
        QVERIFY2(drawn.height() * 2 > own.height(), qPrintable("too small: " + figures));
        QVERIFY(s.Panel3->contentsRect().contains(s.Image2->geometry()));
        QVERIFY(s.rect().contains(s.Panel3->geometry()));
    }

    // The results screen: the heading, the grade message (a long name at the highest grade)
    // and the protocol's heading each show whole, inside their boxes and inside the window.
    void resultsHeadingsWhole_data() { SizesAndEditions(); }
    void resultsHeadingsWhole() {
        QFETCH(QSize, screen);
        QFETCH(QString, edition);
        const EditionTexts& texts = Edition(edition);
        QTemporaryDir dir;
        DataFileWriter files(dir.path());
        QStringList protocol;
        TForm1 results(QRect(QPoint(0, 0), screen), texts, protocol, files);
        results.ShowResults(kLongEntry + QLatin1Char('\n') + texts.engine.gradeMessageFinished +
                            QLatin1Char('\n') + texts.engine.gradeMessageGrade +
                            QStringLiteral("10"));
        for (QLabel* label : {results.Label2, results.Label1, results.Label3}) {
            const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = QFontMetrics(label->font())
                                   .boundingRect(label->contentsRect(), flags, label->text())
                                   .translated(label->pos());
            QVERIFY2(label->geometry().contains(need) && results.rect().contains(need),
                     qPrintable(label->objectName() + " needs " + Describe(need) + " in " +
                                Describe(label->geometry()) + " of a window " +
                                Describe(results.rect())));
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"

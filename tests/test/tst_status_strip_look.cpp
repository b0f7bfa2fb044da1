// How the status strip of the test screen looks on the offscreen platform: the grade numbers
// over their cells, and the disabled controls drawn as the design has them.

#include "EditionTexts.h"
#include "GradeScale.h"
#include "OpenedFolder.h"
#include "TestState.h"
#include "Test_u.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Rig {
    Rig(const EditionTexts& texts, QSize screen)
        : screen(texts, QRect(QPoint(0, 0), screen), state, random, protocol, folder,
                 {[] { return QDateTime(); }, [] { return QStringLiteral("PC"); }, dir.path()}) {
        this->screen.Timer1->stop();
    }
    QTemporaryDir dir;
    TestState state;
    RandomGenerator random;
    QStringList protocol;
    std::shared_ptr<const OpenedFolder> folder = std::make_shared<const OpenedFolder>(dir.path());
    TTest screen;
};

// Centres of the runs of dark columns in a band of rows, in the image's x; runs closer than
// three columns belong to one number.
QList<double> InkCentres(const QImage& image, int top, int bottom) {
    QList<double> centres;
    int runStart = -1;
    int lastInk = -10;
    for (int x = 0; x <= image.width(); ++x) {
        bool ink = false;
        for (int y = top; x < image.width() && y < bottom && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 96;
        if (ink) {
            if (x - lastInk > 3) {
                if (runStart >= 0)
                    centres << (runStart + lastInk) / 2.0;
                runStart = x;
            }
            lastInk = x;
        }
    }
    if (runStart >= 0)
        centres << (runStart + lastInk) / 2.0;
    return centres;
}

} // namespace

class StatusStripLookTest : public QObject {
    Q_OBJECT

private slots:
    // Each grade number, "10" included, stands centred over its own cell of the scale.
    void gradeNumbersStandOverTheirCells_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("russian");
        for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
            for (const bool russian : {true, false})
                QTest::addRow("%dx%d %s", size.width(), size.height(), russian ? "ru" : "be")
                    << size << russian;
    }
    void gradeNumbersStandOverTheirCells() {
        QFETCH(QSize, size);
        QFETCH(bool, russian);
        Rig rig(russian ? RussianTexts() : BelarusianTexts(), size);
        TTest& s = rig.screen;
        // The strip's own rows and columns, in the screen's coordinates.
        const QImage shot =
            s.grab(QRect(0, s.Label5->y(), s.Label5->x() + s.Label5->width(), s.Label5->height()))
                .toImage();
        const QList<double> numbers = InkCentres(shot, 0, shot.height());
        QCOMPARE(numbers.size(), 11);
        for (int grade = 0; grade <= 10; ++grade) {
            const auto [left, right] = GradeCellSpan(grade);
            const double cellCentre = s.Image1->x() + (left + right - 1) / 2.0;
            QVERIFY2(qAbs(numbers[grade] - cellCentre) <= 1.5,
                     qPrintable(QStringLiteral("%1 at %2 over a cell centred at %3")
                                    .arg(grade)
                                    .arg(numbers[grade])
                                    .arg(cellCentre)));
        }
        // And inside the strip's box: nothing clipped.
        const QLabel* ten = s.findChild<QLabel*>(QStringLiteral("Grade10"));
        QVERIFY(QRect(QPoint(), s.Label5->size()).contains(ten->geometry()));
    }

    // The task counter takes no input, yet its caption and numbers look as if enabled; the
    // disabled time and score fields show grey digits (128, 128, 128) on their usual field.
    void disabledControlsKeepTheDesignedLook() {
        Rig rig(RussianTexts(), QSize(800, 600));
        TTest& s = rig.screen;
        QVERIFY(!s.Panel1->isEnabled());
        QVERIFY(!s.Edit2->isEnabled());
        const auto shown = [](QWidget* w, QPalette::ColorRole role) {
            return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
        };
        QCOMPARE(shown(s.Label4, QPalette::WindowText), QColor(Qt::black));
        for (QLineEdit* field : {s.Edit2, s.Edit3})
            QCOMPARE(shown(field, QPalette::Text), QColor(Qt::black));
        // The task bar's filled part has its enabled colour, not the disabled grey.
        QCOMPARE(shown(s.ProgressBar1, QPalette::Highlight),
                 s.ProgressBar1->palette().color(QPalette::Active, QPalette::Highlight));
        for (QLineEdit* field : {s.Edit1, s.Edit4}) {
            QVERIFY(!field->isEnabled());
            QCOMPARE(shown(field, QPalette::Text), QColor(128, 128, 128));
            QCOMPARE(shown(field, QPalette::Base),
                     field->palette().color(QPalette::Active, QPalette::Base));
        }
        // What the pupil sees: the digits of the task number are black on the screen.
        const QImage field = s.Edit2->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 3; x < field.width() - 3; ++x)
                darkest = qMin(darkest, qGray(field.pixel(x, y)));
        QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
    }
};

QTEST_MAIN(StatusStripLookTest)
#include "tst_status_strip_look.moc"

#include "Title_u.h"

#include "AccessibleRoles.h"
#include "AccessibleTexts.h"
#include "DesignedColours.h"
#include "EditionTexts.h"
#include "FolderPicture.h"
#include "MessageBoxes.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "TitleFrameStrip.h"
#include "TitleLayout.h"
#include "TitleTickerBand.h"
#include "VirtualKeys.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

QFont MakeFont(const QString& family, int pixelSize, bool underline) {
    QFont font = ScreenFont(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, QColor colour,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    // The title's own texts are all in its face: looking for fallback faces would only cost
    // start-up time.
    QFont ownFont = font;
    ownFont.setStyleStrategy(QFont::NoFontMerging);
    label->setFont(ownFont);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QSize TextSize(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return metrics.size(0, label->text());
}

// A raised double line along one edge of its box.
QFrame* MakeLine(QWidget* parent, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Raised);
    return line;
}

// The running line's font: 13 points of a fixed pitch.
QFont TickerFont() {
    QFont font = ScreenFont(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(TitleTickerPointSize);
    font.setStyleStrategy(QFont::NoFontMerging); // the running line is the title's own text
    return font;
}

} // namespace

TForm0::TForm0(const EditionTexts& texts, RandomGenerator& random, const OpenedFolder& folder,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), texts_(texts),
      animation_(
          random, texts.title.tickerText,
          LayOutTitle(QGuiApplication::primaryScreen()->geometry().size(), {}, 0).tickerWidth) {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form0"));
    KeepDesignedColours(this);
    setWindowTitle(texts.title.windowTitle);
    // The background is drawn over the whole window at every repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont windowFont = ScreenFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(13);
    setFont(windowFont);

    // Without a window manager a full-screen request alone leaves the window small: the
    // geometry is set first, from the screen.
    setGeometry(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size()));
    setWindowState(Qt::WindowFullScreen);

    for (auto& strip : frameStrips_)
        strip = new TitleFrameStrip(animation_, this);
    tickerBand_ = new TitleTickerBand(animation_, this);
    tickerBand_->setFont(TickerFont());
    tickerBand_->hide(); // drawn from the first tick on

    LayOut();
    NameForScreenReaders();
    random.SeedFromClock();
    LoadBackgroundPicture(folder);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(99);
    connect(Timer2, &QTimer::timeout, this, &TForm0::Timer2Timer);
    Timer2->start();
}

void TForm0::LayOut() {
    const TitleScreenTexts& t = texts_.title;
    const QColor red(Qt::red);
    const QColor black(Qt::black);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched
    Bevel2 = MakeLine(this, QFrame::VLine);
    Bevel3 = MakeLine(this, QFrame::HLine);
    Bevel4 = MakeLine(this, QFrame::VLine);
    Bevel5 = MakeLine(this, QFrame::HLine);

    // The script face has an upright stand-in (see ScreenFonts), which slants to read as one.
    QFont headingFont = MakeFont(QStringLiteral("Monotype Corsiva"), 37, true);
    headingFont.setItalic(true);
    Label1 = MakeLabel(this, t.heading, headingFont, red, Qt::AlignCenter);

    const QFont subjectFont = MakeFont(QStringLiteral("Times New Roman"), 24, true);
    Label2 = MakeLabel(this, t.subject, subjectFont, black, Qt::AlignLeft | Qt::AlignTop);
    Label3 = MakeLabel(this, t.grade, subjectFont, black, Qt::AlignRight | Qt::AlignTop);

    QFont chapterFont = ScreenFont(QStringLiteral("Times New Roman"));
    chapterFont.setBold(true);
    chapterFont.setPointSize(TitleChapterPoints);
    Label4 = MakeLabel(this, t.chapter, chapterFont, red, Qt::AlignCenter);

    const QFont nameFont = MakeFont(QStringLiteral("MS Sans Serif"), 16, true);
    Label5 = MakeLabel(this, t.schoolName, nameFont, black, Qt::AlignLeft | Qt::AlignTop);
    Label6 = MakeLabel(this, t.teacherName, nameFont, black, Qt::AlignRight | Qt::AlignTop);
    Label7 = MakeLabel(this, t.year, MakeFont(QStringLiteral("MS Sans Serif"), 17, false), black,
                       Qt::AlignHCenter | Qt::AlignTop);

    QFont fittedChapter = Label4->font();
    const TitleLabelSizes sizes{TextSize(Label2), TextSize(Label3), TextSize(Label5),
                                TextSize(Label6), TextSize(Label7)};
    const int tickerCharHeight = QFontInfo(tickerBand_->font()).pixelSize();
    const TitleGeometry g = LayOutTitle(size(), sizes, tickerCharHeight, [&](int points) {
        fittedChapter.setPointSize(points);
        return QFontMetrics(fittedChapter).size(0, Label4->text());
    });
    if (g.chapterPoints != chapterFont.pointSize()) {
        fittedChapter.setPointSize(g.chapterPoints);
        Label4->setFont(fittedChapter);
    }

    Bevel1->setGeometry(g.bevel1);
    const std::array<std::pair<QFrame*, QRect>, 4> lines{
        {{Bevel2, g.bevel2}, {Bevel3, g.bevel3}, {Bevel4, g.bevel4}, {Bevel5, g.bevel5}}};
    for (const auto& [line, box] : lines)
        line->setGeometry(box);
    // The double lines run along one edge of their boxes: left, top, right and bottom.
    Bevel2->setFrameRect(QRect(0, 0, 2, g.bevel2.height()));
    Bevel3->setFrameRect(QRect(0, 0, g.bevel3.width(), 2));
    Bevel4->setFrameRect(QRect(g.bevel4.width() - 2, 0, 2, g.bevel4.height()));
    Bevel5->setFrameRect(QRect(0, g.bevel5.height() - 2, g.bevel5.width(), 2));

    Label1->setGeometry(g.label1);
    Label2->setGeometry(g.label2);
    Label3->setGeometry(g.label3);
    Label4->setGeometry(g.label4);
    Label5->setGeometry(g.label5);
    Label6->setGeometry(g.label6);
    Label7->setGeometry(g.label7);
    tickerBand_->setGeometry(g.tickerRect);
}

// The window keeps the design's title; a screen reader says what the screen is and the running
// line's instruction, which no one hears otherwise.
void TForm0::NameForScreenReaders() {
    InstallAccessibleRoles();
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(AccessibleText::TitleScreen(texts_));
    setAccessibleDescription(AccessibleText::TitleInstruction(texts_));
    SetAccessibleRole(tickerBand_, QAccessible::StaticText);
    tickerBand_->setAccessibleName(AccessibleText::TitleInstruction(texts_));
    for (QFrame* line : {Bevel2, Bevel3, Bevel4, Bevel5})
        SetAccessibleRole(line, QAccessible::Separator);
}

void TForm0::LoadBackgroundPicture(const OpenedFolder& folder) {
    // Without a usable picture the background stays plain; the screen works all the same.
    const QImage tile = LoadFolderPicture(folder, QStringLiteral("bor6.bmp"));
    if (!tile.isNull())
        BackgroundPicture = QPixmap::fromImage(tile);
}

void TForm0::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (BackgroundPicture.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawTiledPixmap(rect(), BackgroundPicture);

    // Every repaint shows a new colour; the frame strips are drawn over the background. A strip
    // not painted yet is part of this very first pass: asking it again would paint the frame a
    // second time, after waiting for the display to take the first frame.
    animation_.Repaint(width(), height());
    for (TitleFrameStrip* strip : frameStrips_)
        if (strip->Painted())
            strip->update();
}

void TForm0::resizeEvent(QResizeEvent*) {
    // The frame hugs the window's edges: 52 rings, the outer right and bottom ones just outside.
    const int rings = TitleAnimation::RingCount;
    const int w = width();
    const int h = height();
    frameStrips_[0]->setGeometry(0, 0, w, rings);
    frameStrips_[1]->setGeometry(0, h - rings + 1, w, rings - 1);
    frameStrips_[2]->setGeometry(0, rings, rings, h - 2 * rings + 1);
    frameStrips_[3]->setGeometry(w - rings + 1, rings, rings - 1, h - 2 * rings + 1);
}

void TForm0::Timer2Timer() {
    animation_.Tick();
    for (TitleFrameStrip* strip : frameStrips_)
        strip->update();
    if (tickerBand_->isHidden())
        tickerBand_->show();
    else
        tickerBand_->update();
}

void TForm0::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(VirtualKeys::FromQtKey(event->key(), event->modifiers()));
}

void TForm0::FormKeyDown(int key) {
    if (key == VirtualKeys::Escape) {
        if (MessageBoxes::AskYesNo(this, texts_.engine, texts_.title.exitQuestion))
            close();
        return;
    }
    if (key >= VirtualKeys::FirstCharacterKey && key != VirtualKeys::LeftWindows &&
        key != VirtualKeys::RightWindows && key != VirtualKeys::Menu)
        emit registrationRequested();
}

void TForm0::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QWidget::changeEvent(event);
}

void TForm0::FormActivate() {
    setEnabled(true);
}

void TForm0::closeEvent(QCloseEvent* event) {
    BackgroundPicture = QPixmap();
    event->accept();
    emit closed();
}

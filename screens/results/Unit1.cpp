#include "Unit1.h"

#include "AccessibleRoles.h"
#include "DesignedColours.h"
#include "FitLabel.h"
#include "FocusRing.h"
#include "MessageBoxes.h"
#include "ProtocolListSync.h"
#include "ResultsLayout.h"
#include "ScreenFonts.h"
#include "ScreenWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QFont Font(const QString& family, int pixels, bool bold, bool italic = false,
           bool underline = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QLabel* CenteredLabel(QWidget* parent, const QString& name, const QRect& box, const QFont& font,
                      const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The grade message starts with the pupil's name from the class list: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

TForm1::TForm1(const QRect& titleGeometry, const EditionTexts& texts, QStringList& protocol,
               DataFileWriter& files, QWidget* title)
    : QWidget(title, ScreenWindow::Flags(title)), texts_(texts), protocol_(protocol),
      protocolFile_(files, texts.results.separator) {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    KeepDesignedColours(this);
    setWindowTitle(texts.results.windowTitle);
    QFont headingFont = Font(QStringLiteral("Times New Roman"), ResultsHeadingPixels, true, true);
    const ResultsLayout layout = LayOutResults(titleGeometry, [&](int pixels) {
        headingFont.setPixelSize(pixels);
        return QFontMetrics(headingFont).horizontalAdvance(texts.results.heading);
    });
    headingFont.setPixelSize(layout.headingPixels);
    setGeometry(ScreenWindow::Place(layout.window, title));
    // Laid over the title screen, the screen paints its own background as its window did.
    setAutoFillBackground(true);

    QFont gradeFont(QStringLiteral("Tahoma"));
    gradeFont.setPointSize(layout.gradeMessagePoints);
    gradeMessagePoints_ = layout.gradeMessagePoints;
    gradeFont.setBold(true);
    Label1 = CenteredLabel(this, QStringLiteral("Label1"), layout.gradeMessage, gradeFont, Qt::red);
    Label2 =
        CenteredLabel(this, QStringLiteral("Label2"), layout.heading, headingFont, Qt::darkBlue);
    Label2->setText(texts.results.heading);
    Label3 =
        CenteredLabel(this, QStringLiteral("Label3"), layout.protocolHeading,
                      Font(QStringLiteral("Times New Roman"), 19, true, false, true), Qt::darkBlue);
    Label3->setText(texts.results.protocolHeading);

    Button1 = new QPushButton(texts.results.nextButton, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(layout.next);
    Button1->setFont(Font(QStringLiteral("MS Sans Serif"), 16, true));
    Button1->setAutoDefault(false);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(layout.focusCatcher);
    Button2->setAutoDefault(false);
    Button2->setFlat(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(layout.protocolList);
    QFont listFont = Font(QStringLiteral("Courier New"), 13, false);
    listFont.setStyleHint(QFont::TypeWriter);
    listFont.setFixedPitch(true);
    ListBox1->setFont(listFont);
    ListBox1->setUniformItemSizes(true);

    // The focus starts on the tiny button that only catches it: it says the grade message, as a
    // reader hears nothing of a label the focus never reaches.
    InstallAccessibleRoles();
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(texts.results.heading);
    ListBox1->setAccessibleName(texts.results.protocolHeading);

    new FocusRing(Button1);
    new FocusRing(ListBox1);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, ListBox1);
    // Lines the engine adds while the results are up show at once.
    new ProtocolListSync(protocol_, ListBox1, 16);
}

void TForm1::ShowResults(const QString& gradeMessage) {
    FitLabel(Label1, gradeMessage, gradeMessagePoints_, Label1->contentsRect());
    Label1->setText(gradeMessage);
    Button2->setAccessibleName(gradeMessage);
    protocolOpen_ = true;
    ListBox1->clear();
    ListBox1->addItems(protocol_);
    for (int i = 0; i < ListBox1->count(); ++i) {
        ListBox1->item(i)->setSizeHint(QSize(0, 16));
        ProtocolListSync::SetWholeLineTip(ListBox1, ListBox1->item(i));
    }
    show();
    // The summary (grade, points, time) is the protocol's last line: it shows without scrolling.
    ListBox1->scrollToBottom();
    FormActivate();
}

void TForm1::FormActivate() {
    emit activated();
    Button2->setFocus(Qt::OtherFocusReason);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible())
        Button2->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Any character key on Next closes the screen, Enter and Esc included; the key is taken
    // here so that Enter does not also press the button a second time.
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty()) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::SaveProtocol() {
    protocolOpen_ = false;
    bool saved = protocolFile_.Save(protocol_);
    // Nothing is lost on No either: the block stays with the writer and goes out in front of
    // the next one, or at the program's end.
    while (!saved) {
        const QString question =
            texts_.results.protocolNotSaved.arg(QDir::toNativeSeparators(protocolFile_.Path()));
        if (!MessageBoxes::AskYesNo(ScreenWindow::BoxParent(this), texts_.engine, question))
            break;
        saved = protocolFile_.Retry();
    }
    return saved;
}

void TForm1::SaveOpenProtocol() {
    if (protocolOpen_) {
        protocolOpen_ = false;
        protocolFile_.Save(protocol_);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing again, or after the program's end saved the block, adds no empty block.
    if (protocolOpen_)
        SaveProtocol();
    ListBox1->clear();
    event->accept();
    emit closedToTitle();
}

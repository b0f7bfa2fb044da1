#include "RegistrationLayout.h"

namespace {

// Sizes the controls keep from the form's design.
constexpr QSize Label1Size(481, 57);
constexpr int Bevel4Width = 9;
constexpr QSize ButtonSize(97, 41);
constexpr int HelpHeight = 57;
constexpr int StatusHeight = 21;

} // namespace

RegistrationLayout LayOutRegistration(const QRect& title, const QSize& label3Size,
                                      const QSize& label4Size) {
    RegistrationLayout l;
    // The screen is inset by 50 at the left and top and by 49 at the right and bottom, so the
    // title screen's animated frame stays in view around it.
    l.window = QRect(title.left() + 50, title.top() + 50, title.width() - 99, title.height() - 99);
    const int w = l.window.width();
    const int h = l.window.height();

    l.label1 = QRect(QPoint(w / 2 - Label1Size.width() / 2 - 5, 20), Label1Size);
    l.bevel1 = QRect(20, 90, w - 40, h - 180);
    l.label3 = QRect(QPoint(l.bevel1.left() + 20, l.bevel1.top() + 10), label3Size);

    const int listHeight = l.bevel1.height() - 80;
    const int listTop = l.label3.top() + 30;
    l.fileList = QRect(l.label3.left(), listTop, w / 4, listHeight);
    l.bevel4 =
        QRect(l.fileList.left() + l.fileList.width() + 20,
              l.bevel1.top() + l.bevel1.height() / 2 - listHeight / 2, Bevel4Width, listHeight);
    l.namesList = QRect(l.bevel4.left() + 20, listTop, l.bevel1.width() - l.fileList.width() - 80,
                        listHeight);
    l.label4 = QRect(QPoint(l.namesList.left() + l.namesList.width() / 2 - label4Size.width() / 2,
                            l.label3.top()),
                     label4Size);

    l.backButton = QRect(QPoint(l.bevel1.left(), h - 80), ButtonSize);
    l.nextButton =
        QRect(QPoint(l.bevel1.left() + l.bevel1.width() - ButtonSize.width(), h - 80), ButtonSize);
    const int helpLeft = l.backButton.left() + l.backButton.width() + 10;
    l.help =
        QRect(helpLeft, l.backButton.top(),
              l.nextButton.left() - l.backButton.left() - l.backButton.width() - 20, HelpHeight);
    // Lined up with the names list it reports on.
    l.status = QRect(l.namesList.left(), l.namesList.top() + l.namesList.height() + 10,
                     l.namesList.width(), StatusHeight);

    l.fileListPointSize = title.width() > 800 ? 12 : 10;
    l.namesListPointSize = title.width() > 800 ? 11 : 10;
    l.helpPointSize = title.width() > 1000 ? 10 : 8;
    return l;
}

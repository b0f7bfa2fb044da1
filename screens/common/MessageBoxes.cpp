#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

namespace {

QMessageBox* MakeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    auto* box = new QMessageBox(icon, QApplication::applicationName(), text, QMessageBox::NoButton,
                                parent);
    // Notices name files and computers, which come from outside: shown as they are, never as
    // markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    return box;
}

// The keyboard goes back to the window the box stood over. A window manager does that by itself
// once the box is gone; on a bare X server nothing would, and the screen in front would take keys
// without showing where they go (no focus frame, no text cursor).
void ReturnToWindow(QWidget* parent) {
    if (!parent)
        return;
    QWidget* window = parent->window();
    if (window->isVisible() && !window->isActiveWindow())
        window->activateWindow();
}

} // namespace

void Notice(QWidget* parent, const EngineTexts& texts, const QString& text) {
    QMessageBox* box = MakeBox(parent, QMessageBox::Information, text);
    QPushButton* yes = box->addButton(texts.yes, QMessageBox::YesRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(yes);
    box->exec();
    delete box;
    ReturnToWindow(parent);
}

bool AskYesNo(QWidget* parent, const EngineTexts& texts, const QString& question) {
    QMessageBox* box = MakeBox(parent, QMessageBox::Question, question);
    QPushButton* yes = box->addButton(texts.yes, QMessageBox::YesRole);
    QPushButton* no = box->addButton(texts.no, QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    box->exec();
    const bool answeredYes = box->clickedButton() == yes;
    delete box;
    ReturnToWindow(parent);
    return answeredYes;
}

} // namespace MessageBoxes

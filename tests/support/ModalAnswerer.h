#pragma once

// Answers the modal message boxes a widget under test opens: each box that comes up is
// recorded (its text and the captions of its buttons) and closed with the button whose caption
// is next in the script. A box that finds the script empty is closed with its escape button.

#include <QApplication>
#include <QMessageBox>
#include <QAbstractButton>
#include <QStringList>
#include <QTimer>
#include <functional>

class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QStringList script = {}) : script_(std::move(script)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
        timer_.start();
    }

    QStringList texts;          // the text of every box, in order
    QList<QStringList> buttons; // the button captions of every box
    std::function<void()> beforeAnswer; // runs while the box is still open

    void Push(const QString& caption) { script_ << caption; }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        QStringList captions;
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        buttons << captions;
        if (beforeAnswer)
            beforeAnswer();
        QAbstractButton* target = box->escapeButton();
        if (!script_.isEmpty()) {
            const QString wanted = script_.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == wanted)
                    target = b;
        }
        if (target)
            target->click();
        else
            box->reject();
    }

    QStringList script_;
    QTimer timer_;
};

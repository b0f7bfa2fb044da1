#include "TerminationSignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <windows.h>

namespace {

std::atomic<TerminationSignals*> current{nullptr};

// Windows ends a program that answered WM_ENDSESSION at once, so the signal is emitted while
// the message is handled, not later from the event loop.
class SessionEndFilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit SessionEndFilter(TerminationSignals* owner) : QObject(owner), owner_(owner) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SessionEndFilter() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_ENDSESSION || !msg->wParam)
            return false;
        // Every window of the program is told; the first is enough.
        if (!ended_) {
            ended_ = true;
            emit owner_->received(SIGTERM);
        }
        *result = 0;
        return true;
    }

private:
    TerminationSignals* owner_;
    bool ended_ = false;
};

// Runs on a thread of its own. Ctrl+C and Ctrl+Break are passed to the event loop; closing the
// console, a log-off or a shutdown end the process as soon as this returns, so the handler
// waits for the save.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    TerminationSignals* const to = current.load();
    if (!to)
        return FALSE;
    const bool interrupt = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
    QMetaObject::invokeMethod(
        to, [to, interrupt] { emit to->received(interrupt ? SIGINT : SIGTERM); },
        interrupt ? Qt::QueuedConnection : Qt::BlockingQueuedConnection);
    return TRUE;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        watch_ = new SessionEndFilter(this);
    current = this;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

TerminationSignals::~TerminationSignals() {
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    current = nullptr;
}

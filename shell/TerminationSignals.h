#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (the lesson's end, a logout, Ctrl+C in a terminal) arrive as a Qt
// signal on the event loop. The handler only writes the signal's number into a pipe; all the
// work happens in the slot, where it is safe to touch files and widgets.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* notifier_ = nullptr;
};

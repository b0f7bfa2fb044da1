#pragma once

#include <QObject>

// The end of the lesson's session arrives as a Qt signal on the event loop, where it is safe to
// touch files and widgets: on POSIX SIGTERM, SIGINT and SIGHUP (the lesson's end, a logout,
// Ctrl+C in a terminal), whose handler only writes the signal's number into a pipe; on Windows
// a log-off or shutdown (WM_ENDSESSION) and Ctrl+C, Ctrl+Break or closing the console. Windows
// ends the process as soon as it is told the session's end was taken, so there the signal comes
// before that answer, and what its slot saves is saved before the process goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    // The POSIX signal's number; on Windows SIGTERM for the session's end, SIGINT for Ctrl+C.
    void received(int signalNumber);

private:
    QObject* watch_ = nullptr; // what the system's notice arrives through, a child of this
};

/*
 * Gives the host name and process number, and tells whether a numbered process has ended.
 */
#include "ThisComputer.h"

#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace ThisComputer {

QString Name() {
    return QSysInfo::machineHostName();
}

qint64 ProcessId() {
    return qint64(::getpid());
}

bool ProcessIsGone(qint64 processId) {
    // Signal 0 only asks; EPERM means the process exists, and numbers below 1 would address
    // several processes.
    return processId > 0 && ::kill(pid_t(processId), 0) != 0 && errno == ESRCH;
}

} // namespace ThisComputer

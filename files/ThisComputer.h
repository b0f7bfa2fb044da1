#pragma once

#include <QString>
#include <QtGlobal>

namespace ThisComputer {

// The name the results file carries: the host name on Linux, the NetBIOS name on Windows
// (GetComputerName), which is what the results files of a Windows classroom are called.
QString Name();

qint64 ProcessId();

// Whether no process of that number runs on this computer now. A process this account may not
// look at is still running.
bool ProcessIsGone(qint64 processId);

} // namespace ThisComputer

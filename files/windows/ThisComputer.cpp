/*
 * Asks Windows for the computer's name and this process's number, and tells whether a process with
 * a given number has ended.
 */
#include "ThisComputer.h"

#include <windows.h>

namespace ThisComputer {

QString Name() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &length))
        return {};
    return QString::fromWCharArray(name, int(length));
}

qint64 ProcessId() {
    return qint64(GetCurrentProcessId());
}

bool ProcessIsGone(qint64 processId) {
    // A number beyond a DWORD would be cut by the cast below and could name some other process.
    if (processId <= 0 || processId > qint64(MAXDWORD))
        return false;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processId));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no process has that number
    DWORD exitCode = 0;
    // An ended process can still be opened while somebody holds a handle to it, so its exit code
    // decides.
    const bool ended = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    CloseHandle(process);
    return ended;
}

} // namespace ThisComputer

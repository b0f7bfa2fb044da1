#include "FileMoves.h"

#include "NativePath.h"

bool ReplaceDurably(const QString& folder, const QString& name, const QString& temporaryName,
                    const QByteArray& bytes) {
    const std::wstring temporary = NativePath(folder + u'/' + temporaryName);
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return false;
    // One write: on a full disk it comes up short, and the short file is thrown away below.
    DWORD written = 0;
    const bool whole =
        WriteFile(file.get(), bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
        written == DWORD(bytes.size()) && FlushFileBuffers(file.get()) && file.Close();
    // Write-through: the rename is on the disk before the call returns.
    if (!whole || !MoveFileExW(temporary.c_str(), NativePath(folder + u'/' + name).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        file.Close();
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

MoveResult MoveWithoutReplacing(const QString& from, const QString& to) {
    if (MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(), 0))
        return MoveResult::Moved;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveResult::TargetExists
                                                                       : MoveResult::Failed;
}

bool ReplaceWith(const QString& from, const QString& to) {
    return MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const QString& path) {
    if (DeleteFileW(NativePath(path).c_str()))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

void MatchNewFilePermissions(const QString&) {
    // A new file takes its access from the folder it is made in, which is what the user's other
    // new files there get too: nothing to change.
}

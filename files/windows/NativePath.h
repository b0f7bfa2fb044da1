#pragma once

// What the Windows side shares: paths in the form the wide-character calls take, and handles
// closed on every way out.

#include "FileStatus.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <windows.h>

// The absolute path with the "\\?\" prefix, so that no name is taken for a device ("CON",
// "NUL.kl"), a trailing dot or blank is not dropped, and a long path still opens. A path that
// has the prefix already (a resolved link target) is kept as it is.
std::wstring NativePath(const QString& path);

// The same for a path in the bytes the layer's calls pass around (StoredName: UTF-8).
std::wstring NativeStoredPath(const QByteArray& path);

// A path back in the bytes the layer passes around.
QByteArray StoredFromNative(const wchar_t* path);

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    // Hands the handle over: this no longer closes it.
    HANDLE release() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }
    void reset(HANDLE handle) {
        Close();
        handle_ = handle;
    }
    bool Close() {
        if (!valid())
            return true;
        return CloseHandle(release()) != 0;
    }

private:
    HANDLE handle_;
};

// Sharing that lets any other reader, writer or renamer go on beside this handle.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What the handle is open on; nothing when the system does not tell. Only a file on a disk
// that is no reparse point and no folder is a File: a console, pipe or device is Other.
std::optional<EntryStatus> StatusOf(HANDLE handle);

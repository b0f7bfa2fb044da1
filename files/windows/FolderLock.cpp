/*
 * Keeps a lock between programs as a locked byte of a file in the folder, held while the
 * FolderLock's handle stays open. TakeLock makes the file when needed and hands its handle to the
 * FolderLock; LockStateOf finds out by trying the same lock and giving it back. Both turn down
 * anything but a plain file with a single link.
 */
#include "OpenedFolder.h"

#include "NativePath.h"

namespace {

// One byte at the start; the lock file holds no data, and nothing else locks it.
OVERLAPPED LockPlace() {
    return OVERLAPPED{};
}

bool IsLockFile(HANDLE file) {
    const std::optional<EntryStatus> status = StatusOf(file);
    return status && status->kind == EntryKind::File && status->links == 1;
}

bool TryLock(HANDLE file) {
    OVERLAPPED place = LockPlace();
    // Fails at once instead of waiting when the byte is locked.
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place);
}

bool HeldByAnother(DWORD error) {
    return error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_IO_PENDING;
}

} // namespace

OpenedFolder::TakenLock OpenedFolder::TakeLock(const QString& name) const {
    TakenLock result;
    if (!IsOpen())
        return result;
    // Held without FILE_SHARE_DELETE: nobody removes the file under a running lock.
    const std::wstring path = NativePath(path_ + u'/' + name);
    Handle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        // Another program has the file open in a way that rules out this access, which counts as
        // holding it.
        if (GetLastError() == ERROR_SHARING_VIOLATION)
            result.taken = LockTaken::HeldElsewhere;
        return result;
    }
    // OPEN_ALWAYS succeeds either way and leaves ERROR_ALREADY_EXISTS when the file was there, so
    // the error is read before other system calls can replace it.
    result.made = GetLastError() != ERROR_ALREADY_EXISTS;
    if (!IsLockFile(file.get()))
        return result;
    if (TryLock(file.get()))
        result.taken = LockTaken::Taken;
    else if (HeldByAnother(GetLastError())) {
        result.taken = LockTaken::HeldElsewhere;
        return result;
    } else
        result.taken = LockTaken::NoLocks;
    // Reached with NoLocks too: the caller then gets the open file without a lock on it.
    result.lock = std::make_unique<FolderLock>(qintptr(file.release()));
    return result;
}

OpenedFolder::LockState OpenedFolder::LockStateOf(const QString& name) const {
    if (!IsOpen())
        return LockState::Unknown;
    const Handle file(CreateFileW(NativePath(path_ + u'/' + name).c_str(), GENERIC_READ, ShareAll,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return LockState::Missing;
        return error == ERROR_SHARING_VIOLATION ? LockState::Held : LockState::Unknown;
    }
    if (!IsLockFile(file.get()))
        return LockState::Unknown;
    // Locks belong to the handle, so one taken by this same process through another handle shows
    // as Held too.
    if (TryLock(file.get())) {
        OVERLAPPED place = LockPlace();
        UnlockFileEx(file.get(), 0, 1, 0, &place);
        return LockState::Free;
    }
    return HeldByAnother(GetLastError()) ? LockState::Held : LockState::Unknown;
}

FolderLock::~FolderLock() {
    if (HANDLE(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(HANDLE(handle_));
}

// The file is held without FILE_SHARE_DELETE, so it goes once the lock has.
void FolderLock::RemoveFile(const OpenedFolder& folder, const QString& name) {
    if (HANDLE(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(HANDLE(handle_));
    // Keeps the destructor from closing the handle a second time.
    handle_ = qintptr(INVALID_HANDLE_VALUE);
    folder.Remove(name);
}

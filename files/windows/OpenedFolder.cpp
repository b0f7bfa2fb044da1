#include "OpenedFolder.h"

#include "NativePath.h"

#include <QThread>

namespace {

// Held without FILE_SHARE_DELETE: while the program runs, nobody can rename, move or delete the
// folder, so its path goes on naming the folder that was opened.
HANDLE OpenFolder(const QString& path) {
    return CreateFileW(NativePath(path).c_str(), FILE_LIST_DIRECTORY,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Read as well as write: the end of the file is looked at before appending. A file this account
// may write but not read is still appended to, without that look. A link is opened as itself,
// and then refused.
HANDLE OpenForAppend(const std::wstring& path) {
    const DWORD write = FILE_APPEND_DATA | FILE_WRITE_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    const auto open = [&](DWORD access) {
        return CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    };
    const HANDLE file = open(write | FILE_READ_DATA);
    return file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED ? open(write)
                                                                                 : file;
}

// The lock is taken on one byte far beyond any data, not on the data itself: Windows locks are
// mandatory, and a lock on the data would make every reader (the journal) fail while a block is
// written. Every copy of the program locks the same byte, so appends never interleave; on a
// share served from Linux the byte falls inside the whole-file lock the POSIX side takes.
constexpr DWORD LockOffsetHigh = 0x40000000;

OVERLAPPED LockPlace() {
    OVERLAPPED place{};
    place.OffsetHigh = LockOffsetHigh;
    return place;
}

// False when another computer holds the lock through the whole wait. A file system that keeps
// no locks is written without one, in one append, as on POSIX.
bool LockWithin(HANDLE file, std::chrono::milliseconds wait) {
    const auto step = std::chrono::milliseconds(20);
    for (auto waited = std::chrono::milliseconds(0);; waited += step) {
        OVERLAPPED place = LockPlace();
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_SHARING_VIOLATION &&
            error != ERROR_IO_PENDING)
            return true;
        if (waited >= wait)
            return false;
        QThread::msleep(step.count());
    }
}

void Unlock(HANDLE file) {
    OVERLAPPED place = LockPlace();
    UnlockFileEx(file, 0, 1, 0, &place);
}

OVERLAPPED At(qint64 offset) {
    OVERLAPPED place{};
    place.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    place.OffsetHigh = DWORD(quint64(offset) >> 32);
    return place;
}

// Whether the file is empty or its last two bytes are CR LF.
bool EndsWithLineEnd(HANDLE file, qint64 size) {
    if (size == 0)
        return true;
    if (size < 2)
        return false;
    char tail[2];
    DWORD got = 0;
    OVERLAPPED place = At(size - 2);
    if (!ReadFile(file, tail, 2, &got, &place))
        return GetLastError() == ERROR_ACCESS_DENIED; // opened for writing only: not seen
    return got == 2 && tail[0] == '\r' && tail[1] == '\n';
}

// Each piece goes to the end of the file, wherever that is: the offset of all ones means "at
// the end", as FILE_APPEND_DATA alone would.
bool WriteAll(HANDLE file, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        OVERLAPPED place{};
        place.Offset = 0xFFFFFFFF;
        place.OffsetHigh = 0xFFFFFFFF;
        DWORD written = 0;
        if (!WriteFile(file, bytes.constData() + done, DWORD(bytes.size() - done), &written,
                       &place) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

bool AppendLocked(HANDLE file, const QByteArray& block) {
    // Looked at again under the lock: a link may have been made while the lock was awaited.
    const std::optional<EntryStatus> status = StatusOf(file);
    if (!status || status->kind != EntryKind::File || status->links != 1)
        return false;
    const qint64 before = status->identity.size;
    const QByteArray bytes = EndsWithLineEnd(file, before) ? block : QByteArray("\r\n") + block;
    if (WriteAll(file, bytes) && FlushFileBuffers(file))
        return true;
    // Whatever part of the block went out comes off again, so the next append starts on a
    // whole line; the lock keeps other computers from having written behind it meanwhile.
    FILE_END_OF_FILE_INFO end;
    end.EndOfFile.QuadPart = before;
    SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
    return false;
}

} // namespace

OpenedFolder::OpenedFolder(QString path)
    : path_(std::move(path)), handle_(qintptr(OpenFolder(path_))) {}

OpenedFolder::~OpenedFolder() {
    if (HANDLE(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(HANDLE(handle_));
}

bool OpenedFolder::AppendBlock(const QString& fileName, const QByteArray& block,
                               std::chrono::milliseconds lockWait) const {
    // A folder that could not be opened takes nothing; the callers keep the block.
    if (HANDLE(handle_) == INVALID_HANDLE_VALUE)
        return false;
    const Handle file(OpenForAppend(NativePath(path_ + u'/' + fileName)));
    if (!file.valid())
        return false;
    // Checked before locking: a device is never written, not even waited on, and a file with
    // a second link may be somebody else's file under another name.
    const std::optional<EntryStatus> status = StatusOf(file.get());
    if (!status || status->kind != EntryKind::File || status->links != 1)
        return false;
    if (!LockWithin(file.get(), lockWait))
        return false;
    const bool appended = AppendLocked(file.get(), block);
    Unlock(file.get());
    return appended;
}

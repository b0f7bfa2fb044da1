#include "TestFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <windows.h>

namespace TestFileSystem {

namespace {

std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// Whether the entry itself, not where it leads, is a reparse point: what the program refuses.
bool IsReparsePoint(const QString& path) {
    const DWORD attributes = GetFileAttributesW(Native(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

QString NameOf(const QString& folder, const QByteArray& storedName) {
    return folder + u'/' + QString::fromUtf8(storedName);
}

} // namespace

bool CanMakeFifos() {
    return false;
}

bool MakeFifo(const QString&) {
    return false;
}

bool CanMakeSymbolicLinks() {
    static const bool can = [] {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        const QString link = dir.filePath(QStringLiteral("link"));
        QFile file(target);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
            return false;
        file.close();
        const bool made = MakeSymbolicLink(target, link) && IsReparsePoint(link);
        RemoveLink(link);
        return made;
    }();
    return can;
}

bool MakeSymbolicLink(const QString& target, const QString& path) {
    // A relative target is taken from the link's folder, as a reader of the link takes it.
    const QString absolute = QDir(QFileInfo(path).absolutePath()).absoluteFilePath(target);
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (QFileInfo(absolute).isDir())
        flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    return CreateSymbolicLinkW(Native(path).c_str(), Native(target).c_str(), flags) != 0;
}

bool RemoveLink(const QString& path) {
    const std::wstring native = Native(path);
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(native.c_str()) != 0
                                                   : DeleteFileW(native.c_str()) != 0;
}

bool MakeHardLink(const QString& existing, const QString& path) {
    return CreateHardLinkW(Native(path).c_str(), Native(existing).c_str(), nullptr) != 0;
}

QString EndlessDevice() {
    return {};
}

bool CanStoreName(const QByteArray& storedName) {
    const QString name = QString::fromUtf8(storedName);
    if (name.isEmpty() || name.toUtf8() != storedName || name.endsWith(u'.') || name.endsWith(u' '))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return false;
    return true;
}

bool WriteStoredName(const QString& folder, const QByteArray& storedName, const QByteArray& bytes) {
    QFile file(NameOf(folder, storedName));
    return CanStoreName(storedName) && file.open(QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size();
}

bool LinkStoredName(const QString& folder, const QByteArray& storedName, const QString& target) {
    return CanStoreName(storedName) && MakeSymbolicLink(target, NameOf(folder, storedName));
}

bool RemoveStoredName(const QString& folder, const QByteArray& storedName) {
    const QString path = NameOf(folder, storedName);
    return IsReparsePoint(path) ? RemoveLink(path) : QFile::remove(path);
}

std::optional<unsigned> SetNewFileMask(unsigned) {
    return std::nullopt;
}

constexpr DWORD LockedFrom = 1 << 20;

struct ForeignLock::Holder {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool held = false;
};

ForeignLock::ForeignLock(const QString& path) : holder_(std::make_unique<Holder>()) {
    holder_->file = CreateFileW(Native(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (holder_->file == INVALID_HANDLE_VALUE)
        return;
    // Every byte from the first mebibyte on, to the end of all a file can hold: whichever byte
    // far beyond the data a program locks to append, this holds it. The data itself (a test's
    // file is a few bytes) stays free: Windows locks are mandatory, and a lock on the data would
    // refuse the write whether the appender looked for the lock or not.
    OVERLAPPED place{};
    place.Offset = LockedFrom;
    holder_->held = LockFileEx(holder_->file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                               0, MAXDWORD - LockedFrom, MAXDWORD, &place) != 0;
}

ForeignLock::~ForeignLock() {
    if (holder_->file == INVALID_HANDLE_VALUE)
        return;
    if (holder_->held) {
        OVERLAPPED place{};
        place.Offset = LockedFrom;
        UnlockFileEx(holder_->file, 0, MAXDWORD - LockedFrom, MAXDWORD, &place);
    }
    CloseHandle(holder_->file);
}

bool ForeignLock::Held() const {
    return holder_->held;
}

std::optional<int> RunWithoutPrivileges(const std::function<int()>& work) {
    return work();
}

} // namespace TestFileSystem

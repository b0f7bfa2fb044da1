#pragma once

// What the tests make in a folder that only the system's own calls can make, or that a system
// cannot make at all: FIFOs, symbolic links, hard links, names stored as raw bytes, a lock held
// by another computer, a write by an account without privileges. One interface, a POSIX side and
// a Windows side chosen by CMake, as the program's file layer has. A test asks Can...() first and
// skips, saying why, where this system cannot make what it needs.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace TestFileSystem {

// What a test skips with where Can...() says no.
inline constexpr char NoFifosHere[] = "Windows has no FIFO in a folder";
inline constexpr char NoSymbolicLinksHere[] =
    "no symbolic link that shows as one can be made here (under Wine, or on Windows without "
    "developer mode)";

// A FIFO lives in a folder on POSIX only; a Windows named pipe is no name of a folder.
bool CanMakeFifos();
bool MakeFifo(const QString& path);

// Whether a symbolic link made here is seen as a link by the program. Windows makes one only
// with developer mode or a privilege, and Wine's call reports success while it makes nothing;
// the answer comes from making one and looking at it.
bool CanMakeSymbolicLinks();
// A symbolic link under `path` to `target`, which may be relative to the link's folder and may
// name nothing. A link to a folder is made as one on Windows, where the two kinds differ.
bool MakeSymbolicLink(const QString& target, const QString& path);
// Removes the link itself, to a file or to a folder.
bool RemoveLink(const QString& path);

bool MakeHardLink(const QString& existing, const QString& path);

// A device that gives bytes for ever (/dev/zero), for a link to lead to; empty where there is
// none a link can name.
QString EndlessDevice();

// Whether a name of a folder can be these bytes here: any bytes but '/' and NUL on POSIX, which
// stores names as bytes; on Windows only UTF-8, the form the file layer passes names in, of
// characters Windows allows in a name.
bool CanStoreName(const QByteArray& storedName);
bool WriteStoredName(const QString& folder, const QByteArray& storedName, const QByteArray& bytes);
bool LinkStoredName(const QString& folder, const QByteArray& storedName, const QString& target);
bool RemoveStoredName(const QString& folder, const QByteArray& storedName);

// Sets the permission mask new files get (umask) and gives the one before; nothing on Windows,
// where a new file takes its access from its folder instead.
std::optional<unsigned> SetNewFileMask(unsigned mask);

// An exclusive lock held on the file as another computer's program would hold it, until this
// goes: on POSIX on the whole file by a child process (a process never conflicts with its own
// record locks); on Windows by a handle of its own (locks there belong to a handle), on all but
// the file's first mebibyte, where a test's data lies.
class ForeignLock {
public:
    explicit ForeignLock(const QString& path);
    ~ForeignLock();
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    bool Held() const;

    struct Holder;

private:
    std::unique_ptr<Holder> holder_;
};

// Runs the work as an account with no privilege over files would, and gives its result (0 to
// 124); nothing when it could not be run so. On POSIX the work runs in a child process that has
// dropped every capability, so that even root meets a write-protected folder as a pupil does; on
// Windows, where no privilege an ordinary process holds overrides a folder's access, it runs as
// it is.
std::optional<int> RunWithoutPrivileges(const std::function<int()>& work);

} // namespace TestFileSystem

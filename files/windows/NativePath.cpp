#include "NativePath.h"

#include "FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString LongPrefix = QStringLiteral("\\\\?\\");

} // namespace

std::wstring NativePath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(LongPrefix))
        return native.toStdWString();
    const QString absolute =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // A share's path "\\server\share\…" takes the prefix as "\\?\UNC\server\share\…".
    if (absolute.startsWith(QStringLiteral("\\\\")))
        return (LongPrefix + QStringLiteral("UNC") + absolute.mid(1)).toStdWString();
    return (LongPrefix + absolute).toStdWString();
}

std::wstring NativeStoredPath(const QByteArray& path) {
    return NativePath(NameOfStored(path));
}

QByteArray StoredFromNative(const wchar_t* path) {
    return StoredName(QString::fromWCharArray(path));
}

namespace {

// Windows counts file times in 100-nanosecond steps.
qint64 Nanoseconds(LARGE_INTEGER ticks) {
    return qint64(ticks.QuadPart) * 100;
}

qint64 Nanoseconds(FILETIME time) {
    LARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = LONG(time.dwHighDateTime);
    return Nanoseconds(ticks);
}

} // namespace

std::optional<EntryStatus> StatusOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    EntryStatus status;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        status.kind = EntryKind::Link;
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        status.kind = EntryKind::Folder;
    else if (GetFileType(handle) == FILE_TYPE_DISK)
        status.kind = EntryKind::File;
    else
        status.kind = EntryKind::Other;
    status.identity.volume = info.dwVolumeSerialNumber;
    status.identity.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.identity.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.identity.modifiedNs = Nanoseconds(info.ftLastWriteTime);
    // The change time also moves when the file's record changes (a rename, new attributes),
    // as ctime does; a file system that does not keep it gives the write time again.
    FILE_BASIC_INFO basic;
    status.identity.changedNs =
        GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)
            ? Nanoseconds(basic.ChangeTime)
            : status.identity.modifiedNs;
    status.links = qint64(info.nNumberOfLinks);
    return status;
}

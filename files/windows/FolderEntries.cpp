/*
 * Stores names as UTF-8 and lists a folder with the Win32 find calls, telling folders from
 * everything else.
 */
#include "FolderEntries.h"

#include "NativePath.h"

QByteArray StoredName(const QString& name) {
    return name.toUtf8();
}

QString NameOfStored(const QByteArray& storedName) {
    return QString::fromUtf8(storedName);
}

std::optional<QList<FolderEntry>> ListFolder(const QString& folder) {
    const std::wstring pattern = NativePath(folder) + L"\\*";
    WIN32_FIND_DATAW found;
    // The basic level leaves out the short 8.3 names and the large fetch asks for bigger batches;
    // neither changes which entries are found.
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                         FIND_FIRST_EX_LARGE_FETCH);
    // Nothing matching the pattern is an empty folder, as in a drive's root, which has no "."
    // entry; other errors mean that it could not be listed.
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional(QList<FolderEntry>())
                                                      : std::nullopt;
    QList<FolderEntry> entries;
    do {
        const std::wstring_view name(found.cFileName);
        if (name == L"." || name == L"..")
            continue;
        // A junction or a link to a folder is a link, as readdir tells it on POSIX.
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                              !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
        entries.append({StoredFromNative(found.cFileName), isFolder});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

/*
 * Resolves a folder and one of its entries through open handles and returns the entry's path, in
 * stored form, only when it lies below the folder.
 */
#include "LinkTarget.h"

#include "FolderEntries.h"
#include "NativePath.h"

#include <vector>

namespace {

// The path, with every link and junction on the way resolved, in the "\\?\" form.
std::wstring Resolved(const std::wstring& path) {
    const Handle entry(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry.valid())
        return {};
    std::vector<wchar_t> resolved(MAX_PATH);
    for (;;) {
        // On success the length leaves out the closing null; when the buffer is too small it
        // includes it. A path of 300 characters does not fit the first 260, so the call returns
        // 301, the buffer grows to 302 and the next round succeeds.
        const DWORD length = GetFinalPathNameByHandleW(entry.get(), resolved.data(),
                                                       DWORD(resolved.size()), VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < resolved.size())
            return std::wstring(resolved.data(), length);
        resolved.resize(length + 1);
    }
}

} // namespace

QByteArray LinkTargetInsideFolder(const QString& folder, const QByteArray& storedName) {
    const std::wstring target = Resolved(NativeStoredPath(StoredPath(folder, storedName)));
    std::wstring prefix = Resolved(NativePath(folder));
    if (target.empty() || prefix.empty())
        return {};
    // Without the separator, C:\a\bc would pass as inside C:\a\b; a drive's root already ends in
    // one.
    if (prefix.back() != L'\\')
        prefix += L'\\';
    // Names on Windows are the same in any letter case.
    const bool inside = target.size() > prefix.size() &&
                        CompareStringOrdinal(target.data(), int(prefix.size()), prefix.data(),
                                             int(prefix.size()), TRUE) == CSTR_EQUAL;
    return inside ? StoredFromNative(target.c_str()) : QByteArray();
}

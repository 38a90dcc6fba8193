/*
 * Turns a CSIDL into a fixed path on drive C: by way of one table, and creates the native folder
 * behind it on the way. KnownFolderPath does that work in UTF-8; FolderPath and FixedFolder
 * convert the result for the A and W functions and apply their different rules for buffers and
 * errors. No state is kept, so each lookup builds the path and tries to create the folder again.
 */
#include "Platform/Files/KnownFolders.h"

#include <filesystem>

#include "Platform/Base/Account.h"
#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"

using namespace lk::detail;

namespace lk {
namespace {

struct Known {
    int csidl;
    bool inProfile;  // below C:\Users\<user>
    const char* path;
};

// Searched from the top by CSIDL. The paths are relative, to the user's profile or to C:, and have
// no backslash at either end, as KnownFolderPath adds the one between.
constexpr Known kFolders[] = {
    {CSIDL_DESKTOP, true, "Desktop"},
    {CSIDL_DESKTOPDIRECTORY, true, "Desktop"},
    {CSIDL_PROGRAMS, true, "AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
    {CSIDL_PERSONAL, true, "Documents"},
    {CSIDL_APPDATA, true, "AppData\\Roaming"},
    {CSIDL_LOCAL_APPDATA, true, "AppData\\Local"},
    {CSIDL_MYPICTURES, true, "Pictures"},
    {CSIDL_PROFILE, true, ""},
    {CSIDL_CDBURN_AREA, true, "AppData\\Local\\Microsoft\\Windows\\Burn\\Burn"},
    {CSIDL_COMMON_APPDATA, false, "ProgramData"},
    {CSIDL_COMMON_DOCUMENTS, false, "Users\\Public\\Documents"},
    {CSIDL_WINDOWS, false, "Windows"},
    {CSIDL_SYSTEM, false, "Windows\\System32"},
    {CSIDL_SYSTEMX86, false, "Windows\\SysWOW64"},
    {CSIDL_PROGRAM_FILES, false, "Program Files"},
    {CSIDL_PROGRAM_FILESX86, false, "Program Files (x86)"},
    {CSIDL_PROGRAM_FILES_COMMON, false, "Program Files\\Common Files"},
};

template <typename Char>
HRESULT FolderPath(int csidl, Char* path) {
    if (!path)
        return E_INVALIDARG;
    // Callers may combine flags with the number: 0x801A becomes 0x1A, the roaming AppData folder.
    // The create flag needs no handling, since the lookup creates the folder anyway.
    std::string folder = KnownFolderPath(csidl & ~CSIDL_FLAG_MASK);
    if (folder.empty()) {
        path[0] = 0;
        return E_INVALIDARG;
    }
    auto text = FromUtf8<Char>(folder);
    // The NUL needs a place too, so the longest path that fits has MAX_PATH - 1 characters. A
    // longer one is refused, not cut.
    if (text.size() >= MAX_PATH)
        return HRESULT_FROM_WIN32(ERROR_BUFFER_OVERFLOW);
    CopyOrNeed(text, path, MAX_PATH);
    return S_OK;
}

template <typename Char>
UINT FixedFolder(int csidl, Char* buffer, UINT size) {
    return CopyOrNeed(FromUtf8<Char>(KnownFolderPath(csidl)), buffer, size);
}

}  // namespace

std::string KnownFolderPath(int csidl) {
    for (const Known& known : kFolders) {
        if (known.csidl != csidl)
            continue;
        std::string path = known.inProfile ? "C:\\Users\\" + UserName() : std::string("C:");
        // The backslash is added only when something follows it, so that the path does not end in
        // one.
        if (*known.path)
            path += std::string("\\") + known.path;
        std::filesystem::path native;
        if (NativePath(path, native) == ERROR_SUCCESS) {
            // A failure to create the folder is dropped: the caller still gets the path, and
            // learns of the trouble when using it.
            std::error_code ec;
            std::filesystem::create_directories(native, ec);
        }
        return path;
    }
    return {};
}

}  // namespace lk

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR path) {
    return lk::FolderPath(csidl, path);
}
HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR path) {
    return lk::FolderPath(csidl, path);
}
// The last argument, whether to create the folder, is ignored because it is created either way.
BOOL SHGetSpecialFolderPathA(HWND, LPSTR path, int csidl, BOOL) {
    return SUCCEEDED(lk::FolderPath(csidl, path));
}
BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int csidl, BOOL) {
    return SUCCEEDED(lk::FolderPath(csidl, path));
}
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    return lk::FixedFolder(CSIDL_WINDOWS, buffer, size);
}
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size) {
    return lk::FixedFolder(CSIDL_WINDOWS, buffer, size);
}
UINT GetSystemDirectoryA(LPSTR buffer, UINT size) {
    return lk::FixedFolder(CSIDL_SYSTEM, buffer, size);
}
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size) {
    return lk::FixedFolder(CSIDL_SYSTEM, buffer, size);
}

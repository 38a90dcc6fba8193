/*
 * Builds the temporary folder's path and temporary file names as UTF-8 Windows paths, converting
 * to the caller's character type only at the end. The path is translated to a native one just
 * where the disk is touched. Apart from creating the folder, the disk matters only when the caller
 * leaves the number open: then creating the file is what reserves its name.
 */
#include "Platform/Files/Temp.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "Platform/Files/Detail.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace {

// Creating the folder is an attempt only: the path is returned even if that fails.
std::string TempFolder() {
    std::string folder = lk::KnownFolderPath(CSIDL_LOCAL_APPDATA) + "\\Temp";
    fs::path native;
    if (lk::NativePath(folder, native) == ERROR_SUCCESS) {
        std::error_code ec;
        fs::create_directories(native, ec);
    }
    return folder + "\\";
}

template <typename Char>
DWORD TempPath(DWORD size, Char* buffer) {
    return CopyOrNeed(FromUtf8<Char>(TempFolder()), buffer, size);
}

// prefix + the number in upper-case hex + ".tmp".
std::string FileName(const WString& prefix, UINT number) {
    // The mask leaves at most four hex digits, so they fit with the NUL. There is no zero padding:
    // prefix "abc" and 0x2A give "abc2A.tmp".
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", number & 0xFFFF);
    return WideToUtf8(prefix) + hex + ".tmp";
}

std::string NameFor(std::string folder, const WString& prefix, UINT number) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + FileName(prefix, number);
}

template <typename Char>
UINT TempFileName(const Char* folderArg, const Char* prefixArg, UINT unique, Char* tempFile) {
    if (!folderArg || !tempFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder = Utf8Of(folderArg);
    // Cut after conversion, so the three characters are UTF-16 units in both forms.
    WString prefix = Utf8ToWide(Utf8Of(prefixArg)).substr(0, 3);
    auto store = [&](UINT number) -> UINT {
        auto text = FromUtf8<Char>(NameFor(folder, prefix, number));
        // The NUL needs a place too, so a text of exactly MAX_PATH characters is already too long.
        if (text.size() >= MAX_PATH) {
            SetLastError(ERROR_BUFFER_OVERFLOW);
            return 0;
        }
        CopyOrNeed(text, tempFile, MAX_PATH);
        return number;
    };
    if (unique != 0)
        return store(unique & 0xFFFF);  // only the name: the folder is not looked at
    fs::path nativeFolder;
    struct stat st;
    if (lk::NativePath(folder, nativeFolder) != ERROR_SUCCESS || stat(nativeFolder.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    // Start from the clock, as Windows does, and take the first number whose file is new.
    auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    // Gives 1 to 65535; 0 is left out because it means failure to the caller.
    UINT start = static_cast<UINT>(ticks % 0xFFFF) + 1;
    for (UINT k = 0; k < 0xFFFF; ++k) {
        // Wraps from 65535 back to 1: with start 65535, k = 0 gives 65535 and k = 1 gives 1. The
        // loop thus tries each number once.
        UINT number = (start + k - 1) % 0xFFFF + 1;
        fs::path native;
        if (DWORD error = lk::NativePath(NameFor(folder, prefix, number), native); error != ERROR_SUCCESS) {
            SetLastError(error);
            return 0;
        }
        // O_EXCL makes the test and the creation one step, so two processes cannot both get the
        // same number.
        int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            SetLastError(ERROR_SUCCESS);
            return store(number);
        }
        // Only a taken name is worth another try; other errors, such as a missing permission, end
        // the search.
        if (errno != EEXIST) {
            SetLastError(ErrorForPath(errno, native));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

}  // namespace

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
    return TempPath(size, buffer);
}
DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
    return TempPath(size, buffer);
}
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR file) {
    return TempFileName(folder, prefix, unique, file);
}
UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR file) {
    return TempFileName(folder, prefix, unique, file);
}

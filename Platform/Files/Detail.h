// Helpers shared by the sources of the file layer: text of the ANSI (thread code page) and
// UTF-16 forms, Windows rules for filling caller buffers, and errno as a Win32 error for a path.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/Types.h"

namespace lk::detail {

// UTF-8 text of an ANSI or UTF-16 argument; a null pointer gives the empty text.
inline std::string Utf8Of(LPCSTR text) {
    return text ? WideToUtf8(AnsiToWide(text)) : std::string();
}
inline std::string Utf8Of(LPCWSTR text) {
    return text ? WideToUtf8(WStringView(text)) : std::string();
}

// The caller's form of a UTF-8 text.
template <typename Char>
std::basic_string<Char> FromUtf8(std::string_view utf8);
template <>
inline std::string FromUtf8<char>(std::string_view utf8) {
    return WideToAnsi(Utf8ToWide(utf8));
}
template <>
inline WString FromUtf8<char16_t>(std::string_view utf8) {
    return Utf8ToWide(utf8);
}

template <typename Char>
size_t Length(const Char* text) {
    return std::char_traits<Char>::length(text);
}

// The rule of GetTempPath, GetFullPathName and their kin: the length without the NUL when the
// text fits, else the size needed with it (and nothing written).
template <typename Char>
DWORD CopyOrNeed(const std::basic_string<Char>& text, Char* buffer, DWORD size) {
    if (!buffer || size <= text.size())
        return static_cast<DWORD>(text.size() + 1);
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return static_cast<DWORD>(text.size());
}

// The rule of GetModuleFileName: the text cut to fit with its NUL; the length copied, or the
// size with ERROR_INSUFFICIENT_BUFFER when cut.
template <typename Char>
DWORD CopyTruncated(const std::basic_string<Char>& text, Char* buffer, DWORD size) {
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    size_t n = std::min<size_t>(text.size(), size - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = 0;
    if (n < text.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(n);
}

// A Win32 error for errno from an operation on a native path: ENOENT is ERROR_PATH_NOT_FOUND
// when the folder above is missing too, as Windows tells the two apart.
DWORD ErrorForPath(int err, const std::filesystem::path& native);

// What the path lookup just made for native saw of it, so that the call that asked for the path
// need not look again: true with found and (when found) its lstat, or false when the lookup saw
// nothing that tells (a link, a name found without regard to case, another path). Taken once.
bool TakeLookup(const std::filesystem::path& native, struct stat& st, bool& found);

// Sets the last error and returns FALSE (or the given failure value).
inline BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Converts a native path's failure to the Win32 error and fails.
inline BOOL FailErrno(int err, const std::filesystem::path& native) {
    return Fail(ErrorForPath(err, native));
}

}  // namespace lk::detail

#include <sys/stat.h>

namespace lk::detail {

inline constexpr DWORD kReadOnly = 0x1;
inline constexpr DWORD kDirectory = 0x10;
inline constexpr DWORD kArchive = 0x20;

// The Windows attributes of a native file: a folder or a file (which Windows marks for archiving
// when written), read-only when its owner may not write it.
inline DWORD AttributesOf(const struct stat& st) {
    DWORD attributes = S_ISDIR(st.st_mode) ? kDirectory : kArchive;
    if (!(st.st_mode & S_IWUSR))
        attributes |= kReadOnly;
    return attributes;
}

inline bool IsReadOnly(const struct stat& st) {
    return !(st.st_mode & S_IWUSR);
}

// A native time as FILETIME (100 ns since 1601).
inline FILETIME FileTimeOf(const struct timespec& t) {
    ULONGLONG v = static_cast<ULONGLONG>(t.tv_sec) * 10000000ull + static_cast<ULONGLONG>(t.tv_nsec) / 100 +
                  116444736000000000ull;
    return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)};
}

// Copies one file (content, times, permissions); the destination is removed again when the
// copy fails half-way. ERROR_FILE_EXISTS when it exists and failIfExists is set.
DWORD CopyFileNative(const std::filesystem::path& from, const std::filesystem::path& to, bool failIfExists,
                     bool writeThrough);
// Copies a folder and all it holds into to (created when missing), files overwritten.
DWORD CopyTreeNative(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file or a folder with all it holds.
DWORD DeleteTreeNative(const std::filesystem::path& path);
// Renames, or with copyAllowed copies and deletes across file systems; the Win32 error. A caller
// that has just looked at the files may say what it saw: the source's lstat, the target missing.
struct MoveFacts {
    const struct stat* source = nullptr;
    bool targetMissing = false;
};
DWORD MoveNative(const std::filesystem::path& from, const std::filesystem::path& to, bool replace,
                 bool copyAllowed, bool writeThrough, const MoveFacts& facts = {});

}  // namespace lk::detail

#include <vector>

namespace lk::detail {

// The names (UTF-8) in a pattern's folder that match its last name, "." and ".." left out,
// with the pattern's folder in its qualified Windows form. ERROR_FILE_NOT_FOUND for no match.
DWORD ListMatches(const std::string& pattern, std::string& folder, std::vector<std::string>& names);

}  // namespace lk::detail

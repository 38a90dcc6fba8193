// Version information of files: GetFileVersionInfoSize, GetFileVersionInfo and VerQueryValue, in
// ANSI and UTF-16 forms.
//
// Our programs and libraries carry a version record in an ELF section of their own,
// ".lk_version" (the build adds one to each, see VersionRecord.h); it is read from the file, which
// is never loaded or run. A file without that section has no version information, as a Windows
// file without a version resource: GetFileVersionInfoSize gives 0 and ERROR_RESOURCE_TYPE_NOT_FOUND.
//
// VerQueryValue knows the blocks a Windows file offers: "\" (the VS_FIXEDFILEINFO),
// "\VarFileInfo\Translation" (one language and code page pair) and
// "\StringFileInfo\llllcccc\Name" (a text of the string table of that language and code page).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Types.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // VS_FFI_SIGNATURE
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;
inline constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr DWORD VFT_APP = 1;
inline constexpr DWORD VFT_DLL = 2;

// The size of the file's version block, 0 and the last error when it has none.
DWORD GetFileVersionInfoSizeA(LPCSTR file, LPDWORD handle);
DWORD GetFileVersionInfoSizeW(LPCWSTR file, LPDWORD handle);
// Copies the version block (as much as fits in size bytes) into data.
BOOL GetFileVersionInfoA(LPCSTR file, DWORD handle, DWORD size, LPVOID data);
BOOL GetFileVersionInfoW(LPCWSTR file, DWORD handle, DWORD size, LPVOID data);
// Points *buffer into the block at the value of subBlock; *length is the size of the fixed
// information and of the translation in bytes, of a text in characters with its NUL.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length);
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length);

namespace lk {

// A version record as a file carries it.
struct VersionRecord {
    VS_FIXEDFILEINFO fixed{};
    WORD language = 0;
    WORD codePage = 0;
    std::vector<std::pair<std::string, std::string>> strings;  // name, value (UTF-8)
};

// The record of a native file, nothing when it has none (or is no ELF file, or is missing).
std::optional<VersionRecord> ReadVersionRecord(const std::filesystem::path& native);

}  // namespace lk

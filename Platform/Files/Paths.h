// Windows paths over the drive map: GetFullPathName, GetCurrentDirectory and
// SetCurrentDirectory, GetDriveType and GetLogicalDrives, and the mapping between Windows paths
// and native ones that every file service of the layer goes through.
//
// Drive X is <root>/drives/x (a folder or a symbolic link) when that exists; otherwise C: is
// <root>/drive_c and Z: is /, and no other drive is mapped. Names compare without regard to
// case: a component that is not found as written is looked up case-insensitively in its folder.
// A native path maps back through the drive whose folder holds it most closely, so
// /home/a/scan.tif is Z:\home\a\scan.tif and a file under drive_c is C:\.... Native names that
// hold characters a Windows name cannot hold pass through their private-use twins (NameMap.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Types.h"

inline constexpr UINT DRIVE_UNKNOWN = 0;
inline constexpr UINT DRIVE_NO_ROOT_DIR = 1;
inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;

// The absolute form of a path (no check that it exists); length without the NUL, or the size
// needed with it when the buffer is too small; 0 and the last error on failure. filePart, when
// given, points at the name after the last backslash.
DWORD GetFullPathNameA(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart);
DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, LPWSTR* filePart);

// The current folder as a Windows path (the native working folder seen through the drive map).
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
BOOL SetCurrentDirectoryW(LPCWSTR path);

// DRIVE_FIXED for a mapped drive, DRIVE_NO_ROOT_DIR otherwise; a null root means the current
// drive. GetLogicalDrives: bit 0 for A:, bit 2 for C:, ...
UINT GetDriveTypeA(LPCSTR root);
UINT GetDriveTypeW(LPCWSTR root);
DWORD GetLogicalDrives();

namespace lk {

// True when `name` can be one file or folder name: not empty, not "." or "..", and none of
// \ / : * ? " < > | or a control character.
bool IsFileName(std::string_view name);

// The native file for a Windows path (UTF-8). ERROR_SUCCESS, or ERROR_PATH_NOT_FOUND for a drive
// that is not mapped or an empty path, ERROR_INVALID_NAME for a name Windows refuses (< > : " |
// ? * or a control character; with allowWildcards, ? and * may stand in the last name),
// ERROR_BAD_NETPATH for a UNC path. The file itself need not exist.
DWORD NativePath(std::string_view windowsPath, std::filesystem::path& native, bool allowWildcards = false);

// The Windows path (UTF-8) for a native one, absolute or relative to the working folder; empty
// when no drive holds it.
std::string WindowsPath(const std::filesystem::path& native);

// The fully qualified, normalised Windows form of a path (UTF-8): "X:\a\b", no "." or ".."
// components, trailing dots and blanks of names dropped. ERROR_SUCCESS or as NativePath.
DWORD QualifyPath(std::string_view windowsPath, std::string& qualified, bool allowWildcards = false);

// The native folder of a drive letter, or an empty path when it is not mapped.
std::filesystem::path DriveFolder(char letter);

}  // namespace lk

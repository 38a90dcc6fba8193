// File and folder operations with Windows semantics and last-error values: CopyFile, MoveFile,
// MoveFileEx, DeleteFile, CreateDirectory, RemoveDirectory, GetFileAttributes(Ex), PathFileExists,
// PathIsDirectory, GetShortPathName and GetDiskFreeSpaceEx, in ANSI and UTF-16 forms.
//
// errno becomes the Win32 error (ENOENT 2, or 3 when the folder above is missing too; ENOTDIR 3,
// EACCES 5, EEXIST 183, ENOSPC 112). A file without write permission for its owner is
// FILE_ATTRIBUTE_READONLY, and, as on Windows, cannot be deleted or replaced. The volume has no
// short (8.3) names, so GetShortPathName gives the long path back.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x00000100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x00000002;
inline constexpr DWORD MOVEFILE_DELAY_UNTIL_REBOOT = 0x00000004;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x00000008;

// Copies a file; with failIfExists an existing destination gives ERROR_FILE_EXISTS (80).
BOOL CopyFileA(LPCSTR existing, LPCSTR newName, BOOL failIfExists);
BOOL CopyFileW(LPCWSTR existing, LPCWSTR newName, BOOL failIfExists);

// Renames a file or folder. An existing destination gives ERROR_ALREADY_EXISTS unless
// MOVEFILE_REPLACE_EXISTING (files only). Across file systems the move is a copy and a delete
// with MOVEFILE_COPY_ALLOWED (folders too), else ERROR_NOT_SAME_DEVICE; MOVEFILE_WRITE_THROUGH
// returns only once the data is on disk. MoveFile is MoveFileEx with MOVEFILE_COPY_ALLOWED.
BOOL MoveFileExA(LPCSTR existing, LPCSTR newName, DWORD flags);
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags);
BOOL MoveFileA(LPCSTR existing, LPCSTR newName);
BOOL MoveFileW(LPCWSTR existing, LPCWSTR newName);

BOOL DeleteFileA(LPCSTR path);
BOOL DeleteFileW(LPCWSTR path);
// The security record is ignored. An existing folder or file gives ERROR_ALREADY_EXISTS, a missing
// parent ERROR_PATH_NOT_FOUND.
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
// An empty folder only: ERROR_DIR_NOT_EMPTY, ERROR_DIRECTORY for a file.
BOOL RemoveDirectoryA(LPCSTR path);
BOOL RemoveDirectoryW(LPCWSTR path);

DWORD GetFileAttributesA(LPCSTR path);
DWORD GetFileAttributesW(LPCWSTR path);

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };
struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};
using LPWIN32_FILE_ATTRIBUTE_DATA = WIN32_FILE_ATTRIBUTE_DATA*;
// The attributes, times and size (0 for a folder) of a file or folder from one look at it,
// without opening it; info is a WIN32_FILE_ATTRIBUTE_DATA for GetFileExInfoStandard.
BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info);
BOOL GetFileAttributesExW(LPCWSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info);
BOOL PathFileExistsA(LPCSTR path);
BOOL PathFileExistsW(LPCWSTR path);
// FILE_ATTRIBUTE_DIRECTORY for a folder, else FALSE.
BOOL PathIsDirectoryA(LPCSTR path);
BOOL PathIsDirectoryW(LPCWSTR path);

// The path as given once it names an existing file or folder (there are no short names); the
// length without NUL, or the size needed with it; 0 and the last error when it does not exist.
DWORD GetShortPathNameA(LPCSTR longPath, LPSTR shortPath, DWORD size);
DWORD GetShortPathNameW(LPCWSTR longPath, LPWSTR shortPath, DWORD size);

// Space of the file system that holds the folder (statvfs); any output may be null.
BOOL GetDiskFreeSpaceExA(LPCSTR folder, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                         PULARGE_INTEGER totalFree);
BOOL GetDiskFreeSpaceExW(LPCWSTR folder, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                         PULARGE_INTEGER totalFree);

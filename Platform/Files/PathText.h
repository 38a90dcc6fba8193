// Path texts without touching the file system: the C runtime's _splitpath and _makepath and the
// shell's path helpers (PathAppend, PathCombine, PathAddBackslash, PathRemoveBackslash,
// PathRemoveFileSpec, PathFindFileName, PathFindExtension, PathRenameExtension,
// PathRemoveExtension, PathStripPath, PathIsRelative, PathQuoteSpaces, PathUnquoteSpaces), in
// ANSI and UTF-16 forms. Both "\" and "/" separate names. The buffers that the shell helpers
// write are MAX_PATH characters, as on Windows.
#pragma once

#include "Platform/Base/Types.h"

inline constexpr size_t _MAX_DRIVE = 3;
inline constexpr size_t _MAX_DIR = 256;
inline constexpr size_t _MAX_FNAME = 256;
inline constexpr size_t _MAX_EXT = 256;

// Splits into drive ("C:"), folder (up to and with the last separator), name and extension
// (from the last "." of the name, the dot included); any output may be null.
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
void _wsplitpath(const WCHAR* path, WCHAR* drive, WCHAR* dir, WCHAR* fname, WCHAR* ext);
// Joins the four parts, adding ":" after a bare drive letter, "\" after a folder and "." before
// an extension where they are missing.
void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext);
void _wmakepath(WCHAR* path, const WCHAR* drive, const WCHAR* dir, const WCHAR* fname, const WCHAR* ext);

BOOL PathAppendA(LPSTR path, LPCSTR more);
BOOL PathAppendW(LPWSTR path, LPCWSTR more);
LPSTR PathCombineA(LPSTR dest, LPCSTR dir, LPCSTR file);
LPWSTR PathCombineW(LPWSTR dest, LPCWSTR dir, LPCWSTR file);
// Returns the address of the terminating NUL, or null when the backslash does not fit.
LPSTR PathAddBackslashA(LPSTR path);
LPWSTR PathAddBackslashW(LPWSTR path);
// Removes one trailing backslash except from a root ("C:\"); returns the address of the NUL.
LPSTR PathRemoveBackslashA(LPSTR path);
LPWSTR PathRemoveBackslashW(LPWSTR path);
// Removes the last name and its backslash ("C:\a\b" -> "C:\a", "C:\a" -> "C:\"); FALSE when
// nothing was removed.
BOOL PathRemoveFileSpecA(LPSTR path);
BOOL PathRemoveFileSpecW(LPWSTR path);
LPSTR PathFindFileNameA(LPCSTR path);
LPWSTR PathFindFileNameW(LPCWSTR path);
// The "." of the last name's extension, or the terminating NUL when it has none.
LPSTR PathFindExtensionA(LPCSTR path);
LPWSTR PathFindExtensionW(LPCWSTR path);
BOOL PathRenameExtensionA(LPSTR path, LPCSTR ext);
BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR ext);
void PathRemoveExtensionA(LPSTR path);
void PathRemoveExtensionW(LPWSTR path);
void PathStripPathA(LPSTR path);
void PathStripPathW(LPWSTR path);
BOOL PathIsRelativeA(LPCSTR path);
BOOL PathIsRelativeW(LPCWSTR path);
// Encloses a path that holds a blank in double quotes, and removes such quotes.
BOOL PathQuoteSpacesA(LPSTR path);
BOOL PathQuoteSpacesW(LPWSTR path);
void PathUnquoteSpacesA(LPSTR path);
void PathUnquoteSpacesW(LPWSTR path);
